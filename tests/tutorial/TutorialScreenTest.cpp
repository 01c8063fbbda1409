#include <gtest/gtest.h>

#include "core/GameDataController.h"
#include "market/CryptaData.h"
#include "tutorial/Tutorial.h"
#include "tutorial/TutorialSteps.h"
#include "tutorial/screens/TutorialController.h"
#include "ui_screens/ScreenFixture.h"

namespace dv::test {
namespace {

class TutorialScreens : public ScreenTest {
protected:
    void AtStep(int step) { game.Parts().gameDataController.SetTutorialDialogId(step); }
    int StoredStep() { return game.Parts().gameDataController.GetTutorialDialogId(); }
    // A timed routine moves on once a frame: one printed character per frame of 0.05 s.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame(TutorialSteps::kPrintSecondsPerCharacter);
    }
    TutorialController& Tutorial() { return *Get(TutorialController::kNodeName).GetController<TutorialController>(); }
};

// The mining step ends the frame coin 2 reaches its goal, not a hundredth before; both
// mining buttons then go back where they stood and the bank button is lifted instead.
TEST_F(TutorialScreens, TheMiningStepEndsWhenCoinTwoReachesSeventyFive) {
    struct Case {
        double held;
        int stepAfter;
    };
    for (const Case& c : {Case{74.99, 2}, Case{75.0, 3}}) {
        SCOPED_TRACE(c.held);
        AtStep(2);
        Node& home = Load("home");
        Node& left = Get("MiningButtonLeft");
        EXPECT_EQ(left.Parent()->Name(), TutorialController::kLifted);
        game.Parts().cryptaData.UpdateCryptaAmount(TutorialSteps::kCoinId, c.held);
        Frame();
        EXPECT_EQ(StoredStep(), c.stepAfter);
        const bool movedOn = c.stepAfter == 3;
        EXPECT_EQ(left.Parent() == &home, movedOn);
        EXPECT_EQ(Get("BankButton").Parent()->Name() == TutorialController::kLifted, movedOn);
    }
}

// At the selling step only the sale of coin 2 moves the tutorial on; every sale still sells.
// Escape does not take the bank away from under the step.
TEST_F(TutorialScreens, OnlyTheSaleOfCoinTwoEndsTheSellingStep) {
    AtStep(5);
    game.Parts().cryptaData.UpdateCryptaAmount(2, 80);
    game.Parts().cryptaData.UpdateCryptaAmount(3, 10);
    Load("bank");
    Frame();
    ui.Keys().Dispatch("Escape");
    Frame();
    EXPECT_EQ(ui.Scenes().ActiveScene(), "bank");
    EXPECT_TRUE(Shown("BankCrypta_2/SellButton"));
    ui.Click(Get("BankCrypta_3/SellButton"));
    Frame();
    EXPECT_EQ(StoredStep(), 5);
    EXPECT_EQ(game.Parts().cryptaData.GetCryptaAmount(3), 0);
    ui.Click(Get("BankCrypta_2/SellButton"));
    Frame();
    EXPECT_EQ(StoredStep(), 6);
    EXPECT_EQ(game.Parts().cryptaData.GetCryptaAmount(2), 0);
    EXPECT_TRUE(Shown("Tutorial/Lifted/CloseButton")) << "the close button is next";
}

// Ending the tutorial puts the lifted control back where it was, in its place among its
// siblings, and hides the whole layer; an over tutorial stays hidden on every screen.
TEST_F(TutorialScreens, StoppingPutsTheLiftedControlBackAndHidesEverything) {
    AtStep(3);
    Load("home");
    Node& bank = Get("BankButton");
    EXPECT_EQ(bank.Parent()->Name(), TutorialController::kLifted);
    Tutorial().StopTutorial();
    EXPECT_EQ(StoredStep(), TutorialSteps::kFinished);
    EXPECT_EQ(bank.Parent()->Name(), "NavBar");
    EXPECT_EQ(bank.SiblingIndex(), 0u);
    EXPECT_FALSE(Shown(std::string(TutorialController::kNodeName) + "/" + TutorialController::kDialogBg));
    Load("upgrade");
    EXPECT_FALSE(Shown(std::string(TutorialController::kNodeName) + "/" + TutorialController::kDialog));
}

// The dialog for a start from a notification comes once per installation, whether the
// tutorial is over or still running, and never again.
TEST_F(TutorialScreens, TheNotificationDialogIsShownOnceAndNeverAgain) {
    for (int step : {TutorialSteps::kFinished, 4}) {
        SCOPED_TRACE(step);
        game.Parts().gameDataController.SetNotificationTutorialVisibility(1);
        AtStep(step);
        Load(step == 4 ? "bank" : "home");
        game.Parts().tutorial.RequestNotificationTutorial();
        Frames(20);
        EXPECT_TRUE(Shown("Tutorial/Dialog/SoloOk"));
        EXPECT_EQ(Tutorial().ShownText(), "en:SOLODIALOG1");
        EXPECT_FALSE(game.Parts().gameDataController.IsNotificationTutorialVisible());
        ui.Click(Get("Tutorial/Dialog/SoloOk"));
        Frame();
        EXPECT_EQ(Shown("Tutorial/Dialog"), step == 4) << "the running tutorial's step comes back";

        game.Parts().tutorial.RequestNotificationTutorial();
        Frame();
        EXPECT_FALSE(Shown("Tutorial/Dialog/SoloOk"));
    }
}

// The dialog is printed one character at a time, 0.05 seconds apart, and a new step's print
// replaces the running one.
TEST_F(TutorialScreens, TheDialogIsPrintedLetterByLetter) {
    AtStep(1);
    Load("home");
    EXPECT_EQ(Tutorial().ShownText(), "e");
    Frames(1);
    EXPECT_EQ(Tutorial().ShownText(), "en");
    Frames(3);
    EXPECT_EQ(Tutorial().ShownText(), "en:DI");
    ui.Click(Get("ShowNextTutorialStep"));
    Frame();
    EXPECT_EQ(Tutorial().ShownText(), "e") << "the next step prints anew";
    Frames(10);
    EXPECT_EQ(Tutorial().ShownText(), "en:DIALOG2");
    EXPECT_FALSE(Tutorial().IsPrinting());
}

}  // namespace
}  // namespace dv::test
