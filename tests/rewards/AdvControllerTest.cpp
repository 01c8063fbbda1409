/*
 * Plays the doubling video and the boost video through the advertising controller and checks what
 * each one pays. The fixture writes a save with an hour away before the game is built, so there
 * are offline earnings to double. A play call only asks for the video; the coins, the popup and
 * the boost follow when the clock and the scheduler are moved past the watch time and the report
 * arrives. The parameterised test takes the ways in which no reward may follow.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/DateTimeText.h"
#include "core/GameDataController.h"
#include "core/JsonHelper.h"
#include "game/Game.h"
#include "market/CryptaData.h"
#include "mining/BoostMode.h"
#include "mining/MiningEngineController.h"
#include "platform/ManualTime.h"
#include "platform/ads/ScriptedAdProvider.h"
#include "rewards/AdvController.h"
#include "support/TestPlatform.h"

namespace dv {
namespace {

// Item 1 weighs coin 2 at 50 and coin 3 at 3 and a worker pass mines 1.3 of either; an hour
// away at the first lab level is 1200 passes.
constexpr double kHourCoin2 = 12 * 50 * 1.3;
// The weights are hundredths, so 1200 passes shrink to a factor of 12: 12 times 50 times 1.3 is
// 780 of coin 2, and 12 times 3 times 1.3 is 46.8 of coin 3.
constexpr double kHourCoin3 = 12 * 3 * 1.3;

struct RecordingPopup : RewardPopupView {
    std::vector<std::vector<RewardRow>> shown;
    void ShowRewards(const AdvReward& reward) override { shown.push_back(reward.value); }
};

struct RecordingBoostButton : BoostButtonView {
    int starts = 0;
    void ShowBoostStarted() override { ++starts; }
};

// The rules over scripted videos, with one worker and an hour away pending.
class Adv : public ::testing::Test {
protected:
    // Called by each test rather than by SetUp, because the provider and its mode differ. The save
    // has to be written before the game is built, and null videos stand for a build without
    // advertising.
    void StartGame(AdProvider* videos) {
        tp.prefs.SetString("workerminingdatalist", JsonHelper::ToJson(std::vector<double>{0}));
        tp.prefs.SetString("itemselectedbyworkerslist", JsonHelper::ToJson(std::vector<int>{1, 1}));
        tp.prefs.SetString("lastplayedtime", ToDateTimeText(AddSeconds(tp.clock.Now(), -3600)));
        game = std::make_unique<Game>(tp.Parts(nullptr, videos));
        ads.Initialize();
        Rules().SetRewardPopup(&popup);
        Rules().SetBoostButton(&button);
        // Leaves the earnings pending for the test to collect. A failed ASSERT here ends only this
        // helper, not the test that called it.
        ASSERT_TRUE(Earnings().CalculateOfflineMining());
    }
    AdvController& Rules() { return game->Parts().advController; }
    OfflineMining& Earnings() { return game->Parts().miningEngineController.GetOfflineMining(); }
    double Held(int coinId) { return game->Parts().cryptaData.GetCoinData(coinId).GetAmount(); }
    // Past the simulated watch, where every scripted video has reported.
    void Watch() { AdvanceThroughDueTimes(tp.clock, tp.scheduler, ScriptedAdProvider::kWatchSeconds + 1); }
    bool Boosted() { return game->Parts().boostMode.IsBoostRunning(); }

    test::TestPlatform tp;
    ScriptedAdProvider ads{tp.scheduler, AdMode::Complete};
    RecordingPopup popup;
    RecordingBoostButton button;
    // Destroyed before the provider, the views and the platform above it, all of which it was
    // given.
    std::unique_ptr<Game> game;
};

TEST_F(Adv, AWatchedDoublingVideoPaysTwiceTheEarningsOnceAndListsThem) {
    StartGame(&ads);
    AdvRequester requester;
    // The earnings are only listed for the video at this point; nothing is paid until it has been
    // watched.
    Rules().PlayDoubleMiningAdv(Earnings().GetOfflineMinedCryptaList(), requester);
    Watch();
    // Twice the hour's earnings: 1560 of coin 2, and 93.6 of coin 3 below.
    EXPECT_DOUBLE_EQ(Held(2), 2 * kHourCoin2);
    EXPECT_DOUBLE_EQ(Held(3), 2 * kHourCoin3);
    EXPECT_TRUE(game->Parts().gameDataController.IsOfflineMiningCollected());
    ASSERT_EQ(popup.shown.size(), 1u);
    using Kind = RewardRow::Kind;
    EXPECT_EQ(popup.shown[0],
              (std::vector<RewardRow>{{Kind::Coin, 2 * kHourCoin2, 2, {}}, {Kind::Coin, 2 * kHourCoin3, 3, {}}}));

    // A second report for the same earnings: they are gone from the list.
    const AdvReward again = Rules().ShowRewardPopupDoubleMining(true);
    EXPECT_EQ(again.outcome, ActionOutcome::Unavailable);
    EXPECT_DOUBLE_EQ(Held(2), 2 * kHourCoin2);
    EXPECT_EQ(popup.shown.size(), 1u);
}

TEST_F(Adv, AWatchedBoostVideoStartsTheBoostAndTellsTheButton) {
    StartGame(&ads);
    AdvRequester requester;
    Rules().PlayBoostModeAdv(requester);
    // Asking for the video must not start the boost; that waits for the report.
    EXPECT_FALSE(Boosted());
    Watch();
    EXPECT_TRUE(Boosted());
    EXPECT_EQ(button.starts, 1);
}

// Nothing paid, nothing shown, the earnings still pending, no boost.
struct Unpaid {
    const char* why;
    AdMode mode;
    bool withProvider;
    // The screen that asked is destroyed between the request and the report.
    bool requesterGone;
};

class AdvUnpaid : public Adv, public ::testing::WithParamInterface<Unpaid> {};

TEST_P(AdvUnpaid, PaysNothing) {
    ads.SetMode(GetParam().mode);
    StartGame(GetParam().withProvider ? &ads : nullptr);
    // An optional lets the test destroy the requester while both videos are still under way.
    auto requester = std::make_optional<AdvRequester>();
    Rules().PlayDoubleMiningAdv(Earnings().GetOfflineMinedCryptaList(), *requester);
    Rules().PlayBoostModeAdv(*requester);
    if (GetParam().requesterGone) requester.reset();
    // The full watch time passes even when no video is expected, so a report that wrongly paid
    // would have arrived before the checks.
    Watch();
    EXPECT_DOUBLE_EQ(Held(2), 0);
    EXPECT_FALSE(game->Parts().gameDataController.IsOfflineMiningCollected());
    EXPECT_TRUE(popup.shown.empty());
    EXPECT_FALSE(Boosted());
    EXPECT_EQ(button.starts, 0);
}

INSTANTIATE_TEST_SUITE_P(Videos, AdvUnpaid,
                         ::testing::Values(Unpaid{"Skipped", AdMode::Skip, true, false},
                                           Unpaid{"NoVideo", AdMode::None, true, false},
                                           Unpaid{"NoAdvertisingPackage", AdMode::Complete, false, false},
                                           Unpaid{"ScreenGone", AdMode::Complete, true, true}),
                         [](const auto& test) { return std::string(test.param.why); });

TEST_F(Adv, ASkippedReportSaysSoAndPaysNothing) {
    StartGame(&ads);
    AdvRequester requester;
    Rules().PlayDoubleMiningAdv(Earnings().GetOfflineMinedCryptaList(), requester);
    // The reports are made directly with false, without waiting for the scripted video, so the
    // returned outcome can be read.
    EXPECT_EQ(Rules().ShowRewardPopupDoubleMining(false).outcome, ActionOutcome::NotWatched);
    EXPECT_EQ(Rules().EnableBoostMode(false).outcome, ActionOutcome::NotWatched);
    EXPECT_DOUBLE_EQ(Held(2), 0);
    EXPECT_FALSE(Boosted());
}

}  // namespace
}  // namespace dv
