/*
 * Gathers the game's parts into the one context the screens work with, by asking the game's
 * accessors for each of them.
 */
#include "game/GameScreens.h"

#include <utility>

#include "game/Game.h"

namespace dv {

// The game must be fully constructed first, since many of these accessors dereference pointers
// that its constructor fills. The ad provider is a separate argument because the platform's own
// may be null, while a reference is needed here.
ScreenContext MakeScreenContext(Game& game, UiRuntime& ui, AdProvider& ads, std::string storePage) {
    // Designated initializers have to follow the declaration order of ScreenContext, so a new
    // field goes at the same place in both.
    return ScreenContext{
        .kit = {ui, game.Sounds()},
        .ads = ads,
        .clock = game.GetClock(),
        .random = game.GetRandom(),
        .scheduler = game.GetScheduler(),
        .localization = game.GetLocalization(),
        .device = game.GetDevice(),
        .data = game.Data(),
        .scenes = game.GetScenes(),
        .coolers = game.Coolers(),
        .lab = game.Lab(),
        .workers = game.Workers(),
        .items = game.Items(),
        .insertBonus = game.InsertBonus(),
        .crypta = game.Crypta(),
        .mining = game.Mining(),
        .engine = game.Engine(),
        .purchase = game.Purchase(),
        .bonusPurchase = game.BonusPurchase(),
        .hire = game.Hire(),
        .labPurchase = game.LabPurchases(),
        .coolerPurchase = game.CoolerUpgrade(),
        .boost = game.Boost(),
        .reset = game.Reset(),
        .language = game.Language(),
        .inserted = game.Inserted(),
        .insertion = game.Insertion(),
        .start = game.Start(),
        .tutorial = game.GetTutorial(),
        .adv = game.Adv(),
        .batteryUpgrades = game.BatteryUpgrades(),
        .batterySets = game.BatterySets(),
        .leaderboard = game.Leaderboard(),
        .adGiftZone = game.GiftZone(),
        .storePage = std::move(storePage),
    };
}

}  // namespace dv
