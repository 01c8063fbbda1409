/*
 * Runs the built-in sponsor screen through its provider and checks when a showing counts as
 * completed. The provider is bound to the UI and initialized before the start scene loads, and
 * each showing then appears on the top layer above that scene. Frames move the countdown on;
 * closing early reports false, while closing or collecting after it has run out reports true.
 */
#include <optional>

#include "ScreenFixture.h"
#include "core/GameDataController.h"
#include "platform/ads/SponsorAdProvider.h"
#include "shell/SponsorScreenController.h"

namespace dv::test {
namespace {

class SponsorScreen : public ScreenTest {
protected:
    SponsorScreen() {
        SponsorScreenController::Bind(sponsor, ui);
        sponsor.Initialize();
        game.Parts().gameDataController.GameAlreadyLaunched();
        Load("start");
    }
    // Lets the screen run for that long in frames of a fifth of a second.
    void Watch(double seconds) {
        // The small margin absorbs rounding. Ten additions of 0.2 give slightly less than 2, so
        // without it Watch(2) would run an eleventh frame.
        for (double t = 0; t < seconds - 1e-9; t += 0.2) Frame(0.2);
    }
    bool IsUp() { return ui.TopLayer().Find("SponsorScreen") != nullptr; }

    SponsorAdProvider sponsor;
};

TEST_F(SponsorScreen, ARewardedShowingCountsOnlyWhenClosedAfterItsCountdown) {
    // The three showings run one after another on the same provider, so an outcome left over from
    // an earlier one would show up in the next.
    const std::pair<double, bool> cases[] = {{0, false}, {3, false}, {5.2, true}};
    for (const auto& [watched, completed] : cases) {
        std::optional<bool> reported;
        sponsor.ShowRewarded([&reported](bool done) { reported = done; });
        Frame();
        ASSERT_TRUE(IsUp());
        EXPECT_EQ(ShownTextOf("SponsorCountdown"), "en:SPONSOR_WAIT");
        Watch(watched);
        EXPECT_FALSE(reported.has_value());
        EXPECT_FALSE(ui.Click(Get("StartButton"))) << "nothing below the screen can be pressed";

        ui.Click(Get("SponsorClose"));
        // Checked before the next frame: the result is reported by the click itself, while the
        // screen's removal is looked for after a frame.
        EXPECT_EQ(reported, completed) << "closed after " << watched << " s";
        Frame();
        EXPECT_FALSE(IsUp());
    }
}

TEST_F(SponsorScreen, TheCountdownShowsTheWholeSecondsLeftThenTheReward) {
    sponsor.ShowRewarded([](bool) {});
    Frame(0.2);
    EXPECT_EQ(Get("SponsorCountdown").GetText()->params.at("seconds"), "5");
    Watch(2);
    // 2.2 s have been run by now. Of a five-second wait 2.8 s are left, shown as 3, so a started
    // second counts as a whole one.
    EXPECT_EQ(Get("SponsorCountdown").GetText()->params.at("seconds"), "3");
    EXPECT_EQ(ShownTextOf("SponsorClose/Label"), "en:SPONSOR_SKIP");
    EXPECT_FALSE(Shown("SponsorCollect"));
    Watch(3);
    EXPECT_FALSE(Shown("SponsorCountdown"));
    EXPECT_TRUE(Shown("SponsorCollect")) << "earned: a button collects it";
    EXPECT_EQ(ShownTextOf("SponsorClose/Label"), "en:SPONSOR_CLOSE");
}

TEST_F(SponsorScreen, TheCollectButtonEndsAWatchedShowingAsCompleted) {
    std::optional<bool> reported;
    sponsor.ShowRewarded([&reported](bool done) { reported = done; });
    // The first of these 26 frames also brings the screen up, so no separate Frame is needed
    // before it.
    Watch(5.2);
    ui.Click(Get("SponsorCollect"));
    EXPECT_EQ(reported, true);
    Frame();
    EXPECT_FALSE(IsUp());
}

TEST_F(SponsorScreen, AnInterstitialClosesAtOnceWithoutACountdown) {
    sponsor.ShowInterstitial();
    Frame();
    EXPECT_FALSE(Shown("SponsorCountdown"));
    EXPECT_FALSE(Shown("SponsorCollect"));
    EXPECT_EQ(ShownTextOf("SponsorClose/Label"), "en:SPONSOR_CLOSE");
    ui.Click(Get("SponsorClose"));
    Frame();
    EXPECT_FALSE(IsUp());
    // The next showing gets a fresh screen.
    sponsor.ShowInterstitial();
    Frame();
    EXPECT_TRUE(IsUp());
}

}  // namespace
}  // namespace dv::test
