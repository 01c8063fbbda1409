#pragma once

namespace dv {

class AdProvider;
class Audio;
class Game;
class SceneManager;
class SponsorAdProvider;
class UiRuntime;

// What every scene builder may reach: the game, the screen runtime, sound and ads.
// The app builds one and keeps it for the whole run, so builders may hold on to it.
struct ScreenContext {
    Game& game;
    UiRuntime& ui;
    Audio& audio;
    AdProvider& ads;
    // The desktop's sponsor screen needs a presenter bound; null when ads are scripted.
    SponsorAdProvider* sponsor = nullptr;
};

// Registers the builder of every scene the game loads by name.
void RegisterScenes(SceneManager& scenes, ScreenContext& context);

}  // namespace dv
