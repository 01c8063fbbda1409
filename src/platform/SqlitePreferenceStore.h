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
// never touch the disk. Outside a transaction Set, Delete and ReplaceAll are
// committed before they return, inside one at its end (WAL, synchronous=NORMAL:
// safe against the game being killed); both throw SaveError when the disk refuses
// them. Flush makes them survive a power cut.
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

protected:
    void BeginTransaction() override;
    void CommitTransaction() override;
    void RollBackTransaction() noexcept override;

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
    static void BindValue(sqlite3_stmt* stmt, int index, const PrefValue& value);
    void WriteRow(const std::string& key, const PrefValue& value);
    // Inside a transaction: keeps the value `key` had, for a rollback to put back.
    void RememberForUndo(const std::string& key);
    void ThrowIfTransactionLost() const;
    void WriteEntry(const std::string& key, PrefValue value);

    SaveLocation location_;
    SaveOpenReport report_;
    Lock lock_;
    Db db_;
    Stmt upsert_, update_, delete_, deleteAll_, begin_, commit_, rollback_;
    std::map<std::string, PrefValue> values_;
    // What the open transaction changed, oldest first; nullopt for a key it added.
    std::vector<std::pair<std::string, std::optional<PrefValue>>> undo_;
};

}  // namespace dv
