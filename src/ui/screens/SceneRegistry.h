#pragma once

namespace dv {

class SceneManager;
struct ScreenContext;

// The names the game loads its screens by.
namespace scenes {
inline constexpr const char* kPreload = "preload";
inline constexpr const char* kStart = "start";
inline constexpr const char* kHome = "home";
// The main screen answers to this name too.
inline constexpr const char* kHomeCapital = "Home";
inline constexpr const char* kUpgrade = "upgrade";
}  // namespace scenes

// Registers a builder for every screen of the game, and binds the sponsor screen when
// the ads are the desktop's own. The app loads scenes::kPreload first.
void RegisterScenes(SceneManager& sceneManager, ScreenContext& context);

}  // namespace dv
