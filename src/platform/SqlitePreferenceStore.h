#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/PreferenceStore.h"
#include "platform/SaveLocation.h"
#include "platform/SaveOpenReport.h"

struct sqlite3;
struct sqlite3_stmt;

namespace dv {

// Another running game has the save open; two games writing one save would
// undo each other's progress.
class SaveInUseError : public SaveError {
public:
    using SaveError::SaveError;
};

// The game's check of the values it reads: "" when every one reads in its encoding,
// else which one does not. The store knows no keys of its own, so the game hands it in.
using SavedValueCheck = std::function<std::string(const std::vector<PrefEntry>& entries)>;

// The save on disk: one SQLite file, every value also held in memory so reads
// never touch the disk. Outside a transaction Set, Delete and ReplaceAll are
// committed before they return, inside one at its end (WAL, synchronous=NORMAL:
// safe against the game being killed); both throw SaveError when the disk refuses
// them. Flush makes them survive a power cut.
// Floats that are not finite cannot be stored and are refused with a note on stderr.
//
// The save is held exclusively, on the database file itself, for as long as the store
// lives. Every open checks it in full (SQLite's integrity check and the game's values);
// a save that fails is set aside, never overwritten, and the newest backup that passes
// takes its place. A file that SQLite finds damaged later, while playing, is set aside
// once and written again from the values in memory. Backups are taken only by
// BackUpAfterCleanRun, from a save that passes the same check.
class SqlitePreferenceStore : public PreferenceStore {
public:
    // How many daily backups are kept besides the newest one.
    static constexpr int kDailyBackups = 3;

    // Throws SaveInUseError when another game holds the save, SaveError when it
    // cannot be opened. An unusable file is set aside, never overwritten.
    explicit SqlitePreferenceStore(const SaveLocation& location, SavedValueCheck checkValues = {});
    ~SqlitePreferenceStore() override;
    SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
    SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

    std::optional<PrefValue> Get(const std::string& key) const override;
    void Set(const std::string& key, PrefValue value) override;
    void Delete(const std::string& key) override;
    void Flush() override;
    void Checkpoint() override;
    std::vector<PrefEntry> All() const override;
    void ReplaceAll(const std::vector<PrefEntry>& entries) override;

    // A game run has ended cleanly, its last save made: a save that passes the full check
    // becomes the newest backup, and the day's when the day has none yet.
    void BackUpAfterCleanRun();

    const SaveOpenReport& OpenReport() const { return report_; }

protected:
    void BeginTransaction() override;
    void CommitTransaction() override;
    void RollBackTransaction() noexcept override;

private:
    struct LockCloser { void operator()(const int* fd) const; };
    struct DbCloser { void operator()(sqlite3* db) const; };
    struct StmtFinalizer { void operator()(sqlite3_stmt* stmt) const; };
    using Lock = std::unique_ptr<int, LockCloser>;
    using Db = std::unique_ptr<sqlite3, DbCloser>;
    using Stmt = std::unique_ptr<sqlite3_stmt, StmtFinalizer>;
    using Values = std::map<std::string, PrefValue>;

    void TakeLock();
    void Open();
    void OpenAndLoad();
    void RecoverUnusableSave();
    void RestoreMissingSave();
    // Sets the save aside and puts the newest good backup in its place, or nothing.
    void SetAsideAndRestore(const std::string& problem, SaveOpenReport::Outcome withoutBackup);
    std::optional<std::filesystem::path> NewestGoodBackup() const;
    void RestoreFrom(const std::filesystem::path& backup);
    // For the log and the screens.
    void Tell(std::string message);
    void OpenDatabase();
    void CloseDatabase(bool damaged);
    void PrepareStatements();
    void LoadValues();
    std::string IntegrityProblem(bool& damaged) const;
    void WriteBackup(const std::filesystem::path& backup) const;
    void PruneDailyBackups() const;
    std::string CopyTo(const std::filesystem::path& file) const;
    Stmt Prepare(const char* sql) const;
    // Throws SaveInUseError, a damage error or SaveError as the failure says.
    [[noreturn]] void Throw(const std::string& what) const;
    void Run(const Stmt& stmt, const char* what);
    // A checkpoint of SQLite's `mode`: what was committed goes from the log into the file.
    void MoveLogIntoSave(int mode);

    // A write that SQLite refuses as damaged is tried once more on the rebuilt save.
    template <typename Write>
    void Durably(Write write);
    void RebuildDamagedSave(const std::string& problem);
    Values ValuesBeforeTransaction() const;

    static void BindValue(sqlite3_stmt* stmt, int index, const PrefValue& value);
    void WriteRow(const std::string& key, const PrefValue& value);
    void InsertRow(const std::string& key, const PrefValue& value);
    void DeleteRow(const std::string& key);
    // Inside a transaction: keeps the value `key` had, for a rollback to put back.
    void RememberForUndo(const std::string& key);
    void ThrowIfTransactionLost() const;
    void WriteEntry(const std::string& key, PrefValue value);

    SaveLocation location_;
    SavedValueCheck checkValues_;
    SaveOpenReport report_;
    Lock lock_;
    Db db_;
    Stmt upsert_, update_, delete_, deleteAll_, begin_, commit_, rollback_;
    Values values_;
    // What the open transaction changed, oldest first; nullopt for a key it added.
    std::vector<std::pair<std::string, std::optional<PrefValue>>> undo_;
    // Damage found while playing is mended once; the second time it is an error.
    bool rebuilt_ = false;
};

}  // namespace dv
