#include "platform/SaveRecovery.h"

#include <sqlite3.h>

#include <ctime>
#include <iostream>

#include <fmt/format.h>
#include <fmt/std.h>

namespace dv {

namespace fs = std::filesystem;

namespace {

// A save file of no bytes with no log beside it holds nothing: what a first start on a
// full disk leaves. (With a log it may hold everything: the log is checked with it.)
bool HoldsNothing(const fs::path& save) {
    std::error_code error;
    if (!fs::exists(save, error)) return true;
    if (fs::file_size(save, error) != 0 || error) return false;
    const fs::path log = save.string() + "-wal";
    return !fs::exists(log, error) || fs::file_size(log, error) == 0;
}

// The write-ahead log belongs to the file it was written for: replayed into a
// restored backup it would corrupt it, so it travels with the file set aside.
// An empty log (what the check's own connection opens) holds nothing to keep.
void MoveAside(const fs::path& file, const fs::path& aside) {
    fs::rename(file, aside);
    std::error_code ignored;
    const fs::path log = file.string() + "-wal";
    if (fs::exists(log) && fs::file_size(log, ignored) == 0) fs::remove(log, ignored);
    if (fs::exists(log)) fs::rename(log, aside.string() + "-wal", ignored);
    fs::remove(file.string() + "-shm", ignored);
}

// Copied beside the save and renamed into place, so a failed copy never looks like a
// save; the partial copy is removed, so none lies about either.
void RestoreBackup(const fs::path& backup, const fs::path& save, std::chrono::milliseconds busyTimeout) {
    fs::path partial = save.string() + ".restoring";
    std::string error;
    {
        Connection from = OpenConnection(backup, SQLITE_OPEN_READONLY, busyTimeout, error);
        Connection to =
            from ? OpenConnection(partial, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, busyTimeout, error) : nullptr;
        if (to && !CopyDatabase(from.get(), to.get())) error = Reason(to.get(), sqlite3_extended_errcode(to.get()));
    }
    if (!error.empty()) {
        std::error_code ignored;
        fs::remove(partial, ignored);
        fs::remove(partial.string() + "-journal", ignored);
        throw SaveError(fmt::format("Cannot restore the backup {}: {}", backup, error));
    }
    fs::rename(partial, save);
}

std::optional<DateTime> LocalWriteTime(const fs::path& file) {
    std::error_code error;
    const auto written = fs::last_write_time(file, error);
    if (error) return std::nullopt;
    const std::time_t seconds = std::chrono::system_clock::to_time_t(fs::file_time_type::clock::to_sys(written));
    std::tm local{};
    localtime_r(&seconds, &local);
    using namespace std::chrono;
    const year_month_day day{year{local.tm_year + 1900}, month(static_cast<unsigned>(local.tm_mon + 1)),
                             std::chrono::day(static_cast<unsigned>(local.tm_mday))};
    return DateTime{local_days{day} + hours{local.tm_hour} + minutes{local.tm_min} +
                    std::chrono::seconds{local.tm_sec}};
}

}  // namespace

SaveRecovery::SaveRecovery(const SaveLocation& location, SavedValueCheck checkValues,
                           std::chrono::milliseconds busyTimeout)
    : location_(location), checkValues_(std::move(checkValues)), busyTimeout_(busyTimeout) {}

// A copy cut short by a crash is no backup and no save.
void SaveRecovery::PrepareSave() {
    std::error_code ignored;
    fs::remove(location_.SaveFile().string() + ".restoring", ignored);
    fs::remove(location_.BackupFile().string() + ".partial", ignored);
    RecoverUnusableSave();
}

void SaveRecovery::RecoverUnusableSave() {
    fs::path save = location_.SaveFile();
    if (HoldsNothing(save)) {
        RestoreMissingSave();
        return;
    }
    std::string problem = SaveProblem(save, checkValues_, busyTimeout_);
    if (problem.empty()) return;
    SetAsideAndRestore(problem, SaveOpenReport::Outcome::StartedFresh);
}

// A save that vanished while a backup is still there was lost, not wished away:
// the player gets the backup back rather than a new game.
void SaveRecovery::RestoreMissingSave() {
    fs::path save = location_.SaveFile();
    std::error_code ignored;
    fs::remove(save, ignored);
    // A log left behind by the lost file must not be replayed into a backup or a new save.
    if (fs::exists(save.string() + "-wal"))
        fs::rename(save.string() + "-wal", SaveLocation::BrokenName(save).string() + "-wal", ignored);
    fs::remove(save.string() + "-shm", ignored);
    std::optional<fs::path> backup = NewestGoodBackup();
    if (!backup) {
        report_.outcome = SaveOpenReport::Outcome::Created;
        return;
    }
    RestoreFrom(*backup);
    Tell(fmt::format("The save {} was missing, so the backup {} was restored.", save, *backup));
}

// The backups are judged first: should that fail, the save has not moved yet.
void SaveRecovery::SetAsideAndRestore(const std::string& problem, SaveOpenReport::Outcome withoutBackup) {
    fs::path save = location_.SaveFile();
    std::optional<fs::path> backup = NewestGoodBackup();
    report_.setAsideAs = SaveLocation::BrokenName(save);
    MoveAside(save, report_.setAsideAs);
    std::string then = "there is no usable backup, so a new save was started";
    report_.outcome = withoutBackup;
    report_.restoredFrom.clear();
    report_.backupTime.reset();
    if (backup) {
        RestoreFrom(*backup);
        then = fmt::format("the backup {} was restored", *backup);
    }
    Tell(fmt::format("The save {} could not be used ({}). It was set aside as {} and {}.", save, problem,
                     report_.setAsideAs, then));
}

void SaveRecovery::SetAsideDamaged(const std::string& problem) {
    try {
        SetAsideAndRestore(problem, SaveOpenReport::Outcome::Rebuilt);
    } catch (const fs::filesystem_error& e) {
        throw SaveError(fmt::format("Cannot set the damaged save aside: {}", e.what()));
    }
    report_.outcome = SaveOpenReport::Outcome::Rebuilt;
    report_.message += " What this game holds was written into it again, so nothing was lost.";
    std::cerr << "digvault: what this game holds was written into the save again, so nothing was lost.\n";
}

void SaveRecovery::RestoreFrom(const fs::path& backup) {
    RestoreBackup(backup, location_.SaveFile(), busyTimeout_);
    report_.outcome = SaveOpenReport::Outcome::RestoredFromBackup;
    report_.restoredFrom = backup;
    report_.backupTime = LocalWriteTime(backup);
}

void SaveRecovery::Tell(std::string message) {
    report_.message = std::move(message);
    ++report_.notices;
    std::cerr << "digvault: " << report_.message << "\n";
}

// A backup that fails its check is set aside too, so it is not tried again.
std::optional<fs::path> SaveRecovery::NewestGoodBackup() const {
    for (const fs::path& backup : location_.BackupsNewestFirst()) {
        if (SaveProblem(backup, checkValues_, busyTimeout_).empty()) return backup;
        MoveAside(backup, SaveLocation::BrokenName(backup));
    }
    return std::nullopt;
}

std::string SaveRecovery::ValuesProblem(const SavedValues& values) const {
    return dv::ValuesProblem(values, checkValues_);
}

void SaveRecovery::WriteBackups(sqlite3* db) const {
    WriteBackup(db, location_.BackupFile());
    const fs::path daily = location_.DailyBackupFile();
    if (fs::exists(daily)) return;
    WriteBackup(db, daily);
    PruneDailyBackups();
}

// Written beside the backup and renamed over it, so a crash while copying never costs
// the last good one.
void SaveRecovery::WriteBackup(sqlite3* db, const fs::path& backup) const {
    fs::path partial = location_.BackupFile().string() + ".partial";
    std::error_code error;
    fs::remove(partial, error);
    std::string problem = CopyTo(db, partial);
    if (problem.empty()) fs::rename(partial, backup, error);
    if (problem.empty() && error) problem = error.message();
    if (problem.empty()) return;
    fs::remove(partial, error);
    std::cerr << fmt::format("digvault: could not back up the save to {}: {}\n", backup, problem);
}

void SaveRecovery::PruneDailyBackups() const {
    const std::vector<fs::path> dailies = location_.DailyBackups();
    std::error_code ignored;
    for (std::size_t i = kDailyBackups; i < dailies.size(); ++i) fs::remove(dailies[i], ignored);
}

// A self-contained copy (no write-ahead log) at `file`; returns what went wrong, or "".
std::string SaveRecovery::CopyTo(sqlite3* db, const fs::path& file) const {
    std::string error;
    Connection copy = OpenConnection(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, busyTimeout_, error);
    if (!copy) return error;
    if (!CopyDatabase(db, copy.get())) return Reason(copy.get(), sqlite3_extended_errcode(copy.get()));
    QueryText(copy.get(), "PRAGMA journal_mode=DELETE", error);
    return error;
}

}  // namespace dv
