#include "core/Game.h"

#include "core/GameDataController.h"
#include "market/CryptaData.h"

namespace dv {

Game::Game(Platform platform) : platform_(platform), data_(std::make_unique<GameDataController>(*this)) {}

Game::~Game() = default;

CryptaData& Game::Crypta() {
    if (!crypta_) crypta_ = std::make_unique<CryptaData>(*this);
    return *crypta_;
}

}  // namespace dv
