#pragma once

#include "core/Scenes.h"

namespace dv {

class SceneManager;
struct ScreenContext;

// Registers a builder for every screen of the game, and binds the sponsor screen when
// the ads are the desktop's own. The app loads scenes::kPreload first.
void RegisterScenes(SceneManager& sceneManager, ScreenContext& context);

}  // namespace dv
