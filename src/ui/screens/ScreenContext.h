#pragma once

#include <string>

#include "ui/GameSoundsController.h"

namespace dv {

class AdProvider;
class Audio;
class Game;
class LeaderboardController;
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
    // The top-list client when the run has one; without it the top list shows no internet.
    LeaderboardController* leaderboard = nullptr;
    // The game's store page for a rating; empty when the run has none.
    std::string storePage;
};

}  // namespace dv
