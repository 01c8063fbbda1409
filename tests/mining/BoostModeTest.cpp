/*
 * Checks the boost from its on-screen countdown to its effect on prices. BoostCountdown is driven
 * by hand with frame times, while BoostMode works from a stored end time and the clock, so those
 * tests move the clock instead.
 */
#include <chrono>

#include "core/DateTimeText.h"
#include "core/GamePatchController.h"
#include "mining/BoostCountdown.h"
#include "mining/BoostMode.h"
#include "mining/EngineFixture.h"

namespace dv {
namespace {

TEST(BoostCountdown, ShowsWholeMinutesAndSecondsLeft) {
    struct Case {
        float timeLeft;
        const char* text;
    };
    // Fractions are dropped: 299.3 counts as 299 = 4 * 60 + 59. Below zero the text stays at
    // 00:00.
    for (const Case& c : {Case{299.3f, "04:59"}, Case{240.2f, "04:00"}, Case{239.9f, "03:59"}, Case{59.5f, "00:59"},
                          Case{1.0f, "00:01"}, Case{-0.4f, "00:00"}})
        EXPECT_EQ(BoostCountdown::CountdownText(c.timeLeft), c.text) << c.timeLeft;
}

TEST(BoostCountdown, RunsDownFrameByFrameAndEndsAtOneSecondOrLess) {
    BoostCountdown countdown;
    countdown.Show(2.5f);
    EXPECT_TRUE(countdown.Tick(1));
    EXPECT_EQ(countdown.DrawCountdown(), "00:01");
    // The answers follow the time left before each step: 2.5 and 1.5 go on, 0.5 ends it, and so
    // does exactly 1.
    EXPECT_TRUE(countdown.Tick(1));
    EXPECT_FALSE(countdown.Tick(1));
    countdown.Show(1);
    EXPECT_FALSE(countdown.Tick(0.016f));
}

TEST(BoostRemainingTime, CountsOnlyTheMinutesAndSecondsOfTheSpan) {
    const DateTime now = test::TestNow();
    struct Case {
        double endInSeconds;
        int remaining;
    };
    // Hours and days are left out: 3723 s is 1 h 2 min 3 s and counts as 123, and ten whole days
    // count as 0. A past end gives a negative number.
    for (const Case& c : {Case{299.3, 299}, Case{1, 1}, Case{3723, 123}, Case{-90, -90}, Case{-10 * 86400.0, 0}})
        EXPECT_EQ(BoostMode::RemainingTime(now, AddSeconds(now, c.endInSeconds)), c.remaining) << c.endInSeconds;
}

using Boost = test::EngineFixture;

TEST_F(Boost, StartStoresTheEndToTheSecondAndQuadruplesTheBasePrices) {
    Start();
    BoostMode& boost = game->Parts().boostMode;
    EXPECT_FALSE(boost.IsBoostRunning());  // a fresh install ended its boost ten days ago
    // The extra 700 ms are lost when the end is stored to the second, so 299.3 s remain of the
    // five minutes, read as 299.
    tp.clock.SetNow(test::TestNow() + std::chrono::hours{2} + std::chrono::milliseconds{700});
    boost.StartBoostMode();
    EXPECT_EQ(Data().GetBoostEndTime(), "03/12/2024 12:05:00");
    EXPECT_EQ(boost.GetRemainingBoostTime(), 299);
    EXPECT_TRUE(boost.IsBoostRunning());
    EXPECT_DOUBLE_EQ(Coin(2).GetCryptaPrice().upgradedPrice, 400);
    // The base price changes at once, the selling price with the pass that this runs.
    Run(0);
    EXPECT_DOUBLE_EQ(Coin(2).GetCryptaPrice().newPrice, 400);

    tp.clock.SetNow(AddSeconds(tp.clock.Now(), 298.3));  // one second left: shown as no boost
    EXPECT_EQ(boost.GetRemainingBoostTime(), 1);
    EXPECT_FALSE(boost.IsBoostRunning());
    boost.StopBoostMode();
    EXPECT_DOUBLE_EQ(Coin(2).GetCryptaPrice().upgradedPrice, 100);
}

TEST_F(Boost, TheTimePatchLeavesNoBoostRunning) {
    Start();
    GamePatchController{game->Parts().gameDataController, game->Parts().clock}.ApplyTimePatch();
    EXPECT_EQ(game->Parts().boostMode.GetRemainingBoostTime(), 0);
}

}  // namespace
}  // namespace dv
