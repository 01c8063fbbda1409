#pragma once

#include "ui/GameSoundsController.h"

namespace dv {

class AdProvider;
struct SaveOpenReport;
class Audio;
class Game;
class UiRuntime;

// What every screen is built over: the game, the screen runtime, sound and ads. The app
// keeps one for the whole run; it owns the game's one sound controller, started here.
struct ScreenContext {
    ScreenContext(Game& game, UiRuntime& ui, Audio& audio, AdProvider& ads);
    ScreenContext(const ScreenContext&) = delete;
    ScreenContext& operator=(const ScreenContext&) = delete;

    Game& game;
    UiRuntime& ui;
    Audio& audio;
    AdProvider& ads;
    GameSoundsController sounds;
    // What the save went through, for the screens to tell; null where no save file is open.
    const SaveOpenReport* saveReport = nullptr;
    // How many of its notices a screen has told already, so a scene change tells none twice.
    int saveNoticesShown = 0;
};

}  // namespace dv
