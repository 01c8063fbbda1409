#include "game/GameScreens.h"

#include <utility>

#include "game/Game.h"

namespace dv {

ScreenContext MakeScreenContext(Game& game, UiRuntime& ui, AdProvider& ads, std::string storePage) {
    const GameParts& parts = game.Parts();
    return ScreenContext{
        .kit = {ui, parts.gameSoundsController},
        .ads = ads,
        .clock = parts.clock,
        .random = parts.random,
        .scheduler = parts.scheduler,
        .localization = parts.localization,
        .device = parts.device,
        .data = parts.gameDataController,
        .scenes = parts.scenes,
        .coolers = parts.coolerData,
        .lab = parts.gameUpgradeData,
        .workers = parts.workerData,
        .items = parts.itemData,
        .insertBonus = parts.insertBonusData,
        .crypta = parts.cryptaData,
        .mining = parts.miningData,
        .engine = parts.miningEngineController,
        .purchase = parts.itemPurchase,
        .bonusPurchase = parts.bonusMiningPurchase,
        .hire = parts.workerHire,
        .labPurchase = parts.labPurchase,
        .coolerPurchase = parts.coolerPurchase,
        .boost = parts.boostMode,
        .reset = parts.runReset,
        .language = parts.languageSwitch,
        .inserted = parts.insertedItems,
        .insertion = parts.batteryInsertion,
        .start = parts.gameStart,
        .tutorial = parts.tutorial,
        .adv = parts.advController,
        .batteryUpgrades = parts.batteryUpgrade,
        .batterySets = parts.batterySetPurchase,
        .leaderboard = parts.leaderboardController,
        .adGiftZone = parts.adGiftZone,
        .storePage = std::move(storePage),
    };
}

}  // namespace dv
