#include "platform/SaveLocation.h"

#include <pwd.h>
#include <unistd.h>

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
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir) return entry->pw_dir;
    return std::filesystem::current_path();
}

std::string LocalStamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return fmt::format("{:04}{:02}{:02}-{:02}{:02}{:02}", local.tm_year + 1900, local.tm_mon + 1,
                       local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
}

}  // namespace

SaveLocation SaveLocation::Default() {
    // Relative values are to be ignored, as the base directory rules say.
    std::filesystem::path xdg = EnvPath("XDG_DATA_HOME");
    std::filesystem::path base = xdg.is_absolute() ? xdg : HomeDir() / ".local" / "share";
    return SaveLocation{base / "digvault"};
}

std::filesystem::path SaveLocation::BrokenName(const std::filesystem::path& file) {
    std::string stem = file.string() + ".broken-" + LocalStamp();
    std::filesystem::path candidate = stem;
    for (int n = 2; std::filesystem::exists(candidate); ++n) candidate = fmt::format("{}-{}", stem, n);
    return candidate;
}

void SaveLocation::EnsureExists() const {
    std::filesystem::create_directories(dataDir_);
}

}  // namespace dv
