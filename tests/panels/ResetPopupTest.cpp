/*
 * Drives the reset popup through the real main screen. A test writes its stored keys first, then
 * Open starts the game, loads the home scene and presses the button that raises the popup. Keys
 * have to be stored before Open, because StartGame builds the game over them. After that the tests
 * press nodes by path, run a frame so the screen can react, and read what is shown.
 */
#include "mining/screens/PopupResetGameController.h"
#include "panels/PanelsFixture.h"
#include "platform/ui/NodeRef.h"

namespace dv {
namespace {

class ResetPopup : public test::PanelsTest {
protected:
    // A player who has answered the rating request before, unless asked otherwise.
    void Open(bool askForReview = false) {
        // A stored 0 marks the request as answered, so the rating popup stays out of the way of
        // the reset popup. With the key unset the request comes up.
        if (!askForReview) tp.prefs.SetInt("reviewstatus", 0);
        StartGame();
        LoadHome();
        Press("ResetGameButton");
        Frame();
    }
};

TEST_F(ResetPopup, OpensFromTheMainScreenAndCloses) {
    Open();
    EXPECT_TRUE(Shown("PopupResetGame"));
    Press("PopupResetGame/CloseButton");
    Frame();
    EXPECT_FALSE(Shown("PopupResetGame"));
    EXPECT_FALSE(Shown("Overlay/Membrane"));
}

TEST_F(ResetPopup, TheRatingRequestComesInFrontUntilItIsClosed) {
    Open(/*askForReview=*/true);
    EXPECT_TRUE(Shown("PopupReview/PanelAskReview"));
    EXPECT_FALSE(Shown("PopupReview/PanelGameLike"));
    struct Answer {
        const char* button;
        const char* panel;
    };
    // Both answers run in one game, and the end of each pass has to leave the request open again
    // for the next.
    for (const Answer& answer : {Answer{"NoButton", "PanelGameNotLike"}, Answer{"YesButton", "PanelGameLike"}}) {
        SCOPED_TRACE(answer.button);
        Press(std::string("PopupReview/PanelAskReview/") + answer.button);
        Frame();
        EXPECT_TRUE(Shown(std::string("PopupReview/") + answer.panel));
        EXPECT_FALSE(Shown("PopupReview/PanelAskReview"));
        EXPECT_TRUE(Data().AskPlayerForReview()) << "an answer alone does not close the request";
        Press("PopupReview/CloseButton");
        Frame();
        EXPECT_FALSE(Shown("PopupReview"));
        EXPECT_FALSE(Data().AskPlayerForReview());
        Press("PopupResetGame/CloseButton");
        Frame();
        EXPECT_FALSE(Shown("Overlay/Membrane"));
        // Writing 1 makes the request due again after the close settled it, so the next press of
        // ResetGameButton shows it once more.
        tp.prefs.SetInt("reviewstatus", 1);
        Press("ResetGameButton");
        Frame();
    }
    // The last pass of the loop left both popups open. Closing them here without restoring the key
    // shows that a settled request stays away on the next opening.
    Press("PopupReview/CloseButton");
    Frame();
    Press("PopupResetGame/CloseButton");
    Frame();
    Press("ResetGameButton");
    Frame();
    EXPECT_TRUE(Shown("PopupResetGame"));
    EXPECT_FALSE(Shown("PopupReview"));
}

TEST_F(ResetPopup, FiguresFollowTheCrystalsEveryFrame) {
    tp.prefs.SetString("passivecrystals", "150");
    tp.prefs.SetString("activecrystals", "2500");
    Open();
    EXPECT_EQ(Param("ResetIntro", "poweramount"), "5");  // cooler 3 at its first level
    EXPECT_EQ(Param("PassiveCrystals", "reset_amount"), "150");
    EXPECT_EQ(Param("ActiveCrystals", "reset_amount"), "2.5K");
    EXPECT_EQ(Param("EarnMore", "earnbalance"), "10M$");
    EXPECT_EQ(Param("EarnMore", "earnpercent"), "+1");
    EXPECT_EQ(Param("EarnMore", "earnpowers"), "");

    // The popup stays open and only a frame runs, so the new texts must come from the per-frame
    // refresh: 150 + 50 = 200.
    Data().UpdatePlayerPassiveCrystalsBy(50);
    Frame();
    EXPECT_EQ(Param("PassiveCrystals", "reset_amount"), "200");
    EXPECT_EQ(Param("EarnMore", "earnpercent"), "1%");
    EXPECT_EQ(Param("EarnMore", "earnpowers"), "(+2)");
}

TEST_F(ResetPopup, ConfirmingEndsTheRunAndLoadsTheMainScreenAnew) {
    tp.prefs.SetString("gameupgradelevellist", JsonHelper::ToJson(std::vector<int>{2, 4, 3, 1, 1, 1, 1, 1, 1}));
    tp.prefs.SetString("passivecrystals", "250");
    tp.prefs.SetString("activecrystals", "7");
    tp.prefs.SetString("money", "1000000");
    Open();
    // Taken before the reset, so that it turns false once the old scene's root is destroyed
    // instead of being reused.
    const NodeRef oldScreen(*ui->SceneRoot());
    Press("ResetButton");
    Frame();
    Frame();
    // The passive crystals join the active ones, 7 + 250 = 257, and their own count goes back to
    // 0.
    EXPECT_DOUBLE_EQ(Data().GetPlayerActiveCrystals(), 257);
    EXPECT_DOUBLE_EQ(Data().GetPlayerPassiveCrystals(), 0);
    EXPECT_DOUBLE_EQ(Data().GetPlayerMoney(), 2500);  // the lab's starting money
    EXPECT_EQ(Data().GetWorkersAmount(), 2);
    EXPECT_EQ(ui->Scenes().ActiveScene(), "home");
    EXPECT_FALSE(oldScreen);
    EXPECT_FALSE(Shown("PopupResetGame"));
}

}  // namespace
}  // namespace dv
