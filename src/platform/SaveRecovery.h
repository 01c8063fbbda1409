#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/SaveCheck.h"
#include "platform/SaveLocation.h"
#include "platform/SaveOpenReport.h"

struct sqlite3;

namespace dv {

// What keeps a bad file from costing the player anything: a save that fails its check is
// set aside, never overwritten, and the newest backup that passes takes its place; the
// backups are written from a save that passes the same check.
class SaveRecovery {
public:
    // How many daily backups are kept besides the newest one.
    static constexpr int kDailyBackups = 3;

    SaveRecovery(const SaveLocation& location, SavedValueCheck checkValues, std::chrono::milliseconds busyTimeout);

    // Before the save is opened: what a crash left half copied goes, a missing save comes
    // back from a backup, an unusable one is set aside.
    void PrepareSave();
    // Sets the save aside and puts the newest good backup in its place, or nothing.
    void SetAsideAndRestore(const std::string& problem, SaveOpenReport::Outcome withoutBackup);
    // The save turned out damaged while playing: set aside, to be written again from memory.
    void SetAsideDamaged(const std::string& problem);

    std::string ValuesProblem(const SavedValues& values) const;
    // The newest backup from the open save, and the day's when the day has none yet.
    void WriteBackups(sqlite3* db) const;

    const SaveOpenReport& Report() const { return report_; }

private:
    void RecoverUnusableSave();
    void RestoreMissingSave();
    std::optional<std::filesystem::path> NewestGoodBackup() const;
    void RestoreFrom(const std::filesystem::path& backup);
    // For the log and the screens.
    void Tell(std::string message);
    void WriteBackup(sqlite3* db, const std::filesystem::path& backup) const;
    void PruneDailyBackups() const;
    std::string CopyTo(sqlite3* db, const std::filesystem::path& file) const;

    SaveLocation location_;
    SavedValueCheck checkValues_;
    std::chrono::milliseconds busyTimeout_;
    SaveOpenReport report_;
};

}  // namespace dv
