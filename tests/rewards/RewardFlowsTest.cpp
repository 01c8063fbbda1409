/*
 * Follows the rewards paid after a video, the free gift and the gift that falls on the main
 * screen, each through the advertising controller of a whole game. The store, clock, scheduler and
 * provider belong to the fixture, so they carry on when a restart replaces the game. Tests prepare
 * holdings, rolls or stored times, let time pass or report a video, and compare the player's data
 * with the rows shown. The store can be closed to check that a refused reward leaves no trace.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/DateTimeText.h"
#include "core/GameDataController.h"
#include "game/Game.h"
#include "market/CryptaData.h"
#include "mining/GameLifecycle.h"
#include "platform/ManualTime.h"
#include "platform/ads/ScriptedAdProvider.h"
#include "rewards/AdvController.h"
#include "support/FillingStore.h"
#include "support/ScriptedRandom.h"
#include "support/TestPlatform.h"
#include "tutorial/Tutorial.h"

namespace dv {
namespace {

using Kind = RewardRow::Kind;

struct RecordingPopup : RewardPopupView {
    std::vector<std::vector<RewardRow>> shown;
    void ShowRewards(const AdvReward& reward) override { shown.push_back(reward.value); }
};

struct RecordingGift : DroppingGiftView {
    std::vector<double> drops;  // game time of each drop
    // Has to be set before the first drop, since the drop reads the time through it.
    const Clock* clock = nullptr;
    void DropGift() override { drops.push_back(clock->GameTime()); }
};

// The reward rules over a save that can fill up, scripted draws and scripted videos. The
// player's item mines coins 2 and 3, so the coin reward pays coin 3.
class Rewards : public ::testing::Test {
protected:
    void SetUp() override { Restart(); }
    // Stands for closing and reopening the game: the save and the clock stay, while the game and
    // the popups recorded so far are cleared.
    void Restart() {
        popup = {};
        // Ends the old game before the next one is built on the same store and scheduler.
        game.reset();
        game = std::make_unique<Game>(Platform{prefs, clock, random, scheduler, device, localization, nullptr, &ads});
        game->Parts().gameLifecycle.StartUp();
        ads.Initialize();
        Adv().Start();
        Adv().SetRewardPopup(&popup);
    }
    AdvController& Adv() { return game->Parts().advController; }
    GameDataController& Data() { return game->Parts().gameDataController; }
    double Held(int coinId) { return game->Parts().cryptaData.GetCoinData(coinId).GetAmount(); }
    void Run(double seconds) { AdvanceThroughDueTimes(clock, scheduler, seconds); }
    void Watch() { Run(ScriptedAdProvider::kWatchSeconds + 1); }
    // Money can only be changed by a difference, so the current amount is taken off first. The
    // crystals below work the same way.
    void SetMoney(double money) { Data().UpdatePlayerMoneyBy(money - Data().GetPlayerMoney()); }
    void SetCrystals(double crystals) {
        Data().UpdatePlayerActiveCrystalsBy(crystals - Data().GetPlayerActiveCrystals());
    }

    test::FillingStore prefs;
    ManualClock clock{test::TestNow()};
    test::ScriptedRandom random;
    Scheduler scheduler{clock};
    test::TestDevice device;
    KeyLocalization localization;
    ScriptedAdProvider ads{scheduler, AdMode::Complete};
    RecordingPopup popup;
    // Last of the members, so it is destroyed before everything its platform refers to.
    std::unique_ptr<Game> game;
};

struct Branch {
    const char* name;
    // Rolls 0 to 34 pay energy, 35 to 69 money and 70 to 99 a coin; the cases use the first and
    // last roll of each range.
    int roll;
    double money;
    double crystals;
    double coinTaps;  // playerMining of the coin paid
    RewardRow row;
};

class RandomReward : public Rewards, public ::testing::WithParamInterface<Branch> {};

TEST_P(RandomReward, PaysItsBranchWithItsFloorAndListsIt) {
    const Branch& b = GetParam();
    SetMoney(b.money);
    SetCrystals(b.crystals);
    game->Parts().cryptaData.GetCoinData(3).UpdatePlayerMining(b.coinTaps);
    random.ints = {b.roll};
    const AdvReward reward = Adv().ShowRewardPopupRandomReward(true);
    ASSERT_EQ(reward.outcome, ActionOutcome::Done);
    ASSERT_EQ(reward.value.size(), 1u);
    EXPECT_EQ(reward.value[0].kind, b.row.kind);
    EXPECT_EQ(reward.value[0].coinId, b.row.coinId);
    EXPECT_DOUBLE_EQ(reward.value[0].amount, b.row.amount);
    // Only the holding of the kind that was drawn may grow. The other amounts become 0, so the
    // checks below also catch a reward paid twice over.
    const double money = b.row.kind == Kind::Money ? b.row.amount : 0;
    const double crystals = b.row.kind == Kind::Energy ? b.row.amount : 0;
    EXPECT_DOUBLE_EQ(Data().GetPlayerMoney(), b.money + money);
    EXPECT_DOUBLE_EQ(Data().GetPlayerActiveCrystals(), b.crystals + crystals);
    EXPECT_DOUBLE_EQ(Held(3), b.row.kind == Kind::Coin ? b.row.amount : 0);
    EXPECT_EQ(popup.shown, (std::vector<std::vector<RewardRow>>{reward.value}));
}

// Money is a hundredth of what is held, 500000 of 50 million, and 200000 for a player with
// nothing. Energy is no plain maximum: 999 crystals give the fixed 10.1, yet 1005 give 10.05,
// which is less. A coin pays 100 taps, so 6 gives 600, while 4.9 would give 490 and is raised to
// 500.
INSTANTIATE_TEST_SUITE_P(Branches, RandomReward,
                         ::testing::Values(Branch{"MoneyAtNothing", 35, 0, 0, 1, {Kind::Money, 200000, 0, {}}},
                                           Branch{
                                               "MoneyAtFiftyMillion", 69, 50000000, 0, 1, {Kind::Money, 500000, 0, {}}},
                                           Branch{"EnergyBelowTheTest", 0, 0, 999, 1, {Kind::Energy, 10.1, 0, {}}},
                                           Branch{"EnergyAboveTheTest", 34, 0, 1005, 1, {Kind::Energy, 10.05, 0, {}}},
                                           Branch{"CoinBelowFiveTaps", 70, 0, 0, 4.9, {Kind::Coin, 500, 3, {}}},
                                           Branch{"CoinAboveFiveTaps", 99, 0, 0, 6, {Kind::Coin, 600, 3, {}}}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(Rewards, TheOffersNameAShareOfWhatIsHeldWithAFloor) {
    struct Case {
        double held;
        double money;
        double energy;
    };
    // The money offer is a tenth of the holding but at least 250000, and the energy offer a
    // hundredth. For 999 those shares would be 99.9 and 9.99, so both floors apply.
    for (const Case& c : {Case{0, 250000, 10.1}, Case{999, 250000, 10.1}, Case{5000000, 500000, 50000}}) {
        SCOPED_TRACE(c.held);
        SetMoney(c.held);
        SetCrystals(c.held);
        EXPECT_DOUBLE_EQ(Adv().MoneyOfferAmount(), c.money);
        EXPECT_DOUBLE_EQ(Adv().EnergyOfferAmount(), c.energy);
    }
}

TEST_F(Rewards, EachVideoPaysTheAmountStoredLast) {
    AdvRequester requester;
    Adv().PlayFreeMoneyAdv(1000, requester);
    // Replaces the stored 1000 before either video has reported, so both pay 3000. The energy
    // amount is kept apart from it and stays 12.
    Adv().PlayFreeMoneyAdv(3000, requester);
    Adv().PlayFreeEnergyAdv(12, requester);
    Watch();
    EXPECT_DOUBLE_EQ(Data().GetPlayerMoney(), 2 * 3000);
    EXPECT_DOUBLE_EQ(Data().GetPlayerActiveCrystals(), 12);
    EXPECT_EQ(popup.shown.size(), 3u);
}

// Every video of this Part: a skipped one or none at all pays and shows nothing.
class UnwatchedVideo : public Rewards, public ::testing::WithParamInterface<AdMode> {};

TEST_P(UnwatchedVideo, PaysNothing) {
    ads.SetMode(GetParam());
    AdvRequester requester;
    Adv().PlayFreeMoneyAdv(1000, requester);
    Adv().PlayFreeEnergyAdv(12, requester);
    Adv().PlayRandomGiftAdv(requester);
    Adv().PlayDroppingGiftAdv(requester);
    // Time runs past the watch so that any late report would already have paid.
    Watch();
    EXPECT_DOUBLE_EQ(Data().GetPlayerMoney(), 0);
    EXPECT_DOUBLE_EQ(Data().GetPlayerActiveCrystals(), 0);
    EXPECT_DOUBLE_EQ(Held(3), 0);
    EXPECT_TRUE(popup.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(Videos, UnwatchedVideo, ::testing::Values(AdMode::Skip, AdMode::None));

// The disk is full: every branch and the free gift are refused whole.
class RefusedReward : public Rewards, public ::testing::WithParamInterface<int> {};

TEST_P(RefusedReward, PaysNothingAnywhere) {
    // Without a stored time the free gift is due, so only the store can be the reason for its
    // refusal.
    prefs.Delete("freegiftlastrequesttime");
    const auto before = prefs.All();
    prefs.full = true;
    // One roll for each of the two calls, so both go through the same branch.
    random.ints = {GetParam(), GetParam()};
    EXPECT_EQ(Adv().ShowRewardPopupRandomReward(true).outcome, ActionOutcome::NotSaved);
    EXPECT_EQ(Adv().GiveFreeGift().outcome, ActionOutcome::NotSaved);
    prefs.full = false;
    // Comparing the whole store also catches a reward that was written in part.
    EXPECT_EQ(prefs.All(), before);
    EXPECT_DOUBLE_EQ(Held(3), 0);
    EXPECT_TRUE(popup.shown.empty());
    // A refused gift must not start the twelve hours, or the player would wait for nothing.
    EXPECT_TRUE(Adv().IsFreeGiftDue());
}

// One roll from each branch: energy, money and coin.
INSTANTIATE_TEST_SUITE_P(Branches, RefusedReward, ::testing::Values(0, 50, 90));

TEST_F(Rewards, TheFreeGiftComesOnceEveryTwelveHoursAlsoAcrossARestart) {
    prefs.Delete("freegiftlastrequesttime");
    ASSERT_TRUE(Adv().IsFreeGiftDue());  // none taken yet
    EXPECT_EQ(Adv().GiveFreeGift().outcome, ActionOutcome::Done);
    // The second request comes at the same moment and finds the wait already running, so only one
    // popup is shown.
    EXPECT_EQ(Adv().GiveFreeGift().outcome, ActionOutcome::Unavailable);
    EXPECT_EQ(popup.shown.size(), 1u);
    struct Step {
        double after;  // seconds since the gift
        bool restart;
        bool due;
        const char* countdown;
    };
    double since = 0;
    // Twelve hours are 43200 seconds, and the text runs one second ahead: it starts at 11:59:59
    // and already reads 00:00:00 at 43199, when the gift is not yet due.
    for (const Step& step : {Step{0, false, false, "11:59:59"}, Step{1, false, false, "11:59:58"},
                             Step{43199, true, false, "00:00:00"}, Step{43200, true, true, "00:00:00"}}) {
        SCOPED_TRACE(step.after);
        // The steps count from the gift, so the clock moves only by the difference from the step
        // before.
        clock.Advance(step.after - since);
        since = step.after;
        // Restarting after the time has passed means the wait must be worked out from the stored
        // time.
        if (step.restart) Restart();
        EXPECT_EQ(Adv().IsFreeGiftDue(), step.due);
        EXPECT_EQ(Adv().FreeGiftCountdownText(), step.countdown);
    }
    EXPECT_EQ(Adv().GiveFreeGift().outcome, ActionOutcome::Done);
}

// The falling gift, as the main screen registers it.
class GiftDrop : public Rewards {
protected:
    // The clock is set first and the view attached before the check, because an overdue gift falls
    // at once.
    void OnHome() {
        gift.clock = &clock;
        Adv().SetDroppingGift(&gift);
        Adv().CheckGiftDroppingTime();
    }
    void LeaveHome() {
        // The schedule stops before the view is taken away, so no drop is left waiting for a view
        // that is gone.
        Adv().StopDropGift();
        Adv().SetDroppingGift(nullptr);
    }
    void LastDropAgo(double seconds) {
        // Written straight into the store; the check made on arriving at the main screen reads it.
        prefs.SetString("gift_dropping_time", ToDateTimeText(AddSeconds(clock.Now(), -seconds)));
    }
    RecordingGift gift;
};

TEST_F(GiftDrop, FallsFromTheStoredTimeOfTheLastDrop) {
    struct Case {
        const char* name;
        double lastDropAgo;         // below 0: none stored
        std::vector<double> drops;  // seconds after arriving on the main screen, within 130 s
    };
    // With a drop every 60 seconds, one 45 seconds ago leaves 15 to wait, then 75. After two hours
    // a single gift falls at once, not one for each missed minute. With no stored time nothing
    // falls at all.
    for (const Case& c : {Case{"NoneStored", -1, {}}, Case{"FortyFiveSecondsAgo", 45, {15, 75}},
                          Case{"TwoHoursAgo", 2 * 3600 + 30, {0, 60, 120}}}) {
        SCOPED_TRACE(c.name);
        prefs.Delete("gift_dropping_time");
        if (c.lastDropAgo >= 0) LastDropAgo(c.lastDropAgo);
        gift.drops.clear();
        // The clock is not reset between the cases, so drops are measured from the arrival.
        const double arrived = clock.GameTime();
        OnHome();
        Run(130);
        LeaveHome();
        std::vector<double> drops;
        for (double at : gift.drops) drops.push_back(at - arrived);
        EXPECT_EQ(drops, c.drops);
    }
}

TEST_F(GiftDrop, FallsOnlyOnTheMainScreenAndGoesOnAfterARestart) {
    LastDropAgo(0);
    Run(120);  // elsewhere
    EXPECT_TRUE(gift.drops.empty());
    OnHome();  // two intervals overdue: one drop at once
    Run(30);
    LeaveHome();
    Restart();
    Run(20);
    OnHome();  // 50 s after the last drop
    // Ten seconds of the minute are left, and 11 carry the clock past the drop.
    Run(11);
    EXPECT_EQ(gift.drops.size(), 2u);
    // The minute counts from the last drop itself, so leaving the screen and restarting neither
    // shorten nor lengthen it.
    EXPECT_DOUBLE_EQ(gift.drops[1] - gift.drops[0], 60);
}

// A stored interval below a second would drop a gift every frame.
TEST_F(GiftDrop, AnUnusableStoredIntervalReadsAsAMinute) {
    for (int interval : {0, -5}) {
        SCOPED_TRACE(interval);
        // Set past the controller, so the check meets a value the game did not write itself.
        prefs.SetInt("drop_gift_repeat_interval", interval);
        LastDropAgo(0);
        gift.drops.clear();
        OnHome();
        // 61 seconds hold exactly one drop at an interval of a minute; a shorter one would give
        // more.
        Run(61);
        LeaveHome();
        EXPECT_EQ(gift.drops.size(), 1u);
    }
}

TEST_F(GiftDrop, TheTutorialRestartsTheScheduleFromNow) {
    // Left alone, the next gift would fall 5 seconds after arriving.
    LastDropAgo(55);
    OnHome();
    game->Parts().tutorial.EnableGiftDrop();
    // The old schedule would have dropped its gift by now, so an empty list shows that the
    // tutorial replaced it.
    Run(59);
    EXPECT_TRUE(gift.drops.empty());
    // The 60th second since the tutorial's call brings the first gift.
    Run(1);
    EXPECT_EQ(gift.drops.size(), 1u);
}

}  // namespace
}  // namespace dv
