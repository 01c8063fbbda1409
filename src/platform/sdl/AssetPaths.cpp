/*
 * Turns resource names into files on disk. AssetsDir settles the folder, by way of FindAssetsDir,
 * and the picture and sound lookups add the name and an extension and check that a regular file is
 * there. A refused name and a missing file look the same to the caller: no value. The folder found
 * by searching is kept for the whole run, while file lookups go to the disk each time.
 */
#include "platform/sdl/AssetPaths.h"

#include <algorithm>
#include <cstdlib>
#include <system_error>

namespace dv {

namespace {

std::optional<std::filesystem::path> ExistingFile(const std::filesystem::path& path) {
    std::error_code error;
    // The error_code overload gives false where the other one would throw, as for a folder that
    // may not be read.
    if (std::filesystem::is_regular_file(path, error)) {
        return path;
    }
    return std::nullopt;
}

bool EndsWith(const std::string& text, const std::string& suffix) {
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Names come from code and saved data; nothing may reach outside the assets folder.
bool IsSafeName(const std::string& name) {
    return !name.empty() && name.front() != '/' && name.find("..") == std::string::npos;
}

bool IsFolder(const std::filesystem::path& path) {
    std::error_code error;
    return !path.empty() && std::filesystem::is_directory(path, error);
}

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::string() : std::string(value);
}

// Where the install put the assets, relative to the binary's own folder.
std::filesystem::path InstalledBesideBinary() {
    std::error_code error;
    const auto binary = std::filesystem::read_symlink("/proc/self/exe", error);
    // An empty path fails IsFolder, so the search moves on to the checkout.
    if (error) return {};
    return (binary.parent_path() / DV_INSTALLED_ASSETS_DIR).lexically_normal();
}

}  // namespace

std::filesystem::path FindAssetsDir(const AssetSearch& search) {
    if (!search.overrideDir.empty()) return search.overrideDir;
    if (IsFolder(search.installed)) return search.installed;
    if (IsFolder(search.checkout)) return search.checkout;
    // Unset or empty means the two standard places.
    const std::string dataDirs = search.dataDirs.empty() ? "/usr/local/share:/usr/share" : search.dataDirs;
    // "/a::/b" gives "/a", then an empty entry that is_absolute rejects, then "/b"; start is then
    // 7, past the size of 6, and the loop ends.
    for (std::size_t start = 0; start <= dataDirs.size();) {
        const std::size_t end = std::min(dataDirs.find(':', start), dataDirs.size());
        const std::filesystem::path entry = dataDirs.substr(start, end - start);
        if (entry.is_absolute() && IsFolder(entry / "digvault/assets")) return entry / "digvault/assets";
        start = end + 1;
    }
    return search.checkout;
}

std::filesystem::path AssetsDir() {
    // Read on every call, outside the cached search, so the override wins even when it is set
    // after the first lookup.
    const std::string overrideDir = Environment("DIGVAULT_ASSETS_DIR");
    if (!overrideDir.empty()) return overrideDir;
    // Found once: where the binary and its assets lie does not change while it runs.
    static const std::filesystem::path found =
        FindAssetsDir(AssetSearch{"", InstalledBesideBinary(), DV_ASSETS_DIR, Environment("XDG_DATA_DIRS")});
    return found;
}

std::optional<std::filesystem::path> ImageFileFor(const std::string& name) {
    if (!IsSafeName(name)) {
        return std::nullopt;
    }
    const std::filesystem::path base = AssetsDir() / name;
    if (EndsWith(name, ".png") || EndsWith(name, ".svg")) {
        return ExistingFile(base);
    }
    // The extension is appended, not swapped in, so a name with a dot keeps it: "a.b" looks for
    // "a.b.svg".
    if (auto svg = ExistingFile(base.string() + ".svg")) {
        return svg;
    }
    return ExistingFile(base.string() + ".png");
}

std::optional<std::filesystem::path> SoundFileFor(const std::string& name) {
    if (!IsSafeName(name)) {
        return std::nullopt;
    }
    return ExistingFile(AssetsDir() / (name + ".ogg"));
}

bool AssetExists(const std::string& name) { return ImageFileFor(name).has_value() || SoundFileFor(name).has_value(); }

}  // namespace dv
