#include "core/Game.h"

#include "coolers/CoolerData.h"
#include "core/GameDataController.h"
#include "lab/GameUpgradeData.h"
#include "market/CryptaData.h"

namespace dv {

// The catalogues come up in the order their rules read each other: coolers, then the lab.
Game::Game(Platform platform)
    : platform_(platform),
      data_(std::make_unique<GameDataController>(*this)),
      coolers_(std::make_unique<CoolerData>(*this)),
      lab_(std::make_unique<GameUpgradeData>(*this)) {
    // The store's start-up checks run before anything else reads state; the language is
    // set here so the coin names of the first Crypta() come out translated.
    data_->Start();
}

Game::~Game() = default;

CryptaData& Game::Crypta() {
    if (!crypta_) crypta_ = std::make_unique<CryptaData>(*this);
    return *crypta_;
}

}  // namespace dv
