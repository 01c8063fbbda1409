#include "platform/sdl/AssetPaths.h"

#include <cstdlib>
#include <system_error>

namespace dv {

namespace {

std::optional<std::filesystem::path> ExistingFile(const std::filesystem::path& path) {
    std::error_code error;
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

}  // namespace

std::filesystem::path AssetsDir() {
    if (const char* dir = std::getenv("DIGVAULT_ASSETS_DIR"); dir != nullptr && *dir != '\0') {
        return dir;
    }
    return DV_ASSETS_DIR;
}

std::optional<std::filesystem::path> ImageFileFor(const std::string& name) {
    if (!IsSafeName(name)) {
        return std::nullopt;
    }
    const std::filesystem::path base = AssetsDir() / name;
    if (EndsWith(name, ".png") || EndsWith(name, ".svg")) {
        return ExistingFile(base);
    }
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

bool AssetExists(const std::string& name) {
    return ImageFileFor(name).has_value() || SoundFileFor(name).has_value();
}

}  // namespace dv
