/*
 * Works out where the save folder lies and builds the file names that depend on the clock or on
 * what the folder already holds. The default folder comes from the environment, with the user's
 * home as fallback. Stamps use local time, and daily backups are found again by matching names in
 * a directory listing.
 */
#include "platform/SaveLocation.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>

#include <fmt/format.h>

namespace dv {

namespace {

std::string EnvPath(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::filesystem::path HomeDir() {
    std::string home = EnvPath("HOME");
    if (!home.empty()) return home;
    // Reached when HOME is unset or empty; the working directory is the last resort.
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir) return entry->pw_dir;
    return std::filesystem::current_path();
}

constexpr const char* kDailyPrefix = "save.db.bak-";

std::tm LocalNow() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

std::string LocalDay(const std::tm& local) {
    // Zero padding keeps every day at eight digits, so 5 March 2024 gives 20240305 and sorts
    // before 20241105.
    return fmt::format("{:04}{:02}{:02}", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

std::string LocalStamp() {
    const std::tm local = LocalNow();
    return fmt::format("{}-{:02}{:02}{:02}", LocalDay(local), local.tm_hour, local.tm_min, local.tm_sec);
}

// "save.db.bak-" and eight digits; a set-aside backup or a partial copy is not one.
bool IsDailyBackupName(const std::string& name) {
    const std::string prefix = kDailyPrefix;
    // The exact length rejects a daily name with anything appended, such as one carrying a
    // .broken- stamp.
    if (name.size() != prefix.size() + 8 || name.rfind(prefix, 0) != 0) return false;
    return std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(),
                       [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

SaveLocation SaveLocation::Default() {
    // Relative values are to be ignored, as the base directory rules say.
    std::filesystem::path xdg = EnvPath("XDG_DATA_HOME");
    // An unset variable gives an empty path, which is not absolute, so it falls back as well.
    std::filesystem::path base = xdg.is_absolute() ? xdg : HomeDir() / ".local" / "share";
    return SaveLocation{base / "digvault"};
}

std::filesystem::path SaveLocation::BrokenName(const std::filesystem::path& file) {
    std::string stem = file.string() + ".broken-" + LocalStamp();
    std::filesystem::path candidate = stem;
    // A second file set aside within the same second gets "-2", the next "-3".
    for (int n = 2; std::filesystem::exists(candidate); ++n) candidate = fmt::format("{}-{}", stem, n);
    return candidate;
}

std::filesystem::path SaveLocation::DailyBackupFile() const { return dataDir_ / (kDailyPrefix + LocalDay(LocalNow())); }

// The names sort by their date, so newest first is the reverse order of names.
std::vector<std::filesystem::path> SaveLocation::DailyBackups() const {
    std::vector<std::filesystem::path> found;
    std::error_code error;
    // With the error code, a folder that cannot be opened yields no entries instead of throwing.
    for (const auto& entry : std::filesystem::directory_iterator(dataDir_, error))
        if (IsDailyBackupName(entry.path().filename().string())) found.push_back(entry.path());
    // Sorting through reverse iterators puts the greatest name first.
    std::sort(found.rbegin(), found.rend());
    return found;
}

std::vector<std::filesystem::path> SaveLocation::BackupsNewestFirst() const {
    std::vector<std::filesystem::path> backups;
    if (std::filesystem::exists(BackupFile())) backups.push_back(BackupFile());
    for (auto& daily : DailyBackups()) backups.push_back(std::move(daily));
    return backups;
}

void SaveLocation::EnsureExists() const { std::filesystem::create_directories(dataDir_); }

}  // namespace dv
