#pragma once

namespace dv {

class Game;

// The one-time patch of stored times on a new install: no boost running, no offline
// earnings, the gift zone due at once, the top list and the free gift counted as just
// done, the dropping-gift clock started. Runs once per install.
class GamePatchController {
public:
    explicit GamePatchController(Game& game) : game_(game) {}

    void ApplyTimePatch();

private:
    Game& game_;
};

}  // namespace dv
