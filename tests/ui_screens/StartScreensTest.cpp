/*
 * Follows a launch from the preload screen through the start screen to the main one, and checks
 * the decision made when the player presses start. The screen tests step a test clock and look at
 * the active scene, node scales and the number of live tweens. The decision is tested first as a
 * pure function of tutorial step, time away and whether a tutorial exists, then over a real store.
 * There the last-played time has to be written before start-up, because the time away is measured
 * then.
 */
#include <optional>

#include "ScreenFixture.h"
#include "core/DateTimeText.h"
#include "core/GameDataController.h"
#include "mining/GameLifecycle.h"
#include "platform/Scheduler.h"
#include "platform/ui/UiRuntime.h"
#include "shell/StartSceneController.h"
#include "start/GameStart.h"

namespace dv::test {
namespace {

using StartScreens = ScreenTest;

TEST_F(StartScreens, PreloadStartsTheAdsAndShowsTheStartScreenAfterHalfASecond) {
    Load("preload");
    EXPECT_TRUE(ads.IsInitialized());
    // Stops just short of the half second. The empty frame after it gives a scene change requested
    // too early the chance to show itself.
    Frame(0.45);
    Frame();
    EXPECT_EQ(ui.Scenes().ActiveScene(), "preload");
    Frame(0.05);  // the timer fires; the new screen comes at the next scene change
    Frame();
    EXPECT_EQ(ui.Scenes().ActiveScene(), "start");
}

TEST_F(StartScreens, TheStartButtonTextPulsesAtConstantSpeedWhileTheScreenLives) {
    Load("start");
    const Node& text = Get("StartButton/Text");
    // Elapsed since the pulse began -> scale: up over 0.25 s, down over 0.25 s, again.
    const std::pair<double, float> expected[] = {{0.125, 1.05f}, {0.25, 1.1f},   {0.375, 1.05f},
                                                 {0.5, 1.0f},    {0.625, 1.05f}, {0.75, 1.1f}};
    double elapsed = 0;
    for (const auto& [at, scale] : expected) {
        // The table holds times since the pulse began, so each frame advances by the difference to
        // the row before, here 0.125 s every time.
        Frame(at - elapsed);
        elapsed = at;
        EXPECT_NEAR(text.Scale().x, scale, 1e-4) << "after " << at << " s";
    }
    // The popup has to be dismissed before the start button can be used. Tests that call
    // GameAlreadyLaunched before loading press the button straight away.
    ui.Click(Get("TranslatePopup/DoneButton"));
    ui.Click(Get("StartButton"));
    // Read with no frame in between, so the click itself must have ended the endless pulse and the
    // coins' tweens.
    EXPECT_EQ(ui.GetTweens().Count(), 0u);
}

TEST_F(StartScreens, TheCoinsTurnOneAfterAnotherAndStopTurningWithTheirNodes) {
    Load("start");
    // One full kTurnSeconds brings the first coin to its narrowest, while the last is still
    // waiting at full width.
    Frame(StartSceneController::kTurnSeconds);
    // The first coin is edge-on, the last one has not begun; none changes its height.
    EXPECT_NEAR(Get("Coins/Coin_ltc").Scale().x, StartSceneController::kTurnNarrowest, 1e-4);
    EXPECT_FLOAT_EQ(Get("Coins/Coin_xrp").Scale().x, 1);
    for (const char* code : {"ltc", "xmr", "btc", "dash", "xrp"})
        EXPECT_FLOAT_EQ(Get(std::string("Coins/Coin_") + code).Scale().y, 1) << code;
    const std::size_t withCoins = ui.GetTweens().Count();
    Get("Coins").Destroy();
    Frame();  // the coins are freed
    Frame();  // and their tweens find them gone
    // One tween per coin, the waiting ones included. The difference is checked and not zero,
    // because the button's pulse goes on running.
    EXPECT_EQ(ui.GetTweens().Count(), withCoins - 5);
}

// One row of the table: the stored step and the time away go in, and whether the run is reset and
// which step is stored afterwards come out. The name becomes part of the test's name, so it may
// hold only letters and digits.
struct StartGameCase {
    const char* what;
    int tutorialDialogId;
    double secondsAway;
    bool resets;
    int tutorialAfter;
};

class StartDecisionTable : public ::testing::TestWithParam<StartGameCase> {};

// The rule as it stands once the game has a tutorial to show.
TEST_P(StartDecisionTable, DecidesTheResetAndTheTutorialStep) {
    const StartGameCase& c = GetParam();
    const StartDecision decision = GameStart::Decide(c.tutorialDialogId, c.secondsAway, true);
    EXPECT_EQ(decision.resetsRun, c.resets);
    EXPECT_EQ(decision.tutorialDialogId, c.tutorialAfter);
}

// Steps from 1 to 9999998 count as unfinished and reset the run. Step 5 after 60 s goes back to 1,
// while after 61 s it becomes 9999999, so the minute itself still counts as soon. Zero and below
// do not reset, yet the time rule still reaches zero: 0 after 120 s also becomes 9999999.
INSTANTIATE_TEST_SUITE_P(Cases, StartDecisionTable,
                         ::testing::Values(StartGameCase{"FirstLaunch", 1, 0, true, 1},
                                           StartGameCase{"UnfinishedBackWithinAMinute", 5, 30, true, 1},
                                           StartGameCase{"UnfinishedBackAfterExactlyAMinute", 5, 60, true, 1},
                                           StartGameCase{"UnfinishedBackLater", 5, 61, true, 9999999},
                                           StartGameCase{"LastStepUnfinished", 9999998, 30, true, 1},
                                           StartGameCase{"FinishedBackSoon", 9999999, 30, false, 9999999},
                                           StartGameCase{"FinishedBackAfterAWeek", 9999999, 7 * 86400, false, 9999999},
                                           StartGameCase{"ZeroIsNotUnfinished", 0, 30, false, 0},
                                           StartGameCase{"NegativeIsNotUnfinished", -3, 30, false, -3},
                                           StartGameCase{"ZeroBackLaterIsSkipped", 0, 120, false, 9999999}),
                         [](const auto& test) { return std::string(test.param.what); });

TEST(StartDecision, WithoutATutorialToShowNoStartResetsAndEveryRunCountsAsPastIt) {
    // All twenty pairs must agree, among them step 5 after 27 s, which would reset the run if the
    // last argument were true.
    for (const int step : {1, 5, 9999998, 9999999, 0}) {
        for (const double away : {0.0, 27.0, 61.0, 86400.0}) {
            SCOPED_TRACE(testing::Message() << "step " << step << ", away " << away);
            const StartDecision decision = GameStart::Decide(step, away, false);
            EXPECT_FALSE(decision.resetsRun);
            EXPECT_EQ(decision.tutorialDialogId, GameStart::kTutorialSkipped);
        }
    }
}

// The operation over a real store: the time away is the one before this run's first save.
TEST(StartDecision, AnUnfinishedTutorialResetsTheRunAndTheTimeAwayIsTakenAtStartUp) {
    struct Case {
        const char* what;
        std::optional<double> secondsAway;  // absent: no last-played time stored
        int tutorialAfter;
    };
    for (const Case& c : {Case{"back soon", 30, 1}, Case{"back later", 61, 9999999}, Case{"never played", {}, 1}}) {
        SCOPED_TRACE(c.what);
        TestPlatform tp;
        Game game{tp.Parts()};
        game.Parts().gameDataController.SetTutorialDialogId(5);
        game.Parts().gameDataController.UpdatePlayerMoneyBy(500);
        // The text is written before StartUp, which reads it. Left out for the case with no value,
        // which then behaves like zero seconds away and restarts the tutorial at 1.
        if (c.secondsAway) tp.prefs.SetString("lastplayedtime", ToDateTimeText(AddSeconds(TestNow(), -*c.secondsAway)));
        game.Parts().gameLifecycle.StartUp();
        tp.scheduler.RunTimers();  // the engine's first save marks this run as played
        GameStart start{game.Parts().gameDataController, game.Parts().cryptaData, game.Parts().gameLifecycle, true};

        const StartDecision decision = start.StartGame();

        EXPECT_TRUE(decision.resetsRun);
        // The 500 paid in above is gone, which shows that the reset really ran and was not merely
        // decided.
        EXPECT_EQ(game.Parts().gameDataController.GetPlayerMoney(), 0);
        EXPECT_EQ(game.Parts().gameDataController.GetTutorialDialogId(), c.tutorialAfter);
    }
}

// A run past the tutorial, left and started again half a minute later, is kept.
TEST_F(StartScreens, PressingStartKeepsTheRunAndLoadsTheMainScreen) {
    GameDataController& data = game.Parts().gameDataController;
    data.SetTutorialDialogId(GameStart::kTutorialSkipped);
    // Set before Load, because the fixture's Load runs the start-up that measures the time away.
    tp.prefs.SetString("lastplayedtime", ToDateTimeText(AddSeconds(TestNow(), -27)));
    data.UpdatePlayerMoneyBy(500);
    data.GameAlreadyLaunched();
    Load("start");
    // Drops whatever was recorded while loading, so the list below holds the sound of the press
    // alone.
    audio.effects.clear();

    ui.Click(Get("StartButton"));
    Frame();

    EXPECT_EQ(data.GetPlayerMoney(), 500);
    EXPECT_EQ(data.GetTutorialDialogId(), GameStart::kTutorialSkipped);
    EXPECT_EQ(audio.effects, std::vector<std::string>{"Audio/btn_click_success"});
    EXPECT_EQ(ui.Scenes().ActiveScene(), "home");
}

TEST(StartDecision, AnUnreadableLastPlayedTimeCountsAsNow) {
    TestPlatform tp;
    Game game{tp.Parts()};
    game.Parts().gameDataController.SetTutorialDialogId(4);
    tp.prefs.SetString("lastplayedtime", "yesterday-ish");
    game.Parts().gameLifecycle.StartUp();
    EXPECT_EQ(game.Parts().gameLifecycle.GetSecondsAwayAtStart(), 0);
    GameStart start{game.Parts().gameDataController, game.Parts().cryptaData, game.Parts().gameLifecycle, true};
    // Zero seconds away is within the minute, so unfinished step 4 goes back to 1 and is not
    // skipped.
    EXPECT_EQ(start.StartGame().tutorialDialogId, 1);
}

}  // namespace
}  // namespace dv::test
