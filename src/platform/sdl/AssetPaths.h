#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace dv {

// Resource names ("Images/Crypta/coin_btc", "Audio/reward") map to files under the assets
// folder: DIGVAULT_ASSETS_DIR when set, else the one the build was configured with.
std::filesystem::path AssetsDir();

// The picture file of a name: name.svg, else name.png; a name ending in .png is taken as is.
std::optional<std::filesystem::path> ImageFileFor(const std::string& name);
// The sound file of a name: name.ogg.
std::optional<std::filesystem::path> SoundFileFor(const std::string& name);
// Whether a picture or sound name resolves to a real file.
bool AssetExists(const std::string& name);

}  // namespace dv
