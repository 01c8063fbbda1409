#pragma once

#include <string>
#include <vector>

#include "platform/PreferenceStore.h"
#include "platform/SaveCheck.h"
#include "platform/SaveLocation.h"
#include "platform/SaveOpenReport.h"
#include "platform/SaveRecovery.h"
#include "platform/SqliteKeyValues.h"
#include "platform/SqliteSaveFile.h"

namespace dv {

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
    static constexpr int kDailyBackups = SaveRecovery::kDailyBackups;

    // Throws SaveInUseError when another game holds the save, SaveError when it
    // cannot be opened. An unusable file is set aside, never overwritten.
    explicit SqlitePreferenceStore(const SaveLocation& location, SavedValueCheck checkValues = {},
                                   SqliteStoreOptions options = {});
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

    const SaveOpenReport& OpenReport() const { return recovery_.Report(); }

protected:
    void BeginTransaction() override;
    void CommitTransaction() override;
    void RollBackTransaction() noexcept override;

private:
    void Open();
    void OpenAndLoad();
    void Close(bool damaged);

    // A write that SQLite refuses as damaged is tried once more on the rebuilt save.
    template <typename Write>
    void Durably(Write write);
    void RebuildDamagedSave(const std::string& problem);
    void MoveLogIntoSave(int mode);
    void WriteEntry(const std::string& key, PrefValue value);
    void RememberForUndo(const std::string& key);

    SqliteSaveFile file_;
    SaveRecovery recovery_;
    SqliteKeyValues values_;
    // Damage found while playing is mended once; the second time it is an error.
    bool rebuilt_ = false;
};

}  // namespace dv
