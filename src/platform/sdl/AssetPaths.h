#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace dv {

// The places the assets folder may be, each as this run finds it.
struct AssetSearch {
    std::string overrideDir;          // $DIGVAULT_ASSETS_DIR: taken as it stands when set
    std::filesystem::path installed;  // beside the running binary: <bin>/../share/digvault/assets
    std::filesystem::path checkout;   // assets/ of the checkout the build came from
    std::string dataDirs;             // $XDG_DATA_DIRS; each entry's digvault/assets
};

// The first folder of the search that exists, in the order above; a build's own binary so
// shows its checkout's pictures, never an older installed copy. The checkout when none does.
std::filesystem::path FindAssetsDir(const AssetSearch& search);

// Resource names ("Images/Crypta/coin_btc", "Audio/reward") and language files ("i18n/en.json")
// map to files under the assets folder that FindAssetsDir picks for this run.
std::filesystem::path AssetsDir();

// The picture file of a name: name.svg, else name.png; a name ending in .png is taken as is.
std::optional<std::filesystem::path> ImageFileFor(const std::string& name);
// The sound file of a name: name.ogg.
std::optional<std::filesystem::path> SoundFileFor(const std::string& name);
// Whether a picture or sound name resolves to a real file.
bool AssetExists(const std::string& name);

}  // namespace dv
