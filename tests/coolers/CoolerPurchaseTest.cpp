/*
 * Checks buying a cooler level in a whole game: what is charged, what is saved, what is refused
 * and what changes elsewhere. Start fills the store and builds the game over it, so it comes first
 * in each fixture test; the helpers then read the same quantities from memory and from the saved
 * lists. Purchases are called directly, or from the callback of a discount video that a scripted
 * ad provider plays on a manual clock. Refusals are checked by comparing the whole store before
 * and after.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "coolers/CoolerData.h"
#include "coolers/CoolerPurchase.h"
#include "core/GameDataController.h"
#include "core/JsonHelper.h"
#include "game/Game.h"
#include "items/ItemData.h"
#include "market/CryptaData.h"
#include "mining/BoostMode.h"
#include "platform/ManualTime.h"
#include "platform/ads/ScriptedAdProvider.h"
#include "rewards/AdvController.h"
#include "support/FillingGame.h"
#include "support/FillingStore.h"
#include "support/TestPlatform.h"
#include "workers/WorkerData.h"

namespace dv {
namespace {

using Kind = CoolerPriceKind;

// The game over a save that holds batteries and Bitcoins before it starts.
class CoolerPurchaseTest : public ::testing::Test, protected test::FillingGameParts {
protected:
    // The store has to be filled before the game is built, because the game takes its starting
    // state from it. Batteries are listed by battery level and levels by cooler id, both from
    // position 0, so batteries of level 1 come first.
    void Start(std::vector<int> batteries, double bitcoins, std::vector<int> levels = std::vector<int>(9, 1)) {
        std::vector<double> held(CryptaData::kCoinCount, 0);
        // Bitcoin is the coin at position 0; the others start at zero.
        held[0] = bitcoins;
        prefs.SetString("minedcryptaamountlist", JsonHelper::ToJson(held));
        prefs.SetString("batteryitemlist", JsonHelper::ToJson(batteries));
        prefs.SetString("coolerupgradelevellist", JsonHelper::ToJson(levels));
        game = std::make_unique<Game>(Parts());
        ads.Initialize();
    }
    CoolerPurchase& Purchase() { return game->Parts().coolerPurchase; }
    GameDataController& Data() { return game->Parts().gameDataController; }
    double Bitcoins() { return game->Parts().cryptaData.GetBitcoinAmount(); }
    // Reads the list in the game data, while Bitcoins asks the coin catalogue. The two are
    // compared to see that a payment reached both.
    double SavedBitcoins() { return Data().GetMinedCryptaAmountList()[0]; }
    int Level(int id) { return game->Parts().coolerData.GetCooler(id).GetLevel(); }
    int SavedLevel(int id) { return Data().GetCoolerUpgradeLevelList()[id - 1]; }
    // Steps the manual clock through whatever falls due, one second past the length of a video, so
    // that its end is reported within the call.
    void Watch() { AdvanceThroughDueTimes(clock, scheduler, ScriptedAdProvider::kWatchSeconds + 1); }

    // Empty until Start runs, so the helpers above may not be used before it. As a member of the
    // derived class it is destroyed before the parts in the base class that it was built over.
    std::unique_ptr<Game> game;
};

TEST(CoolerDiscount, ThirtyPercentRoundedToAWholeNumberHalvesToEven) {
    struct Case {
        double price, discount;
    };
    // 1.5 goes up to 2, 4.5 down to 4; a price far past what an int holds still loses 30 %.
    const Case cases[] = {{1, 0}, {5, 2}, {15, 4}, {25, 8}, {78, 23}, {2200, 660}, {1e10, 3e9}, {2.048e21, 6.144e20}};
    // The second argument is a percentage. For 25 it gives 7.5, which goes to the even 8; for 1 it
    // gives 0.3, which rounds to 0, so a price of 1 gets no reduction.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.price);
        EXPECT_DOUBLE_EQ(CoolerPurchase::GetDiscount(c.price, 30), c.discount);
    }
}

// Cooler 1 at level 1 costs 1 battery of level 1 and 5 Bitcoins; discounted 1 and 3.
struct PayCase {
    const char* name;
    Kind kind;
    int batteries;
    double bitcoins;
    ActionOutcome outcome;
    // Whether each currency covers the price of the kind asked for: 3 Bitcoins are enough for the
    // discounted price but not for the full one.
    bool batteriesHeld, bitcoinsHeld;
};

class Pay : public CoolerPurchaseTest, public ::testing::WithParamInterface<PayCase> {};

TEST_P(Pay, ChargesBothCurrenciesAndRaisesTheLevelInOneSaveOrChangesNothing) {
    const PayCase& c = GetParam();
    Start({c.batteries, 0, 0, 0, 0, 0, 0, 0, 0}, c.bitcoins);
    // Taken after Start, so that only what the purchase writes can make a difference.
    const auto before = prefs.All();
    // The trial has to come before the real purchase: once level 1 has been bought, a request for
    // level 1 is refused as unavailable.
    const CoolerUpgradeResult tested = Purchase().UpgradeCooler(1, 1, c.kind, ActionMode::Test);
    EXPECT_EQ(prefs.All(), before) << "a test changes nothing";
    const CoolerUpgradeResult done = Purchase().UpgradeCooler(1, 1, c.kind);
    EXPECT_EQ(tested.outcome, c.outcome);
    EXPECT_EQ(done.outcome, c.outcome);
    EXPECT_EQ(done.value.batteriesHeld, c.batteriesHeld);
    EXPECT_EQ(done.value.bitcoinsHeld, c.bitcoinsHeld);
    // Both kinds ask for one battery, since 30 % of 1 rounds to nothing. Only the Bitcoins fall,
    // from 5 to 3.
    const CoolerPrice price = c.kind == Kind::Full ? CoolerPrice{1, 1, 5} : CoolerPrice{1, 1, 3};
    EXPECT_EQ(done.value.price, price);
    EXPECT_DOUBLE_EQ(done.price, price.bitcoins);
    // Batteries lacking are told first; Bitcoin when they are held.
    const Currency lacking = !c.batteriesHeld  ? Currency::Batteries
                             : !c.bitcoinsHeld ? Currency::Bitcoin
                                               : Currency::None;
    EXPECT_EQ(done.lacking, lacking);
    // Only the currency named as lacking is counted. With no batteries and 2 Bitcoins against a
    // price of 3, the answer is 1 battery short, and the missing Bitcoin is not mentioned.
    const double shortBy = !c.batteriesHeld  ? price.batteries - c.batteries
                           : !c.bitcoinsHeld ? price.bitcoins - c.bitcoins
                                             : 0;
    EXPECT_DOUBLE_EQ(done.shortBy, shortBy);

    const bool paid = c.outcome == ActionOutcome::Done;
    EXPECT_EQ(Data().GetBatteryAmount(1), c.batteries - (paid ? 1 : 0));
    // The full price leaves 7 - 5 = 2 Bitcoins, the discounted one 3 - 3 = 0; a refused purchase
    // leaves the starting amount.
    EXPECT_DOUBLE_EQ(Bitcoins(), c.bitcoins - (paid ? price.bitcoins : 0));
    EXPECT_DOUBLE_EQ(SavedBitcoins(), paid ? Bitcoins() : c.bitcoins) << "the Bitcoins paid are saved with the level";
    EXPECT_EQ(SavedLevel(1), paid ? 2 : 1);
    EXPECT_EQ(Level(1), paid ? 2 : 1);
}

// The name of each case becomes part of the test's name, so it must be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, Pay,
    ::testing::Values(PayCase{"FullPrice", Kind::Full, 2, 7, ActionOutcome::Done, true, true},
                      PayCase{"Discounted", Kind::Discounted, 1, 3, ActionOutcome::Done, true, true},
                      PayCase{"FullPriceWhereOnlyTheDiscountedIsHeld", Kind::Full, 1, 3, ActionOutcome::NotEnough, true,
                              false},
                      PayCase{"NoBatteries", Kind::Discounted, 0, 100, ActionOutcome::NotEnough, false, true},
                      PayCase{"NeitherEvenDiscounted", Kind::Discounted, 0, 2, ActionOutcome::NotEnough, false, false}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(CoolerPurchaseTest, TheLastLevelCanBeBoughtAndThenNothingMore) {
    // Cooler 9 is one step below the top and is paid in batteries of level 9, hence the amount in
    // the last place.
    Start({0, 0, 0, 0, 0, 0, 0, 0, 100}, 1e30, {1, 1, 1, 1, 1, 1, 1, 1, 79});
    EXPECT_EQ(Purchase().UpgradeCooler(9, 79, Kind::Full).outcome, ActionOutcome::Done);
    EXPECT_EQ(Level(9), CoolerData::highestLevel);
    // Level 79 costs 78 batteries, the level less one.
    EXPECT_EQ(Data().GetBatteryAmount(9), 100 - 78);
    const auto before = prefs.All();
    // At the top the answer is the limit, whatever is held, for both kinds of price and for a
    // trial as well.
    EXPECT_EQ(Purchase().UpgradeCooler(9, 80, Kind::Full).outcome, ActionOutcome::MaximumReached);
    EXPECT_EQ(Purchase().UpgradeCooler(9, 80, Kind::Discounted, ActionMode::Test).outcome,
              ActionOutcome::MaximumReached);
    EXPECT_EQ(prefs.All(), before);
}

// The second argument is the level the buyer was shown. It must still be the cooler's level, or
// the price agreed to would belong to another step.
TEST_F(CoolerPurchaseTest, ALevelNotTheOneSeenOrACoolerThatIsNoneIsNotBought) {
    Start({5, 0, 0, 0, 0, 0, 0, 0, 0}, 1000);
    ASSERT_TRUE(Purchase().UpgradeCooler(1, 1, Kind::Full).IsDone());
    const auto before = prefs.All();
    // A second payment for the level already bought would charge again for nothing.
    EXPECT_EQ(Purchase().UpgradeCooler(1, 1, Kind::Discounted).outcome, ActionOutcome::Unavailable);
    // Ids 0 and 10 lie just outside the valid range of 1 to 9. After the first purchase 4
    // batteries and 995 Bitcoins remain, so these refusals do not come from lack of means.
    EXPECT_EQ(Purchase().UpgradeCooler(0, 1, Kind::Full).outcome, ActionOutcome::Unavailable);
    EXPECT_EQ(Purchase().UpgradeCooler(10, 1, Kind::Full).outcome, ActionOutcome::Unavailable);
    EXPECT_EQ(prefs.All(), before);
    EXPECT_EQ(Level(1), 2);
}

TEST_F(CoolerPurchaseTest, ARefusedSaveChangesNothingInTheSaveOrInMemory) {
    Start({5, 0, 0, 0, 0, 0, 0, 0, 0}, 10.3);
    const auto before = prefs.All();
    // From here the store refuses to write. The purchase has to leave the level and both
    // currencies as they were, since a charge kept only in memory would disagree with the save.
    prefs.full = true;
    EXPECT_EQ(Purchase().UpgradeCooler(1, 1, Kind::Full).outcome, ActionOutcome::NotSaved);
    prefs.full = false;
    EXPECT_EQ(prefs.All(), before);
    // Compared exactly: the amount in memory must be the very one it was before the attempt.
    EXPECT_EQ(Bitcoins(), 10.3);
    EXPECT_EQ(Level(1), 1);
    // The failed write stays on record even though the store has room again, as nothing has been
    // saved since.
    EXPECT_TRUE(Data().GetSaveHealth().failing);
}

// What each cooler changes elsewhere is in force the moment it is bought.
TEST_F(CoolerPurchaseTest, TheNewLevelActsAtOnce) {
    Start({9, 9, 9, 9, 9, 9, 9, 9, 9}, 1e6);
    // Read before the purchases, because the checks below compare each figure with its own earlier
    // value.
    const double itemPrice = game->Parts().itemData.GetItem(2)->GetPrice();
    const double workerPrice = game->Parts().workerData.GetWorkerList().at(1).GetPrice();
    const double coinPrice = game->Parts().cryptaData.GetCoinData(2).GetCryptaPrice().upgradedPrice;
    const double tapAmount = game->Parts().cryptaData.GetCoinData(2).GetPlayerMining();
    for (int id : {1, 2, 5, 7}) ASSERT_TRUE(Purchase().UpgradeCooler(id, 1, Kind::Full).IsDone()) << id;
    EXPECT_DOUBLE_EQ(game->Parts().itemData.GetItem(2)->GetPrice(), itemPrice / 2);
    // Cooler 5 multiplies by 0.333333333333333, which is a few rounding steps away from a third,
    // so this needs a wider tolerance than the halved item price. Cooler 2 is worth 30 at level 2,
    // which makes the coin price 1.3 times as high.
    EXPECT_NEAR(game->Parts().workerData.GetWorkerList().at(1).GetPrice(), workerPrice / 3, workerPrice * 1e-9);
    EXPECT_DOUBLE_EQ(game->Parts().cryptaData.GetCoinData(2).GetCryptaPrice().upgradedPrice, coinPrice * 1.3);
    EXPECT_GT(game->Parts().cryptaData.GetCoinData(2).GetPlayerMining(), tapAmount);
}

TEST_F(CoolerPurchaseTest, BoughtDuringABoostTheBoostedPricesStay) {
    Start({0, 9, 0, 0, 0, 0, 0, 0, 0}, 1e6);
    // The price before the boost is the base. The purchase recalculates prices while the boost
    // runs, and the result has to carry both factors, not just the cooler's.
    const double coinPrice = game->Parts().cryptaData.GetCoinData(2).GetCryptaPrice().upgradedPrice;
    ASSERT_TRUE(game->Parts().boostMode.StartBoostMode().IsDone());
    ASSERT_TRUE(Purchase().UpgradeCooler(2, 1, Kind::Full).IsDone());
    EXPECT_DOUBLE_EQ(game->Parts().cryptaData.GetCoinData(2).GetCryptaPrice().upgradedPrice,
                     coinPrice * 1.3 * BoostMode::boostPriceMultiplicator);
}

// The discounted payment is the video's reward: paid only for a video watched to its end.
struct VideoCase {
    const char* name;
    AdMode mode;
    bool requesterGone;
    bool paid;
};

class DiscountVideo : public CoolerPurchaseTest, public ::testing::WithParamInterface<VideoCase> {};

TEST_P(DiscountVideo, PaysTheDiscountedPriceOnlyForAVideoWatchedToItsEnd) {
    ads.SetMode(GetParam().mode);
    // Exactly the discounted price is held, so the purchase can succeed only at that price and
    // then leaves nothing of either currency.
    Start({1, 0, 0, 0, 0, 0, 0, 0, 0}, 3);
    // Held in an optional so that the test can destroy the requester while its video is still
    // playing.
    auto requester = std::make_optional<AdvRequester>();
    int paidTimes = 0;
    game->Parts().advController.PlayAdForDiscount(
        [&] {
            ++paidTimes;
            EXPECT_TRUE(Purchase().UpgradeCooler(1, 1, Kind::Discounted).IsDone());
        },
        *requester);
    // This has to fall between the request and the end of the video. The video is then watched to
    // its end, yet the callback may not run, for the one who asked is gone.
    if (GetParam().requesterGone) requester.reset();
    Watch();
    EXPECT_EQ(paidTimes, GetParam().paid ? 1 : 0);
    EXPECT_EQ(Level(1), GetParam().paid ? 2 : 1);
    EXPECT_DOUBLE_EQ(Bitcoins(), GetParam().paid ? 0 : 3);
    EXPECT_EQ(Data().GetBatteryAmount(1), GetParam().paid ? 0 : 1);
    if (GetParam().mode == AdMode::None || GetParam().requesterGone) return;
    // Once reported, watched or not, a second report of the same video finds nothing owed.
    EXPECT_EQ(game->Parts().advController.GiveRewardSuccess(true).outcome, ActionOutcome::Unavailable);
    // The second report claims a watched video, but the reward was settled by the first: the count
    // stays at 1 after a watched video and at 0 after a skipped one.
    EXPECT_EQ(paidTimes, GetParam().paid ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Videos, DiscountVideo,
                         ::testing::Values(VideoCase{"Watched", AdMode::Complete, false, true},
                                           VideoCase{"Skipped", AdMode::Skip, false, false},
                                           VideoCase{"NoVideo", AdMode::None, false, false},
                                           VideoCase{"ScreenGone", AdMode::Complete, true, false}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace dv
