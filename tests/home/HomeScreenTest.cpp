/*
 * Checks the main screen loaded over test parts: its money, crystal and level texts, the lab's
 * lock, mining by tap and by key, the drawing order and the way to other screens. The tests set up
 * the game's data, load a scene, act through clicks, keys or direct controller calls, and then
 * read the node tree, the mined total and the recorded sounds. After a press that may change the
 * scene they run a Frame before they ask which one is active. The sounds pile up in one list, so a
 * test clears it before the part it counts.
 */
#include "HomeFixture.h"
#include "kit/MessagePopups.h"
#include "lab/LabAccess.h"

namespace dv::test {
namespace {

constexpr const char* kMiningSound = "Audio/btn_click_mining";

TEST_F(HomeTest, MoneyChangedAwayFromTheMainScreenShowsAtItsStartAndEveryChangeAfter) {
    // Changed before a screen is loaded, so the texts can be right only if the screen reads the
    // data as it starts.
    game.Parts().gameDataController.UpdatePlayerMoneyBy(2500);
    game.Parts().gameDataController.UpdatePlayerActiveCrystalsBy(7);
    Buy({2, 3, 4, 5});
    Load("home");
    EXPECT_EQ(Get("MoneyText").GetText()->text, "2.5K $");
    EXPECT_EQ(Get("CrystalsText").GetText()->text, "7");
    EXPECT_EQ(Get("LevelText").GetText()->params.at("homelevel"), "5");
    EXPECT_EQ(Get("NextLevelText").GetText()->params.at("homenextlevel"), "6");

    // No reload in between: 2500 and 500 must show as 3K at once, pushed to the screen by the
    // change itself.
    game.Parts().gameDataController.UpdatePlayerMoneyBy(500);
    EXPECT_EQ(Get("MoneyText").GetText()->text, "3K $");

    // A reload registers the new screen; the old one leaves no dangling view behind.
    Load("upgrade");
    game.Parts().gameDataController.UpdatePlayerMoneyBy(-3000);
    EXPECT_EQ(Get("MoneyText").GetText()->text, "0 $");
    EXPECT_EQ(game.Parts().gameDataController.GetInterfaceController(), &Interface());
}

struct LabCase {
    const char* what;
    std::vector<int> owned;
    bool open;
};

class LabLock : public HomeTest, public ::testing::WithParamInterface<LabCase> {};

TEST_P(LabLock, OpensWithAnyItemFromNineOnAndOtherwiseShowsTheLockedPopup) {
    // A bare scene with one node is enough, as the test asks whether the button leads to the lab
    // and not what is in it.
    ui.Scenes().Register("lab", [](Node& root) { root.CreateChild("LabRoom"); });
    Buy(GetParam().owned);
    Load("home");
    EXPECT_EQ(LabAccess::IsLabOpen(game.Parts().gameDataController), GetParam().open);
    EXPECT_EQ(Shown("LabButton/Lock"), !GetParam().open);

    ui.Click(Get("LabButton"));
    Frame();
    EXPECT_EQ(ui.Scenes().ActiveScene(), GetParam().open ? "lab" : "home");
    // The rest concerns the locked popup, which the open cases never see.
    if (GetParam().open) return;
    EXPECT_TRUE(Shown("Overlay/PopupLabNotAvail"));
    EXPECT_TRUE(Shown("Overlay/Membrane"));

    // Shown through the overlay, so it must leave through it: no membrane left behind.
    ui.Click(Get("PopupLabNotAvail/Window/CloseButton"));
    EXPECT_FALSE(Shown("PopupLabNotAvail"));
    EXPECT_FALSE(Shown("Overlay/Membrane"));
    EXPECT_EQ(Get("PopupLabNotAvail").Parent()->Name(), MessagePopups::kLayerName);
    EXPECT_TRUE(ui.Click(Get("SettingsButton"))) << "the screen takes presses again";
}

// The cases lie around the limit: everything up to 8 stays locked, 9 alone opens, and 52 or 10
// without 9 show that neither the lower items nor 9 itself is needed. The names end up in the test
// names, so they must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Cases, LabLock,
                         ::testing::Values(LabCase{"NewGame", {}, false},
                                           LabCase{"ItemsOneToEight", {2, 3, 4, 5, 6, 7, 8}, false},
                                           LabCase{"NineAlone", {9}, true}, LabCase{"OnlyTheLastItem", {52}, true},
                                           LabCase{"EightThenTen", {2, 3, 4, 5, 6, 7, 8, 10}, true}),
                         [](const auto& test) { return std::string(test.param.what); });

TEST_F(HomeTest, ATapOnAMiningButtonMinesAtTheTapAndAFingerMineWithoutATouchMinesNothing) {
    Load("home");
    audio.effects.clear();
    // `true` says that a finger mines, but no press has set a touch point yet, so there is no
    // place to mine at.
    for (int i = 0; i < 5; ++i) Interface().PlayerMines(true);
    EXPECT_EQ(TotalMined(), 0);
    EXPECT_EQ(Played(kMiningSound), 5) << "the sound plays even so";

    // The layout works out the rectangles, so it has to run before one is read.
    ui.LayoutNow();
    const RectF zone = Get("MiningButtonRight").CanvasRect();
    for (int i = 0; i < 5; ++i) ui.Press(zone.x + 40, zone.y + 60);
    EXPECT_GT(TotalMined(), 0);
    // The list was not cleared since the first five calls, so five presses make ten.
    EXPECT_EQ(Played(kMiningSound), 10);
    EXPECT_TRUE(game.Parts().miningEngineController.IsFingerTouch());
    // The touch is kept as the point pressed, 40 to the right of the pad's corner and 60 below it,
    // not as the pad's middle.
    EXPECT_FLOAT_EQ(game.Parts().miningEngineController.GetTouch().x, zone.x + 40);
    EXPECT_FLOAT_EQ(game.Parts().miningEngineController.GetTouch().y, zone.y + 60);
}

TEST_F(HomeTest, SpaceAndEnterMineUnlessAPopupIsUpAndEscapeClosesTheTopPopup) {
    Load("home");
    audio.effects.clear();
    // "Return" and "Enter" are two key names and both must mine; a true result means that the key
    // was taken.
    for (const char* key : {"Space", "Return", "Space", "Enter", "Space"}) EXPECT_TRUE(ui.Keys().Dispatch(key));
    EXPECT_GT(TotalMined(), 0);
    EXPECT_EQ(Played(kMiningSound), 5);
    EXPECT_FALSE(game.Parts().miningEngineController.IsFingerTouch())
        << "a key is no finger: its coin falls from the top";

    ui.Click(Get("SettingsButton"));
    ASSERT_TRUE(Shown("Overlay/SettingsPopup"));
    const double mined = TotalMined();
    ui.Keys().Dispatch("Space");
    // Both the total and the sound count stay as they were: with a popup up the key does not even
    // reach the mining sound.
    EXPECT_EQ(TotalMined(), mined);
    EXPECT_EQ(Played(kMiningSound), 5);

    // A message popup stands in front of the overlay, so it goes first.
    ASSERT_TRUE(MessagePopups::Show(Get("TopBar"), MessagePopups::kNotEnoughMoney));
    ui.Keys().Dispatch("Escape");
    EXPECT_FALSE(Shown("PopupNotEnoughMoney"));
    EXPECT_TRUE(Shown("Overlay/SettingsPopup"));
    ui.Keys().Dispatch("Escape");
    EXPECT_FALSE(Shown("SettingsPopup"));
    EXPECT_FALSE(Shown("Overlay/Membrane"));
    EXPECT_EQ(Get("SettingsPopup").Parent()->Name(), "Popups");
    EXPECT_FALSE(Interface().CloseTopPopup()) << "nothing left to close";
}

// Drawn in child order: the falling coins pass over the pads but under every panel and popup.
TEST_F(HomeTest, FallingCoinsAreDrawnOverTheRoomBehindThePadsThePanelsAndTheOverlay) {
    Load("home");
    // A lower index is drawn earlier and so lies underneath; the comparison makes sense between
    // children of one parent.
    const std::size_t emitter = Get("Emitter").SiblingIndex();
    EXPECT_GT(emitter, Get("Room").SiblingIndex());
    for (const char* panel : {"MiningButtonLeft", "MiningButtonRight", "CryptaPanel", "BoostButton", "ResetGameButton",
                              "NavBar", "TopBar", "OfflinePanel", "Overlay", "MessagePopups"})
        EXPECT_LT(emitter, Get(panel).SiblingIndex()) << panel;
}

TEST_F(HomeTest, TheNavigationLoadsItsScreensAndStopsTheGiftPulseOnlyWhenItLeaves) {
    Load("home");
    Node& gift = Get("GiftButton/Icon");
    // Up to 1.2 in half a second, back down in another, at an even pace, and round again.
    for (const float expected : {1.1f, 1.2f, 1.1f, 1.0f, 1.1f}) {
        // Half a second from 1.0 to 1.2 is 0.1 for each quarter: 1.1, 1.2, then 1.1 and 1.0 on the
        // way back. The fifth value shows that the pulse has begun again.
        Frame(0.25);
        EXPECT_NEAR(gift.Scale().x, expected, 1e-4);
    }

    // Not built yet: a refusal, and the screen keeps moving.
    audio.effects.clear();
    Interface().MoveToRoom("nowhere");
    Frame();
    EXPECT_EQ(ui.Scenes().ActiveScene(), "home");
    EXPECT_EQ(Played("Audio/btn_click_failure"), 1);
    // The one animation left is the gift's pulse, which a refused move must not stop.
    EXPECT_EQ(ui.GetTweens().Count(), 1u);

    ui.Click(Get("UpgradeButton"));
    // Read before the next Frame, so the animations have to stop within the click itself and not
    // when the new scene comes up.
    EXPECT_EQ(ui.GetTweens().Count(), 0u) << "every animation stops before the screen changes";
    Frame();
    EXPECT_EQ(ui.Scenes().ActiveScene(), "upgrade");
    EXPECT_EQ(Played("Audio/btn_click_success"), 1);
}

}  // namespace
}  // namespace dv::test
