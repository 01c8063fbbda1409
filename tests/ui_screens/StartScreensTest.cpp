#include <optional>

#include "ScreenFixture.h"
#include "core/DateTimeText.h"
#include "core/GameDataController.h"
#include "platform/ui/UiRuntime.h"
#include "ui/screens/StartSceneController.h"

namespace dv::test {
namespace {

using StartScreens = ScreenTest;

TEST_F(StartScreens, PreloadStartsTheAdsAndShowsTheStartScreenAfterHalfASecond) {
    Load("preload");
    EXPECT_TRUE(ads.IsInitialized());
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
    const std::pair<double, float> expected[] = {{0.125, 1.05f}, {0.25, 1.1f}, {0.375, 1.05f},
                                                 {0.5, 1.0f},    {0.625, 1.05f}, {0.75, 1.1f}};
    double elapsed = 0;
    for (const auto& [at, scale] : expected) {
        Frame(at - elapsed);
        elapsed = at;
        EXPECT_NEAR(text.Scale().x, scale, 1e-4) << "after " << at << " s";
    }
    ui.Click(Get("TranslatePopup/DoneButton"));
    ui.Click(Get("StartButton"));
    EXPECT_EQ(ui.GetTweens().Count(), 0u);
}

struct StartGameCase {
    const char* what;
    std::optional<int> tutorialDialogId;  // absent: never stored
    std::optional<double> secondsAway;    // absent: no last-played time stored
    bool resets;
    int tutorialAfter;
};

class StartGame : public ScreenTest, public ::testing::WithParamInterface<StartGameCase> {};

TEST_P(StartGame, DecidesTheTutorialAndLoadsTheMainScreen) {
    const StartGameCase& c = GetParam();
    GameDataController& data = game.Data();
    if (c.tutorialDialogId) data.SetTutorialDialogId(*c.tutorialDialogId);
    if (c.secondsAway) tp.prefs.SetString("lastplayedtime", ToDateTimeText(AddSeconds(TestNow(), -*c.secondsAway)));
    data.UpdatePlayerMoneyBy(500);
    data.GameAlreadyLaunched();
    Load("start");
    audio.effects.clear();

    ui.Click(Get("StartButton"));
    Frame();

    EXPECT_EQ(data.GetPlayerMoney(), c.resets ? 0 : 500);
    EXPECT_EQ(data.GetTutorialDialogId(), c.tutorialAfter);
    EXPECT_EQ(audio.effects, std::vector<std::string>{"Audio/btn_click_success"});
    EXPECT_EQ(ui.Scenes().ActiveScene(), "home");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StartGame,
    ::testing::Values(StartGameCase{"FirstLaunch", std::nullopt, std::nullopt, true, 1},
                      StartGameCase{"UnfinishedBackWithinAMinute", 5, 30, true, 1},
                      StartGameCase{"UnfinishedBackAfterExactlyAMinute", 5, 60, true, 1},
                      StartGameCase{"UnfinishedBackLater", 5, 61, true, 9999999},
                      StartGameCase{"LastStepUnfinished", 9999998, 30, true, 1},
                      StartGameCase{"FinishedBackSoon", 9999999, 30, false, 9999999},
                      StartGameCase{"FinishedBackAfterAWeek", 9999999, 7 * 86400, false, 9999999},
                      StartGameCase{"ZeroIsNotUnfinished", 0, 30, false, 0},
                      StartGameCase{"NegativeIsNotUnfinished", -3, 30, false, -3},
                      StartGameCase{"ZeroBackLaterIsSkipped", 0, 120, false, 9999999}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(StartScreens, AnUnreadableLastPlayedTimeCountsAsNow) {
    game.Data().SetTutorialDialogId(4);
    tp.prefs.SetString("lastplayedtime", "yesterday-ish");
    game.Data().GameAlreadyLaunched();
    Load("start");
    ui.Click(Get("StartButton"));
    EXPECT_EQ(game.Data().GetTutorialDialogId(), 1);
}

}  // namespace
}  // namespace dv::test
