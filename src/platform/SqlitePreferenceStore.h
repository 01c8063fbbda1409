#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/PreferenceStore.h"
#include "platform/SaveLocation.h"

struct sqlite3;
struct sqlite3_stmt;

namespace dv {

// The save cannot be opened or written at all: no folder, no permission, disk full.
class SaveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Another running game has the save open; two games writing one save would
// undo each other's progress.
class SaveInUseError : public SaveError {
public:
    using SaveError::SaveError;
};

// What opening the save found, so a screen can tell the player.
struct SaveOpenReport {
    enum class Outcome { Opened, Created, RestoredFromBackup, StartedFresh };
    Outcome outcome = Outcome::Opened;
    std::string message;               // empty unless a file was set aside
    std::filesystem::path setAsideAs;  // where the unusable save went
};

// The save on disk: one SQLite file, every value also held in memory so reads
// never touch the disk. Set, Delete and ReplaceAll are committed before they
// return (WAL, synchronous=NORMAL: safe against the game being killed) and
// throw SaveError when the disk refuses them; Flush makes them survive a power cut.
// Floats that are not finite cannot be stored and are refused with a note on stderr.
class SqlitePreferenceStore : public PreferenceStore {
public:
    // Throws SaveInUseError when another game holds the save, SaveError when it
    // cannot be opened. An unusable file is set aside, never overwritten.
    explicit SqlitePreferenceStore(const SaveLocation& location);
    ~SqlitePreferenceStore() override;
    SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
    SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

    std::optional<PrefValue> Get(const std::string& key) const override;
    void Set(const std::string& key, PrefValue value) override;
    void Delete(const std::string& key) override;
    void Flush() override;
    std::vector<PrefEntry> All() const override;
    void ReplaceAll(const std::vector<PrefEntry>& entries) override;

    const SaveOpenReport& OpenReport() const { return report_; }

private:
    struct LockCloser { void operator()(int* fd) const; };
    struct DbCloser { void operator()(sqlite3* db) const; };
    struct StmtFinalizer { void operator()(sqlite3_stmt* stmt) const; };
    using Lock = std::unique_ptr<int, LockCloser>;
    using Db = std::unique_ptr<sqlite3, DbCloser>;
    using Stmt = std::unique_ptr<sqlite3_stmt, StmtFinalizer>;

    void TakeLock();
    void RecoverUnusableSave();
    void RestoreMissingSave();
    void OpenDatabase();
    void PrepareStatements();
    void LoadValues();
    void WriteBackup() const;
    std::string CopyTo(const std::filesystem::path& file) const;
    Stmt Prepare(const char* sql) const;
    void Run(const Stmt& stmt, const char* what);
    void BindEntry(const std::string& key, const PrefValue& value);

    SaveLocation location_;
    SaveOpenReport report_;
    Lock lock_;
    Db db_;
    Stmt upsert_, delete_, deleteAll_, begin_, commit_, rollback_;
    std::map<std::string, PrefValue> values_;
};

}  // namespace dv
