#pragma once

namespace dv {

class Game;

// The game-state store: the one facade over the save.
class GameDataController {
public:
    explicit GameDataController(Game& game) : game_(game) {}

private:
    Game& game_;
};

}  // namespace dv
