/*
 * Follows whole-game sequences through a built Game: the run reset, the one-time time patch, and
 * start-up and quit. The reset tests save their preferences first, call Start, play a little and
 * then reset, checking both the live objects and the saved keys. The reset turns passive crystals
 * into active ones, clears the run and grants the starting money, item and workers that the lab
 * levels allow. The remaining tests check that the patch runs once and that quitting saves what
 * the coins hold.
 */
#include <vector>

#include "core/GamePatchController.h"
#include "items/ItemData.h"
#include "mining/EngineFixture.h"
#include "mining/GameLifecycle.h"
#include "mining/RunReset.h"

namespace dv {
namespace {

class Reset : public test::EngineFixture {
protected:
    // Goes through runReset, which does more than the controller's own ResetGame, such as
    // converting crystals and granting workers.
    void ResetGame() { game->Parts().runReset.ResetGame(); }
};

// The 250 passive crystals grow by 20 % to 300 and join the 7 already active, giving 307.
TEST_F(Reset, PassiveCrystalsBecomeActiveWithCooler6sExtra) {
    SaveCoolerLevels({1, 1, 1, 1, 1, 3, 1, 1, 1});  // cooler 6 at 20 %
    tp.prefs.SetString("passivecrystals", "250");
    tp.prefs.SetString("activecrystals", "7");
    Start();
    ResetGame();
    EXPECT_DOUBLE_EQ(Data().GetPlayerActiveCrystals(), 7 + 300);
    EXPECT_DOUBLE_EQ(Data().GetPlayerPassiveCrystals(), 0);

    ResetGame();  // nothing passive: nothing changes
    EXPECT_DOUBLE_EQ(Data().GetPlayerActiveCrystals(), 307);
}

TEST_F(Reset, StartingWorkersEachGetTheStartingItem) {
    // Set before Start, along with the money, so the engine comes up with these values.
    SaveLabLevels({2, 4, 3, 1, 1, 1, 1, 1, 1});  // 2500 $, item 4, two workers
    tp.prefs.SetString("money", "1000000");
    Start();
    HireWorker(3);
    HireWorker(3);
    HireWorker(3);
    Data().UpdatePurchasedItemList(0, 7, true);
    ResetGame();
    // The starting money replaces the old million and is not added to it.
    EXPECT_DOUBLE_EQ(Data().GetPlayerMoney(), 2500);
    EXPECT_EQ(Data().GetWorkersAmount(), 2);
    // The first entry is the player with item 1; the two granted workers follow with item 4.
    EXPECT_EQ(Data().GetItemSelectedByWorkersList(), (std::vector<int>{1, 4, 4}));
    for (int worker : {1, 2}) {
        // A granted worker owns item 1 as well as the starting item, while its level follows the
        // higher of the two.
        EXPECT_TRUE(Data().IsItemPurchased(worker, 1)) << worker;
        EXPECT_TRUE(Data().IsItemPurchased(worker, 4)) << worker;
        EXPECT_EQ(Data().GetWorkerLevel(worker), 4) << worker;
    }
    EXPECT_EQ(Data().GetWorkerLevel(0), 1);  // the player's own items fall back to item 1
    // Three workers were hired and two are granted, so the third one's purchases must not linger
    // for a later hire.
    EXPECT_FALSE(Data().IsItemPurchased(3, 3));
    // The workers mine with the starting item from the next pass on.
    EXPECT_EQ(game->Parts().miningData.GetWorkerCoinsCount(2), 100);
    // Worker 2 mines with item 4 and the player with item 1, so equal coins would mean the new
    // item had not been taken up.
    EXPECT_NE(game->Parts().miningData.GetWorkerCoins(2), game->Parts().miningData.GetWorkerCoins(0));
    // What they mine is listed in the bank and the coin list from the start.
    for (const CoinWeight& coin : game->Parts().itemData.GetItem(4)->GetMiningCoins())
        EXPECT_TRUE(game->Parts().miningData.GetMiningCoinsList().count(coin.cryptaId)) << coin.cryptaId;
    // The granted workers are saved with the reset, not only by the next save.
    EXPECT_EQ(tp.prefs.GetString("workerminingdatalist", ""), R"({"Items":[0.0,0.0]})");
}

// With the lab at its first level no worker is granted, so the hired one goes and only the
// player's entry is left.
TEST_F(Reset, NoStartingWorkersAtLevelOne) {
    Start();
    HireWorker();
    ResetGame();
    EXPECT_EQ(Data().GetWorkersAmount(), 0);
    EXPECT_EQ(Data().GetItemSelectedByWorkersList(), std::vector<int>{1});
}

TEST_F(Reset, KeepsBitcoinAndTheCrystalProgressAndStopsTheAutomaticSale) {
    // Bitcoin, coin 2 and coin 3 all start above zero, so what is kept and what is cleared can be
    // told apart.
    tp.prefs.SetString("minedcryptaamountlist", JsonHelper::ToJson(std::vector<double>{3, 10001, 7}));
    tp.prefs.SetString("bonusmininglevelList", JsonHelper::ToJson(std::vector<double>{0, 5}));
    Start();
    Engine().SellCryptaById(2);  // 1000100 $, part of the way to a crystal
    // Gives coin 2 an amount again after the sale, so the reset has something to clear.
    game->Parts().cryptaData.UpdateCryptaAmount(2, 4);
    // The automatic sale has to be on before the reset, or finding it stopped would prove nothing.
    Engine().InvokeAutoSaleAnyPrice();
    ResetGame();
    EXPECT_EQ(Coin(1).GetAmount(), 3);
    EXPECT_EQ(Data().GetMinedCryptaAmountList()[0], 3);  // saved at once: a crash now keeps it
    EXPECT_EQ(Data().GetMinedCryptaAmountList()[1], 0);
    EXPECT_EQ(Coin(2).GetAmount(), 0);
    EXPECT_EQ(Coin(3).GetAmount(), 0);
    EXPECT_EQ(Coin(2).GetBonusMining().level, 0);
    // The sale of 1000100 $ came off the first 10000000, leaving 8999900, and the reset does not
    // set that back.
    EXPECT_EQ(Engine().GetCrystalEarningData(), (std::vector<double>{8999900, 10000000}));
    EXPECT_FALSE(Engine().IsAutoSaleRunning());
    EXPECT_FALSE(tp.prefs.Has("auto_sale"));
    EXPECT_EQ(Data().GetPlayerMoney(), 0);
}

TEST(TimePatch, SetsTheSixTimesOnceOnANewInstall) {
    test::TestPlatform tp;
    Game game{tp.Parts()};
    GamePatchController patch{game.Parts().gameDataController, game.Parts().clock};
    patch.ApplyTimePatch();
    EXPECT_EQ(tp.prefs.GetString("boostendtime", ""), "03/12/2024 10:00:00");
    EXPECT_EQ(tp.prefs.GetString("lastplayedtime", ""), "03/12/2024 10:00:00");
    // One hour before the others, so the gift zone is already due.
    EXPECT_EQ(tp.prefs.GetString("gift_zone_update_time", ""), "03/12/2024 09:00:00");
    EXPECT_EQ(tp.prefs.GetString("toplistlastrequesttime", ""), "03/12/2024 10:00:00");
    EXPECT_EQ(tp.prefs.GetString("freegiftlastrequesttime", ""), "03/12/2024 10:00:00");
    EXPECT_EQ(tp.prefs.GetString("gift_dropping_time", ""), "03/12/2024 10:00:00");
    EXPECT_EQ(tp.prefs.GetInt("apply_patch_time", 0), 1);

    // Keeps every preference, so the second run is checked for any write at all and not just for
    // the six times.
    const auto before = tp.prefs.All();
    // Without this hour a second run would write the same times again and go unnoticed.
    tp.clock.Advance(3600);
    patch.ApplyTimePatch();
    EXPECT_EQ(tp.prefs.All(), before);
}

// Order matters here: the engine must be started before coins are mined, and the mined amounts
// live in memory until OnQuit saves them.
TEST(Lifecycle, StartUpBringsTheEngineUpThenPatchesAndQuitSavesEverything) {
    test::TestPlatform tp;
    Game game{tp.Parts()};
    GameLifecycle& lifecycle = game.Parts().gameLifecycle;
    lifecycle.StartUp();
    ASSERT_TRUE(game.Parts().miningEngineController.IsStarted());
    EXPECT_EQ(tp.prefs.GetInt("apply_patch_time", 0), 1);
    game.Parts().cryptaData.UpdateCryptaAmount(2, 5);
    game.Parts().miningEngineController.PlayerMines();
    // Copied before quitting, in the catalogue's own order, which has to match the order of the
    // saved list.
    const std::vector<double> held = [&] {
        std::vector<double> amounts;
        for (const auto& [id, coin] : game.Parts().cryptaData.GetCryptaList()) amounts.push_back(coin.GetAmount());
        return amounts;
    }();
    lifecycle.OnQuit();
    EXPECT_EQ(game.Parts().gameDataController.GetMinedCryptaAmountList(), held);
    // The platform is new, so this covers the whole session: start-up, patch and quit flush once
    // between them.
    EXPECT_EQ(tp.prefs.FlushCount(), 1);
}

}  // namespace
}  // namespace dv
