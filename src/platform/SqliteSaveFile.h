#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "platform/PreferenceStore.h"
#include "platform/SaveLocation.h"
#include "platform/SqliteCalls.h"

namespace dv {

// Another running game has the save open; two games writing one save would
// undo each other's progress.
class SaveInUseError : public SaveError {
public:
    using SaveError::SaveError;
};

struct SqliteStoreOptions {
    // How long the save waits for another program that holds it before calling it in use:
    // long enough to ride out a sqlite3 shell reading the file, short enough not to hang
    // the game.
    std::chrono::milliseconds busyTimeout{3000};
};

// The save file held: the lock file that keeps a second game out, and the one connection
// to the file, in exclusive WAL mode.
class SqliteSaveFile {
public:
    // Creates the save folder and takes the lock file. Throws SaveInUseError when another
    // game holds it, SaveError when it cannot be taken.
    SqliteSaveFile(const SaveLocation& location, SqliteStoreOptions options);
    SqliteSaveFile(const SqliteSaveFile&) = delete;
    SqliteSaveFile& operator=(const SqliteSaveFile&) = delete;

    void Open();
    // A damaged file is closed without a checkpoint: its log goes aside with it as it is.
    // Statements prepared on it must be finalised first.
    void Close(bool damaged);

    sqlite3* Db() const { return db_.get(); }
    const SaveLocation& Location() const { return location_; }
    std::chrono::milliseconds BusyTimeout() const { return options_.busyTimeout; }

    Statement Prepare(const char* sql) const;
    // Throws SaveInUseError, SaveDamage or SaveError as the connection's last failure says.
    [[noreturn]] void Throw(const std::string& what) const;
    // Steps a statement that returns no rows, throwing as Throw does when it fails.
    void Run(const Statement& stmt, const char* what) const;
    // A checkpoint of SQLite's `mode`: what was committed goes from the log into the file.
    // Damage throws; any other failure only costs durability for now, so it is told.
    void MoveLogIntoSave(int mode) const;

private:
    struct LockCloser {
        void operator()(int* fd) const;
    };
    using Lock = std::unique_ptr<int, LockCloser>;

    void CreateFolder() const;
    void TakeLock();

    SaveLocation location_;
    SqliteStoreOptions options_;
    Lock lock_;
    Connection db_;
};

}  // namespace dv
