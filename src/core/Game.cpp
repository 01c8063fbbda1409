/*
 * Creates the game's parts and hands them out. The store, coolers and lab exist from construction;
 * the others are made by the first call to their accessor and then kept. Most parts receive the
 * Game itself and can reach the others through it.
 */
#include "core/Game.h"

#include "coolers/CoolerData.h"
#include "core/GameDataController.h"
#include "items/InsertBonusData.h"
#include "items/ItemData.h"
#include "lab/GameUpgradeData.h"
#include "market/CryptaData.h"
#include "mining/MiningData.h"
#include "mining/MiningEngineController.h"
#include "workers/WorkerData.h"

namespace dv {

// Members are initialised in declaration order, so while the store is being constructed the later
// members do not exist yet and its constructor must not ask for them. Start runs in the body, when
// they do.
Game::Game(Platform platform)
    : platform_(platform),
      data_(std::make_unique<GameDataController>(*this)),
      coolers_(std::make_unique<CoolerData>(*this)),
      lab_(std::make_unique<GameUpgradeData>(*this)) {
    // The store's start-up checks run before anything else reads state; the language is
    // set here so the coin names of the first Crypta() come out translated.
    data_->Start();
}

// Defined here because unique_ptr needs the complete types to delete them.
Game::~Game() = default;

// The upgrade list is updated on every call, not just the first.
CoolerData& Game::Coolers() {
    coolers_->UpdateCoolerUpgradeListData();
    return *coolers_;
}

// Coolers() is called for its update, which must precede the lab's own.
GameUpgradeData& Game::Lab() {
    Coolers();
    lab_->UpdateGameUpgradeListData();
    return *lab_;
}

// crypta_ stays null until the constructor returns, so a constructor calling this accessor would
// recurse.
CryptaData& Game::Crypta() {
    if (!crypta_) crypta_ = std::make_unique<CryptaData>(*this);
    return *crypta_;
}

ItemData& Game::Items() {
    if (!items_) items_ = std::make_unique<ItemData>(*this);
    return *items_;
}

InsertBonusData& Game::InsertBonus() {
    if (!insertBonus_) insertBonus_ = std::make_unique<InsertBonusData>();
    return *insertBonus_;
}

WorkerData& Game::Workers() {
    if (!workers_) workers_ = std::make_unique<WorkerData>(*this);
    return *workers_;
}

MiningData& Game::Mining() {
    if (!mining_) mining_ = std::make_unique<MiningData>(*this);
    return *mining_;
}

MiningEngineController& Game::Engine() {
    if (!engine_) engine_ = std::make_unique<MiningEngineController>(*this);
    return *engine_;
}

}  // namespace dv
