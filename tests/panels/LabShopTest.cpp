/*
 * Opens the lab screen on a prepared save and checks its upgrade rows, tabs and close button. Open
 * stores the crystals, starts the game and loads the scene, so other saved values must be written
 * before it. Row builds the path of one part inside a numbered row, which the tests then read or
 * press.
 */
#include "panels/PanelsFixture.h"

namespace dv {
namespace {

class LabShop : public test::PanelsTest {
protected:
    void Open(double crystals) {
        tp.prefs.SetString("activecrystals", std::to_string(crystals));
        StartGame();
        ASSERT_TRUE(ui->Scenes().LoadScene("lab"));
        Frame();
        Frame();
    }
    std::string Row(int id, const char* part) { return "LabUpgrade_" + std::to_string(id) + "/" + part; }
};

// Nine rows over four tabs at their saved levels; the button of each says what the crystals
// cover, and follows them without a redraw.
TEST_F(LabShop, RowsShowTheirLevelsAndFollowTheCrystals) {
    // The first entry belongs to row 1, so row 1 starts at level 3, row 4 at level 7 and row 9 at
    // level 45, where it offers no further step.
    tp.prefs.SetString("gameupgradelevellist", JsonHelper::ToJson(std::vector<int>{3, 1, 1, 7, 1, 1, 1, 1, 45}));
    Open(1);
    // Get also reaches rows in closed tabs, so all nine icons can be read at once. Shown needs the
    // row's tab open, hence the header presses further down.
    for (int id = 1; id <= 9; ++id)
        EXPECT_EQ(Get(Row(id, "Icon")).GetImage()->resource, "Images/upgrade_" + std::to_string(id) + "_new");
    EXPECT_EQ(Param(Row(1, "Level"), "gameupgradelevel"), "3");
    EXPECT_EQ(Label(Row(3, "Current")), "0 (NO_WORKERS)");
    EXPECT_TRUE(Shown(Row(1, "NotAffordableButton")));  // 10 for level 4
    EXPECT_FALSE(Shown(Row(1, "BuyButton")));
    EXPECT_EQ(Get(Row(1, "Crystal")).GetImage()->resource, "Images/crystal_icon_disabled");
    Press("Tab4/Header");
    Frame();
    EXPECT_EQ(Param(Row(4, "Level"), "gameupgradelevel"), "7");
    Press("Tab2/Header");
    Frame();
    EXPECT_TRUE(Shown(Row(9, "MaxButton")));
    EXPECT_FALSE(Shown(Row(9, "Price")));
    EXPECT_FALSE(Shown(Row(9, "NextStep")));
    Press("Tab1/Header");
    Frame();

    // One crystal and nine more make exactly the price of 10: an equal amount is enough, and the
    // purchase leaves 0.
    game->Parts().gameDataController.UpdatePlayerActiveCrystalsBy(9);
    Frame();
    EXPECT_TRUE(Shown(Row(1, "BuyButton")));
    EXPECT_EQ(Get(Row(1, "Crystal")).GetImage()->resource, "Images/crystal_icon");
    Press(Row(1, "BuyButton"));
    Frame();
    EXPECT_EQ(Param(Row(1, "Level"), "gameupgradelevel"), "4");
    EXPECT_EQ(game->Parts().gameDataController.GetPlayerActiveCrystals(), 0);
    EXPECT_EQ(Label("CrystalsText"), "0");
    EXPECT_TRUE(Shown(Row(1, "NotAffordableButton")));

    // The button for a missing amount is not dead: a press opens the popup about it.
    Press(Row(1, "NotAffordableButton"));
    Frame();
    EXPECT_TRUE(Shown("PopupNotEnoughCrystals"));
}

// Row 1 is visible at first and row 4 is not; pressing the fourth header swaps the two.
TEST_F(LabShop, TabsOpenOneAtATimeAndTheCloseLeadsHome) {
    Open(0);
    EXPECT_TRUE(Shown(Row(1, "Title")));
    EXPECT_FALSE(Shown(Row(4, "Title")));
    Press("Tab4/Header");
    Frame();
    EXPECT_TRUE(Shown(Row(4, "Title")));
    EXPECT_FALSE(Shown(Row(1, "Title")));
    EXPECT_TRUE(Shown("ResetGameButton"));
    Press("LabPanel/CloseButton");
    Frame();
    EXPECT_EQ(ui->Scenes().ActiveScene(), "home");
}

}  // namespace
}  // namespace dv
