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
      lab_(std::make_unique<GameUpgradeData>(*this)) {}

Game::~Game() = default;

CryptaData& Game::Crypta() {
    if (!crypta_) crypta_ = std::make_unique<CryptaData>(*this);
    return *crypta_;
}

}  // namespace dv
