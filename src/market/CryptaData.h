#pragma once

namespace dv {

class Game;

// The coin catalogue.
class CryptaData {
public:
    explicit CryptaData(Game& game) : game_(game) {}

private:
    Game& game_;
};

}  // namespace dv
