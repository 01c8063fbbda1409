/*
 * Runs the player's actions on a whole game without a screen: selling, hiring, buying, bonus
 * mining, reset, offline earnings and boost. A test seeds the stored preferences first, then calls
 * Start, which builds the game from them, and then compares the game in memory with the save.
 * TestThenExecute holds the test mode of an action against its execution, and RefusedWhole fills
 * the disk to check that a failed save undoes the action. Time moves only when a test advances the
 * manual clock.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "core/ActionResult.h"
#include "core/AutoSale.h"
#include "core/DateTimeText.h"
#include "core/GameDataController.h"
#include "core/JsonHelper.h"
#include "game/Game.h"
#include "items/ItemData.h"
#include "items/ItemPurchase.h"
#include "market/BonusMiningPurchase.h"
#include "market/CryptaData.h"
#include "mining/BoostMode.h"
#include "mining/GameLifecycle.h"
#include "mining/MiningData.h"
#include "mining/MiningEngineController.h"
#include "mining/RunReset.h"
#include "platform/ManualTime.h"
#include "support/FillingGame.h"
#include "support/FillingStore.h"
#include "support/TestPlatform.h"
#include "workers/WorkerData.h"
#include "workers/WorkerHire.h"

namespace dv {
namespace {

// Every player action is decided and done by one function, without a screen: in test mode
// it says what execute mode would do and changes nothing; in execute mode everything it
// changes lands in the save together, and a save that refuses it leaves the game as it was.
class PlayerActions : public ::testing::Test, protected test::FillingGameParts {
protected:
    // Held by pointer so that a test can write the save before the game exists, and can destroy
    // and rebuild the game to play a restart.
    std::unique_ptr<Game> game;

    // Whatever the game should load has to be in prefs before this call.
    Game& Start() {
        game = std::make_unique<Game>(Parts(/*withAds=*/false));
        game->Parts().gameLifecycle.StartUp();
        return *game;
    }
    GameDataController& Data() { return game->Parts().gameDataController; }
    MiningEngineController& Engine() { return game->Parts().miningEngineController; }
    Crypta& Coin(int id) { return game->Parts().cryptaData.GetCoinData(id); }
    // Steps the clock through the times at which scheduled tasks are due, so repeating tasks run
    // at their own moments and not all at the end.
    void Run(double seconds) { AdvanceThroughDueTimes(clock, scheduler, seconds); }
    void SaveHeld(const std::vector<double>& held) {
        prefs.SetString("minedcryptaamountlist", JsonHelper::ToJson(held));
    }
    void SaveMoney(double money) { prefs.SetString("money", std::to_string(money)); }

    // Asked to test, the action changes nothing and answers what it then does.
    template <class Action>
    ActionResult TestThenExecute(Action action) {
        // A copy of the whole store, so a write to any key during the test call shows up, not just
        // one to the keys the action is known to use.
        const auto before = prefs.All();
        const ActionResult tested = action(ActionMode::Test);
        EXPECT_EQ(prefs.All(), before) << "a test changes nothing";
        // The action is really carried out, once. Callers check the changed state afterwards and
        // get the result of this call, not that of the test.
        const ActionResult done = action(ActionMode::Execute);
        EXPECT_EQ(tested.outcome, done.outcome);
        EXPECT_DOUBLE_EQ(tested.price, done.price);
        return done;
    }
    // The disk fills up: the action is refused whole, in the save and in memory.
    template <class Action, class Memory>
    void RefusedWhole(Action action, Memory memory) {
        // The action must be one that would succeed with room on the disk, or NotSaved would not
        // be its outcome. The memory callback returns a copy of the state that must survive; it is
        // compared for exact equality, which is right here because nothing may be recomputed
        // differently.
        const auto before = prefs.All();
        const auto held = memory();
        prefs.full = true;
        EXPECT_EQ(action().outcome, ActionOutcome::NotSaved);
        EXPECT_EQ(prefs.All(), before);
        EXPECT_EQ(memory(), held);
        EXPECT_TRUE(Data().GetSaveHealth().failing);
        // Writing works again from here, so a caller can repeat the same action and expect it to
        // succeed. The failing flag stays set until a save gets through.
        prefs.full = false;
    }
    // One amount per coin in the order of the coin list, so it can be compared entry by entry with
    // the saved list, where a coin sits at its id minus one.
    std::vector<double> HeldCoins() {
        std::vector<double> held;
        for (const auto& [id, coin] : game->Parts().cryptaData.GetCryptaList()) held.push_back(coin.GetAmount());
        return held;
    }
};

// ---- selling ----

struct SaleCase {
    const char* name;
    int coin;
    double held;
    ActionOutcome outcome;
    // True when the sale is expected to be refused, so that the held amount must be unchanged
    // afterwards.
    bool coinsStay;
};

class Sale : public PlayerActions, public ::testing::WithParamInterface<SaleCase> {};

TEST_P(Sale, PaysTheWholeAmountOrLeavesTheCoinsHeld) {
    const SaleCase& c = GetParam();
    // One entry for each of the 54 coins; ids start at 1, so coin 2 is at index 1.
    std::vector<double> held(54, 0);
    held[c.coin - 1] = c.held;
    SaveHeld(held);
    Start();
    // Read before the sale, so the expected payment rests on the price the sale is made at.
    const double price = Coin(c.coin).GetCryptaPrice().newPrice;
    const ActionResult sale = TestThenExecute([&](ActionMode mode) { return Engine().SellCryptaById(c.coin, mode); });
    EXPECT_EQ(sale.outcome, c.outcome);
    EXPECT_DOUBLE_EQ(Coin(c.coin).GetAmount(), c.coinsStay ? c.held : 0);
    // The money starts at zero, so the balance afterwards is the payment itself: 250 times the
    // price in the Held case and 0 in the refused ones.
    const double paid = c.outcome == ActionOutcome::Done ? c.held * price : 0;
    EXPECT_DOUBLE_EQ(sale.price, paid);
    EXPECT_DOUBLE_EQ(Data().GetPlayerMoney(), paid);
    // What the sale changed is in the save already: a crash now gives nothing back.
    EXPECT_EQ(Data().GetMinedCryptaAmountList(), HeldCoins());
    // The first entry counts down from 10000000 by the money earned, and a refused sale must leave
    // it at its start.
    EXPECT_DOUBLE_EQ(Data().GetCrystalEarningData()[0], 10000000 - paid);
}

// A double ends near 1.8e308, so 1e300 coins overflow once the price exceeds about 1.8e8. The
// names become part of the test names, where googletest accepts no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(Cases, Sale,
                         ::testing::Values(SaleCase{"Held", 2, 250, ActionOutcome::Done, false},
                                           SaleCase{"NothingHeld", 2, 0, ActionOutcome::Unavailable, true},
                                           SaleCase{"Bitcoin", 1, 5, ActionOutcome::Unavailable, true},
                                           // Worth more than a double holds: it waits for a price it can be sold at.
                                           SaleCase{"Overflowing", 54, 1e300, ActionOutcome::Unavailable, true}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(PlayerActions, SellAllIsOneSaleOfEveryHeldCoinButBitcoin) {
    std::vector<double> held(54, 0);
    held[0] = 3;
    held[1] = 10;
    held[2] = 4;
    SaveHeld(held);
    Start();
    // Bitcoin, at index 0 with 3 held, is left out of the sum on purpose. It also stays in the
    // save, and the second sale below finds nothing to sell although those 3 are still there.
    const double worth = 10 * Coin(2).GetCryptaPrice().newPrice + 4 * Coin(3).GetCryptaPrice().newPrice;
    const ActionResult sale = TestThenExecute([&](ActionMode mode) { return Engine().SellAllCrypta(mode); });
    EXPECT_TRUE(sale.IsDone());
    EXPECT_DOUBLE_EQ(sale.price, worth);
    EXPECT_DOUBLE_EQ(Data().GetPlayerMoney(), worth);
    EXPECT_EQ(Data().GetMinedCryptaAmountList()[0], 3);
    EXPECT_EQ(Engine().SellAllCrypta().outcome, ActionOutcome::Unavailable) << "nothing left to sell";
}

// A sale past the crystal threshold saves the passive crystals with the money.
TEST_F(PlayerActions, ASaleRefusedByAFullDiskKeepsTheCoinsTheMoneyAndTheCrystalProgress) {
    std::vector<double> held(54, 0);
    held[1] = 1e6;  // 1e8 $, ten crystals' worth
    held[2] = 5;
    SaveHeld(held);
    Start();
    // The memory checked holds the coins together with the engine's crystal progress, because one
    // sale changes both and a rollback of just one would go unnoticed otherwise.
    RefusedWhole([&] { return Engine().SellAllCrypta(); },
                 [&] { return std::make_pair(HeldCoins(), Engine().GetCrystalEarningData()); });
    EXPECT_DOUBLE_EQ(Data().GetPlayerMoney(), 0);
    EXPECT_DOUBLE_EQ(Data().GetPlayerPassiveCrystals(), 0);

    // The next save works again, and says so once.
    EXPECT_TRUE(Engine().SellAllCrypta().IsDone());
    EXPECT_FALSE(Data().GetSaveHealth().failing);
    // One recovery is counted for the whole failing stretch, at the first save that succeeds.
    EXPECT_EQ(Data().GetSaveHealth().recoveries, 1);
    EXPECT_GT(Data().GetPlayerPassiveCrystals(), 0);
    // The progress in the save and the engine's own must agree again after the recovery.
    EXPECT_EQ(Data().GetCrystalEarningData(), Engine().GetCrystalEarningData());
}

TEST_F(PlayerActions, TheAutomaticSaleSavesWhatItSoldAtOnce) {
    std::vector<double> held(54, 0);
    held[1] = 10;
    SaveHeld(held);
    prefs.SetString("auto_sale", R"({"isSellByGoodPrice":false,"isSellByAnyPrice":true})");
    Start();
    // A tenth of a second is enough for the sale to run, yet far below the 60 seconds that another
    // test here waits for the periodic save. The amounts in the save therefore come from the sale
    // itself.
    Run(0.1);
    EXPECT_EQ(Coin(2).GetAmount(), 0);
    EXPECT_EQ(Data().GetMinedCryptaAmountList()[1], 0);
    EXPECT_GT(Data().GetPlayerMoney(), 0);
}

// The bank's choice: stored and its one sale running, or, refused, the old choice kept whole.
TEST_F(PlayerActions, ChoosingTheAutomaticSaleStoresItAndRunsOnlyThatSale) {
    Start();
    AutoSale anyPrice;
    anyPrice.EnableByAnyPrice();
    ASSERT_TRUE(Engine().SetCryptaAutoSale(anyPrice).IsDone());
    EXPECT_TRUE(Data().GetAutoSale().isSellByAnyPrice);
    EXPECT_TRUE(Engine().IsAutoSaleRunning());

    AutoSale off;
    off.DisableAutoSale();
    // Switching off is tried while nothing can be written: the stored choice and the running sale
    // must both stay. The same choice then succeeds once there is room, which shows that the disk
    // was the reason for the refusal.
    prefs.full = true;
    EXPECT_EQ(Engine().SetCryptaAutoSale(off).outcome, ActionOutcome::NotSaved);
    prefs.full = false;
    EXPECT_TRUE(Data().GetAutoSale().isSellByAnyPrice);
    EXPECT_TRUE(Engine().IsAutoSaleRunning()) << "a refused choice stops nothing";

    ASSERT_TRUE(Engine().SetCryptaAutoSale(off).IsDone());
    EXPECT_FALSE(Engine().IsAutoSaleRunning());
}

// ---- hiring ----

struct HireCase {
    const char* name;
    int hired;
    // Zero means exactly the price, which must be enough; -1 means one short, and the result must
    // then report shortBy as 1.
    double moneyOverPrice;  // the money the player holds, less the price
    ActionOutcome outcome;
};

class Hire : public PlayerActions, public ::testing::WithParamInterface<HireCase> {};

TEST_P(Hire, ChargesThePriceAndSavesTheWorkerWithIt) {
    const HireCase& c = GetParam();
    Start();
    // Granted workers cost nothing and are added before the price is read, because the price asked
    // for is that of the next worker.
    for (int i = 0; i < c.hired; ++i) game->Parts().workerHire.GrantWorker(1);
    WorkerHire& hire = game->Parts().workerHire;
    const double price = hire.GetNewWorkerPrice();
    Data().UpdatePlayerMoneyBy(price + c.moneyOverPrice);
    const double money = Data().GetPlayerMoney();
    const ActionResult result = TestThenExecute([&](ActionMode mode) { return hire.HireNewWorker(mode); });
    EXPECT_EQ(result.outcome, c.outcome);
    // The price is expected in refusals too, so a popup can name it.
    EXPECT_DOUBLE_EQ(result.price, price);
    if (c.outcome == ActionOutcome::NotEnough) {
        EXPECT_EQ(result.lacking, Currency::Money);
        EXPECT_DOUBLE_EQ(result.shortBy, -c.moneyOverPrice);
    }
    const bool hiredOne = c.outcome == ActionOutcome::Done;
    EXPECT_EQ(Data().GetWorkersAmount(), c.hired + (hiredOne ? 1 : 0));
    EXPECT_DOUBLE_EQ(Data().GetPlayerMoney(), hiredOne ? money - price : money);
    // The worker list is in the save with the money paid for it.
    EXPECT_EQ(Data().GetWorkerMiningDataList().size(), static_cast<std::size_t>(Data().GetWorkersAmount()));
    // One entry more than there are hired workers: index 0 exists even when nobody is hired.
    EXPECT_EQ(Data().GetItemSelectedByWorkersList().size(), static_cast<std::size_t>(Data().GetWorkersAmount()) + 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, Hire,
                         ::testing::Values(HireCase{"Affordable", 0, 5, ActionOutcome::Done},
                                           HireCase{"ExactlyThePrice", 2, 0, ActionOutcome::Done},
                                           HireCase{"ShortOfTheprice", 0, -1, ActionOutcome::NotEnough},
                                           HireCase{"EveryWorkerHired", WorkerData::kWorkerCount, 1e9,
                                                    ActionOutcome::MaximumReached}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(PlayerActions, AHireRefusedByAFullDiskHiresNobodyAndChargesNothing) {
    SaveMoney(1e9);
    Start();
    // With 1e9 the hire is affordable, so the full disk is the one reason left to refuse it. The
    // mined amounts per worker show whether somebody was added, and the money whether the price
    // was taken.
    RefusedWhole(
        [&] { return game->Parts().workerHire.HireNewWorker(); },
        [&] { return std::make_pair(game->Parts().workerData.GetWorkerMiningDataList(), Data().GetPlayerMoney()); });
    EXPECT_TRUE(game->Parts().workerHire.HireNewWorker().IsDone());
    EXPECT_EQ(Data().GetWorkersAmount(), 1);
}

// ---- items ----

TEST_F(PlayerActions, BuyingAnItemPaysOwnsAndRecomputesOrSaysWhyNot) {
    SaveMoney(1e6);
    Start();
    ItemPurchase& purchase = game->Parts().itemPurchase;
    const Item& item2 = *game->Parts().itemData.GetItem(2);
    // Index 0 can buy although nobody has been hired. Index 3 further down is refused for that
    // reason.
    const ActionResult bought = TestThenExecute([&](ActionMode mode) { return purchase.BuyItem(0, item2, mode); });
    EXPECT_TRUE(bought.IsDone());
    EXPECT_DOUBLE_EQ(bought.price, item2.GetPrice());
    EXPECT_DOUBLE_EQ(Data().GetPlayerMoney(), 1e6 - item2.GetPrice());
    EXPECT_EQ(Data().GetWorkerLevel(0), 2);
    // The list of mined coins must already include those of the new item, without a separate call
    // to recompute it.
    for (const CoinWeight& coin : item2.GetMiningCoins())
        EXPECT_TRUE(game->Parts().miningData.GetMiningCoinsList().count(coin.cryptaId)) << coin.cryptaId;

    EXPECT_EQ(purchase.BuyItem(0, item2).outcome, ActionOutcome::Unavailable) << "owned already";
    EXPECT_EQ(purchase.BuyItem(3, item2).outcome, ActionOutcome::Unavailable) << "no such worker";
    const Item& item40 = *game->Parts().itemData.GetItem(40);
    const ActionResult refused = purchase.BuyItem(0, item40);
    EXPECT_EQ(refused.outcome, ActionOutcome::NotEnough);
    EXPECT_EQ(refused.lacking, Currency::Money);
    // The shortfall is measured against what is left after the first purchase, not against the
    // starting 1e6.
    EXPECT_DOUBLE_EQ(refused.shortBy, item40.GetPrice() - Data().GetPlayerMoney());
    EXPECT_EQ(Data().GetWorkerLevel(0), 2);
}

// A worker's next item is the one after its highest; after the last there is none.
TEST_F(PlayerActions, AWorkersNextItemIsBoughtAsAnyItemIsAndEndsAtTheLast) {
    SaveMoney(1e6);
    Start();
    // The worker starts with item 3, so the next purchase is item 4 at the price of item 4.
    game->Parts().workerHire.GrantWorker(3);
    ItemPurchase& purchase = game->Parts().itemPurchase;
    const ActionResult next = TestThenExecute([&](ActionMode mode) { return purchase.BuyNextItem(1, mode); });
    EXPECT_TRUE(next.IsDone());
    EXPECT_DOUBLE_EQ(next.price, game->Parts().itemData.GetItem(4)->GetPrice());
    EXPECT_EQ(Data().GetWorkerLevel(1), 4);
    EXPECT_EQ(purchase.BuyNextItem(2).outcome, ActionOutcome::Unavailable) << "no such worker";

    // Marks the last item as owned directly, without buying the ones between. The next item
    // follows from the highest owned one, so this is enough to reach the end.
    Data().UpdatePurchasedItemList(1, ItemData::kItemCount, true);
    EXPECT_EQ(purchase.BuyNextItem(1, ActionMode::Test).outcome, ActionOutcome::MaximumReached);
}

// Each option flips with one save; a refused save leaves it as it was.
TEST_F(PlayerActions, ThePurchaseOptionsFlipWithOneSaveOrStayAsTheyWere) {
    Start();
    ItemPurchase& purchase = game->Parts().itemPurchase;
    // Pointers to member functions let both options run through the same steps; key is where the
    // option is stored, as 0 or 1.
    const struct {
        const char* what;
        ActionResult (ItemPurchase::*flip)();
        bool (ItemPurchase::*isOn)() const;
        const char* key;
    } cases[] = {
        {"buy previous items", &ItemPurchase::SwitchBuyPreviousItems, &ItemPurchase::IsBuyPreviousItemsOn,
         "buypreviousitemsenabled"},
        {"worker max upgrade", &ItemPurchase::SwitchWorkerMaxUpgrade, &ItemPurchase::IsWorkerMaxUpgradeOn,
         "isworkermaxupgradeenabled"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE((purchase.*c.isOn)());
        EXPECT_TRUE((purchase.*c.flip)().IsDone());
        EXPECT_TRUE((purchase.*c.isOn)());
        EXPECT_EQ(prefs.GetInt(c.key, 0), 1);
        // Tried while the option is on, so the refused flip would have turned it off. The flip
        // after it does so and leaves the option as the game started.
        RefusedWhole([&] { return (purchase.*c.flip)(); }, [&] { return (purchase.*c.isOn)(); });
        EXPECT_TRUE((purchase.*c.flip)().IsDone());
        EXPECT_FALSE((purchase.*c.isOn)());
    }
}

// With the max-upgrade option, the workers' upgrades are part of the one purchase.
TEST_F(PlayerActions, AWorkerUpgradeForAllIsOnePurchaseAndRefusedWhole) {
    SaveMoney(1e6);
    prefs.SetInt("isworkermaxupgradeenabled", 1);
    Start();
    for (int i = 0; i < 3; ++i) game->Parts().workerHire.GrantWorker(1);
    const Item& item2 = *game->Parts().itemData.GetItem(2);
    // The purchase names worker 1 alone, but the option extends it to the other two. Refused, it
    // may change neither the coins of worker 1 nor the money.
    RefusedWhole([&] { return game->Parts().itemPurchase.BuyItem(1, item2); },
                 [&] { return std::make_pair(game->Parts().miningData.GetWorkerCoins(1), Data().GetPlayerMoney()); });
    EXPECT_TRUE(game->Parts().itemPurchase.BuyItem(1, item2).IsDone());
    // The three hired workers move from item 1 to item 2 and index 0 keeps item 1. That is why
    // three items are paid for and not four.
    EXPECT_EQ(Data().GetItemSelectedByWorkersList(), (std::vector<int>{1, 2, 2, 2}));
    EXPECT_DOUBLE_EQ(Data().GetPlayerMoney(), 1e6 - 3 * item2.GetPrice());
}

// ---- bonus mining ----

TEST_F(PlayerActions, ABonusPurchaseRefusedByAFullDiskKeepsTheMoneyAndTheLevel) {
    SaveMoney(1e6);
    Start();
    BonusMiningPurchase& purchase = game->Parts().bonusMiningPurchase;
    const auto before = prefs.All();
    prefs.full = true;
    EXPECT_EQ(purchase.BuyBonusMining(2, 1).outcome, ActionOutcome::NotSaved);
    // Both the save and the coin's level in memory have to be unchanged, since a level kept in
    // memory alone would be a bonus nobody paid for.
    EXPECT_EQ(prefs.All(), before);
    EXPECT_EQ(Coin(2).GetBonusMining().level, 0);
    prefs.full = false;
    EXPECT_TRUE(purchase.BuyBonusMining(2, 1).IsDone());
    EXPECT_EQ(Data().GetBonusMiningLevelList()[1], 1);
    // The first level for coin 2 costs 5000, which leaves 995000.
    EXPECT_DOUBLE_EQ(Data().GetPlayerMoney(), 1e6 - 5000);
}

// ---- reset ----

TEST_F(PlayerActions, AResetRefusedByAFullDiskLeavesTheRunAsItWas) {
    prefs.SetString("gameupgradelevellist", JsonHelper::ToJson(std::vector<int>{2, 4, 3, 1, 1, 1, 1, 1, 1}));
    prefs.SetString("passivecrystals", "250");
    std::vector<double> held(54, 0);
    held[0] = 2;
    held[1] = 40;
    SaveHeld(held);
    SaveMoney(5000);
    Start();
    game->Parts().workerHire.GrantWorker(1);
    RefusedWhole([&] { return game->Parts().runReset.ResetGame(); },
                 [&] {
                     // A reset touches several parts of the game at once, so the comparison spans
                     // the coins, the workers, the mining formula and the automatic sale. A reset
                     // undone in only some of them fails here.
                     return std::make_tuple(HeldCoins(), game->Parts().workerData.GetWorkerMiningDataList(),
                                            game->Parts().miningData.GetMiningCoinsList(),
                                            Engine().IsAutoSaleRunning());
                 });
    EXPECT_DOUBLE_EQ(Data().GetPlayerMoney(), 5000);

    EXPECT_TRUE(game->Parts().runReset.ResetGame().IsDone());
    // With this save, half of the 5000 is kept, and the run restarts with two workers although one
    // was hired before.
    EXPECT_DOUBLE_EQ(Data().GetPlayerMoney(), 2500);
    EXPECT_EQ(Data().GetWorkersAmount(), 2);
    EXPECT_EQ(Data().GetMinedCryptaAmountList()[0], 2) << "Bitcoin is kept";
    EXPECT_EQ(Data().GetMinedCryptaAmountList()[1], 0);
}

// ---- offline earnings ----

TEST_F(PlayerActions, TheOfflineEarningsAreTakenOnceAndRefusedWhole) {
    // The save describes one hired worker who has mined nothing yet; the second list has two
    // entries because index 0 comes before the workers. The game was last played an hour before
    // the clock's time.
    prefs.SetString("workerminingdatalist", R"({"Items":[0]})");
    prefs.SetString("itemselectedbyworkerslist", R"({"Items":[1,1]})");
    prefs.SetString("lastplayedtime", ToDateTimeText(AddSeconds(clock.Now(), -3600)));
    Start();
    OfflineMining& earnings = Engine().GetOfflineMining();
    // Has to succeed before anything can be collected, so the test stops here if it doesn't.
    ASSERT_TRUE(earnings.CalculateOfflineMining());
    // The unpaid seconds are compared along with the coins, because a refusal that cleared them
    // would lose the earnings for good.
    RefusedWhole([&] { return earnings.CollectOfflineCoinsWithoutDouble(); },
                 [&] { return std::make_pair(HeldCoins(), Data().GetSecondsAwayUnpaid()); });
    EXPECT_FALSE(Data().IsOfflineMiningCollected()) << "still owed";

    const ActionResult taken =
        TestThenExecute([&](ActionMode mode) { return earnings.CollectOfflineCoinsWithoutDouble(mode); });
    EXPECT_TRUE(taken.IsDone());
    // Comes to 780 coins, paid once: the refused attempt before it must have added nothing.
    EXPECT_DOUBLE_EQ(Coin(2).GetAmount(), 12 * 50 * 1.3);
    EXPECT_EQ(Data().GetMinedCryptaAmountList(), HeldCoins());
    // Collecting moves the last played time up to now, and the second attempt below has nothing
    // left to take.
    EXPECT_EQ(Data().GetLastPlayedTime(), ToDateTimeText(clock.Now()));
    EXPECT_EQ(earnings.CollectOfflineCoinsWithoutDouble().outcome, ActionOutcome::Unavailable);
}

// ---- boost ----

double Factor(Game& game) {
    // Divides the current price of coin 2 by the formula's result for the same default price
    // without upgrades or boost. In a game without upgrades this gives 1 normally and 4 during a
    // boost.
    const CryptaPrice& price = game.Parts().cryptaData.GetCoinData(2).GetCryptaPrice();
    return price.upgradedPrice / CryptaData::UpgradedPrice(price.defaultPrice, 0, 0, 0, 1);
}

TEST_F(PlayerActions, ABoostEndsAtItsStoredTimeWhateverScreenIsShown) {
    Start();
    BoostMode& boost = game->Parts().boostMode;
    // The test call must not start the boost, or the execution after it would be refused as
    // already running and the two outcomes would differ.
    const ActionResult started = TestThenExecute([&](ActionMode mode) { return boost.StartBoostMode(mode); });
    EXPECT_TRUE(started.IsDone());
    EXPECT_DOUBLE_EQ(Factor(*game), 4);
    EXPECT_EQ(Data().GetBoostEndTime(), ToDateTimeText(AddSeconds(clock.Now(), 300)));
    EXPECT_EQ(boost.StartBoostMode().outcome, ActionOutcome::Unavailable) << "one runs already";
    // A recomputation of the formula while it runs keeps it.
    Engine().UpdateMiningFormula();
    EXPECT_DOUBLE_EQ(Factor(*game), 4);
    // 299 of the 300 seconds: the boost still has to hold one second before its end, and the next
    // second ends it exactly on time.
    Run(299);
    EXPECT_DOUBLE_EQ(Factor(*game), 4);
    Run(1);
    EXPECT_DOUBLE_EQ(Factor(*game), 1) << "no screen counted down: the engine ended it";
    EXPECT_FALSE(boost.IsBoostRunning());
}

TEST_F(PlayerActions, ARestartDuringABoostKeepsTheBoostedPricesUntilItsEnd) {
    Start();
    game->Parts().boostMode.StartBoostMode();
    game->Parts().gameLifecycle.OnQuit();
    game.reset();
    // Moves the clock while no game exists, so these 100 seconds count only if the end is stored
    // as a point in time. 100 + 199 + 1 make up the 300 seconds.
    clock.Advance(100);
    Start();
    EXPECT_DOUBLE_EQ(Factor(*game), 4);
    Run(199);
    EXPECT_DOUBLE_EQ(Factor(*game), 4);
    Run(1);
    EXPECT_DOUBLE_EQ(Factor(*game), 1);
}

TEST_F(PlayerActions, ABoostRefusedByAFullDiskDoesNotStart) {
    Start();
    // The price factor stands for the state in memory: it has to stay at 1, as a boost that was
    // not saved may not raise prices.
    RefusedWhole([&] { return game->Parts().boostMode.StartBoostMode(); }, [&] { return Factor(*game); });
    EXPECT_FALSE(game->Parts().boostMode.IsBoostRunning());
}

// ---- saving while the disk is full ----

TEST_F(PlayerActions, TheSavesGoOnFailingQuietlyAndRecoverAtTheNextOne) {
    std::vector<double> held(54, 0);
    SaveHeld(held);
    Start();
    // Gives the game something new to save, so the later comparison is not between two empty
    // lists.
    Engine().PlayerMines();
    prefs.full = true;
    // Taken after the mining, so the comparison covers just the time in which the disk is full.
    const auto before = prefs.All();
    Run(60);  // the periodic save
    Data().LocalSaveGame();
    EXPECT_EQ(prefs.All(), before);
    EXPECT_TRUE(Data().GetSaveHealth().failing);
    // The health record also carries a text saying what went wrong, not just the flag.
    EXPECT_FALSE(Data().GetSaveHealth().problem.empty());
    prefs.full = false;
    // No special repair is needed: a normal save writes the current amounts, including those that
    // the failed saves could not store.
    Data().LocalSaveGame();
    EXPECT_FALSE(Data().GetSaveHealth().failing);
    EXPECT_EQ(Data().GetMinedCryptaAmountList(), HeldCoins()) << "what was mined meanwhile is saved now";
}

}  // namespace
}  // namespace dv
