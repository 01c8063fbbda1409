#pragma once

namespace dv {

class SceneManager;
struct ScreenContext;

// Registers the builder of every scene the game loads by name. The app keeps the
// context for the whole run, so builders may hold on to it.
void RegisterScenes(SceneManager& scenes, ScreenContext& context);

}  // namespace dv
