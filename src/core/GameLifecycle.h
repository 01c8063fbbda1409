#pragma once

namespace dv {

class Game;

// What the desktop shell tells the game about the app as a whole: start-up, focus and quit.
class GameLifecycle {
public:
    explicit GameLifecycle(Game& game) : game_(game) {}

    // After the store: the mining engine comes up, then the one-time time patch.
    void StartUp();
    // Both save what lives in memory and flush the save to disk.
    void OnFocusLost();
    void OnQuit();
    // Back from the background: what the workers mined meanwhile is offered again.
    void OnFocusGained();

private:
    Game& game_;
};

}  // namespace dv
