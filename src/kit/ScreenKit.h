#pragma once

namespace dv {

class GameSoundsController;
class UiRuntime;

// What every screen is drawn and heard with: the screen runtime and the interface sounds.
struct ScreenKit {
    UiRuntime& ui;
    GameSoundsController& sounds;
};

}  // namespace dv
