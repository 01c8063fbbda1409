/*
 * Checks the boost card on the home screen together with the coin price it changes. The state
 * behind both is an end time saved under boostendtime: EndsIn writes it before the game starts,
 * and a finished video sets it during play. The tests then move the clock with Play and read the
 * card through ShowsBoost and the price through Price. Further tests follow a boost across a scene
 * change and a restart, and the last one watches the card's shine.
 */
#include <algorithm>

#include "market/screens/BankShopController.h"
#include "mining/GameLifecycle.h"
#include "mining/screens/BoostModeController.h"
#include "panels/PanelsFixture.h"

namespace dv {
namespace {

class BoostButton : public test::PanelsTest {
protected:
    // Belongs before StartGame, so that the game starts with this end. A negative value gives a
    // boost that is already over.
    void EndsIn(double seconds) {
        tp.prefs.SetString("boostendtime", ToDateTimeText(AddSeconds(tp.clock.Now(), seconds)));
    }
    // Gives the state of one node and checks that the others agree: the timer goes with a running
    // boost, title and description with none. A half-switched card thus fails in every test that
    // asks.
    bool ShowsBoost() {
        const bool running = Shown("BoostEnabled");
        EXPECT_EQ(Shown("BoostTimer"), running);
        EXPECT_NE(Shown("BoostTitle"), running);
        EXPECT_NE(Shown("BoostDesc"), running);
        EXPECT_EQ(Inert("BoostBtn"), running) << "the button offers the video exactly while no boost runs";
        return running;
    }
    // Read from the coin's data instead of a label, so it also works while another screen is
    // shown.
    double Price() { return game->Parts().cryptaData.GetCoinData(2).GetCryptaPrice().upgradedPrice; }
};

struct Remaining {
    double seconds;
    bool running;
    const char* countdown;
};

class BoostButtonAt : public BoostButton, public ::testing::WithParamInterface<Remaining> {};

// The limit lies between the cases: 1 s left shows no boost, 2 s left shows 00:02. With 3661 s
// left the hour is dropped and 61 s remain, shown as 01:01.
TEST_P(BoostButtonAt, ShowsTheBoostFromTwoSecondsLeft) {
    EndsIn(GetParam().seconds);
    StartGame();
    LoadHome();
    EXPECT_EQ(ShowsBoost(), GetParam().running);
    if (GetParam().running) {
        EXPECT_EQ(Label("BoostTimer"), GetParam().countdown);
    }
}

// A fresh install's end lies 10 days back; hours of a far end are not counted.
INSTANTIATE_TEST_SUITE_P(Ends, BoostButtonAt,
                         ::testing::Values(Remaining{-10 * 86400, false, ""}, Remaining{1, false, ""},
                                           Remaining{2, true, "00:02"}, Remaining{300, true, "05:00"},
                                           Remaining{3600 + 61, true, "01:01"}));

TEST_F(BoostButton, AWatchedVideoStartsFiveMinutesOfFourfoldPricesWithACountdown) {
    StartGame();
    LoadHome();
    const double price = Price();
    const std::size_t sounds = audio.effects.size();
    Press("BoostBtn");
    EXPECT_EQ(audio.effects.size(), sounds + 1);
    EXPECT_EQ(ads.RewardedRequests(), 1);
    Play(5);  // the video
    ASSERT_TRUE(ShowsBoost());
    // The five minutes count from the end of the video, not from the press five seconds earlier.
    EXPECT_EQ(Data().GetBoostEndTime(), ToDateTimeText(AddSeconds(tp.clock.Now(), 300)));
    EXPECT_DOUBLE_EQ(Price(), 4 * price);

    struct Step {
        double seconds;
        const char* shown;
    };
    // 299.3, 240.2, 239.9 and 1.1 left.
    for (const Step& step : {Step{0.7, "04:59"}, Step{59.1, "04:00"}, Step{0.3, "03:59"}, Step{238.8, "00:01"}}) {
        Play(step.seconds);
        // Part seconds are cut off, not rounded: 299.3 s left counts as 299, which is 4 minutes
        // and 59 seconds.
        EXPECT_EQ(Label("BoostTimer"), step.shown);
    }
    Play(0.2);
    EXPECT_TRUE(ShowsBoost());  // 0.9 left: the next frame ends it
    Frame();
    EXPECT_FALSE(ShowsBoost());
    EXPECT_DOUBLE_EQ(Price(), price);
    Press("BoostBtn");  // offered again
    EXPECT_EQ(ads.RewardedRequests(), 2);
}

TEST_F(BoostButton, OnTheDesktopTheSponsorScreenClosedAfterItsCountdownStartsTheBoost) {
    // Must be set before StartGame, which picks the ad provider for the game and its screens.
    withSponsorScreen = true;
    StartGame();
    LoadHome();
    Press("BoostBtn");
    Frame();
    ASSERT_TRUE(ui->TopLayer().Find("SponsorScreen"));
    EXPECT_FALSE(ShowsBoost());
    Play(5.2);
    ASSERT_TRUE(ui->Click(Get("SponsorClose")));
    Frame();
    EXPECT_TRUE(ShowsBoost());
    EXPECT_EQ(Label("BoostTimer"), "04:59");  // started 0.2 s into a second, which the saved end drops
}

TEST_F(BoostButton, ASkippedVideoStartsNoBoost) {
    ads.SetMode(AdMode::Skip);
    StartGame();
    LoadHome();
    Press("BoostBtn");
    Play(6);
    EXPECT_FALSE(ShowsBoost());
    // Not even an end in the past is written: the key stays absent.
    EXPECT_FALSE(tp.prefs.Has("boostendtime"));
}

TEST_F(BoostButton, ARunningBoostShowsAgainOnTheNextScreenWithTheTimeLeft) {
    StartGame();
    LoadHome();
    Press("BoostBtn");
    // Five seconds of video, then 100 of the boost's 300. The remaining 200 s read 03:20.
    Play(5 + 100);
    LoadHome();
    EXPECT_TRUE(ShowsBoost());
    EXPECT_EQ(Label("BoostTimer"), "03:20");
}

// The end belongs to the engine: it comes on time while another screen is shown.
TEST_F(BoostButton, ABoostEndsOnTimeWhileTheBankIsShown) {
    StartGame();
    LoadHome();
    const double price = Price();
    Press("BoostBtn");
    Play(5);
    test::SceneDriver::Load(*ui, tp.clock, BankShopController::kSceneName);
    // Goes 100 s past the end of the boost while the home screen is not loaded.
    Play(400);
    EXPECT_DOUBLE_EQ(Price(), price) << "regular prices from the end time on";
    LoadHome();
    EXPECT_FALSE(ShowsBoost());
    EXPECT_DOUBLE_EQ(Price(), price);
}

TEST_F(BoostButton, ARestartDuringABoostKeepsTheFourfoldPricesUntilItsEnd) {
    tp.prefs.SetInt("apply_patch_time", 1);
    EndsIn(120);
    StartGame();
    game->Parts().gameLifecycle.StartUp();
    LoadHome();
    EXPECT_TRUE(ShowsBoost());
    // The regular price was never seen in this run, so it is derived below as a quarter of this
    // one.
    const double boosted = Price();
    Play(121);
    EXPECT_FALSE(ShowsBoost());
    EXPECT_DOUBLE_EQ(Price(), boosted / 4);
}

// The shine every 3 s invites a press; a running boost leaves the card still.
class BoostShine : public BoostButton, public ::testing::WithParamInterface<bool> {};

TEST_P(BoostShine, ShinesOnlyWhileItOffersTheVideo) {
    const bool running = GetParam();
    EndsIn(running ? 300 : -10);
    StartGame();
    LoadHome();
    // The shine comes and goes, so the peak is kept instead of the last value. Forty frames of 0.1
    // s make 4 s, longer than one 3 s period.
    float brightest = 0;
    for (int frame = 0; frame < 40; ++frame) {
        Play(0.1);
        brightest = std::max(brightest, Get(BoostModeController::kShine).Opacity());
    }
    EXPECT_EQ(brightest > 0, !running);
}

INSTANTIATE_TEST_SUITE_P(Boost, BoostShine, ::testing::Bool());

}  // namespace
}  // namespace dv
