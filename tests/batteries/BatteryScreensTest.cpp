/*
 * Drives the battery room through its screens: sets turning affordable, and an upgrade's countdown
 * running out. Preferences are written before OpenRoom starts the game, so that it begins with
 * them. After that a test presses nodes, moves time with Frame and compares what is shown with the
 * stored data.
 */
#include "batteries/screens/BatteryController.h"
#include "panels/PanelsFixture.h"

namespace dv {
namespace {

class BatteryScreens : public test::PanelsTest {
protected:
    void OpenRoom() {
        StartGame();
        ASSERT_TRUE(ui->Scenes().LoadScene("batteries"));
        Frame();
        Frame();
    }
};

// The look and the action follow the crystals the frame they cross the price, on the
// same nodes: nothing is rebuilt.
TEST_F(BatteryScreens, ASetOfferTurnsAffordableTheFrameTheCrystalsReachItsPrice) {
    tp.prefs.SetString("activecrystals", "989");
    OpenRoom();
    Press("Tab2/Header");
    Frame();
    Frame();
    // Kept to compare addresses later: the same node after the change means the offer was updated
    // in place.
    Node* offer = &Get("BatterySet_1");
    EXPECT_TRUE(Shown("BatterySet_1/BuyNotAvailBtn"));
    EXPECT_FALSE(Shown("BatterySet_1/BuyAvailBtn"));
    // Set 1 costs 990 crystals, so one more on top of 989 is just enough, while set 2 must stay
    // out of reach.
    game->Parts().gameDataController.UpdatePlayerActiveCrystalsBy(1);
    Frame();
    EXPECT_TRUE(Shown("BatterySet_1/BuyAvailBtn"));
    EXPECT_FALSE(Shown("BatterySet_1/BuyNotAvailBtn"));
    EXPECT_EQ(&Get("BatterySet_1"), offer);
    EXPECT_TRUE(Shown("BatterySet_2/BuyNotAvailBtn"));
}

TEST_F(BatteryScreens, TheCountdownCompletesTheUpgradeAtTheFirstFrameAfterItsEnd) {
    tp.prefs.SetString("batteryitemlist", JsonHelper::ToJson(std::vector<int>{10, 0, 0, 0, 0, 0, 0, 0, 0}));
    OpenRoom();
    Press("Battery_1/UpgradeAvailBtn");
    Frame();
    EXPECT_TRUE(Shown("Battery_1/UpgradeProcess"));
    EXPECT_EQ(Label("Battery_1/UpgradeProcess/Countdown"), "08:00:00");
    // Eight hours are 28800 seconds; this stops one second before the end, with the upgrade still
    // running.
    Frame(28799);
    EXPECT_EQ(Label("Battery_1/UpgradeProcess/Countdown"), "00:00:01");
    EXPECT_EQ(Get("BatteryGrid").ChildCount(), 1u);
    // Reaches the end exactly; the frame after it is the one by which the upgrade must be complete
    // and the list redrawn.
    Frame(1);
    Frame();
    // The ten level 1 batteries have become one of level 2.
    EXPECT_EQ(game->Parts().gameDataController.GetBatteryList(), (std::vector<int>{0, 1, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Get("BatteryGrid").ChildCount(), 1u) << "level 1 is gone, level 2 is listed";
    EXPECT_EQ(Param("Battery_2/Amount", BatteryController::kAmountParam), "1");
}

}  // namespace
}  // namespace dv
