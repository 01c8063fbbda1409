/*
 * Loads the lab scene with prepared upgrade levels and checks the rows, the reset button and the
 * way back to the home scene.
 */
#include "lab/screens/LabScene.h"
#include "panels/PanelsFixture.h"

namespace dv {
namespace {

class LabScreen : public test::PanelsTest {};

TEST_F(LabScreen, ShowsTheNineUpgradesAtTheirSavedLevelsAndLeadsBackHome) {
    // The list counts from zero and the rows from one: 3 belongs to row 1, 7 to row 4 and 45 to
    // row 9.
    tp.prefs.SetString("gameupgradelevellist", JsonHelper::ToJson(std::vector<int>{3, 1, 1, 7, 1, 1, 1, 1, 45}));
    StartGame();
    ASSERT_TRUE(ui->Scenes().LoadScene("lab"));
    Frame();
    Frame();
    EXPECT_EQ(Get("LabUpgrades").ChildCount(), 9u);
    EXPECT_EQ(Param("LabUpgrade_1/Level", "level"), "3");
    EXPECT_EQ(Param("LabUpgrade_4/Level", "level"), "7");
    EXPECT_EQ(Param("LabUpgrade_9/Level", "level"), "45");
    EXPECT_EQ(Get("LabUpgrade_9/Icon").GetImage()->resource, "Images/upgrade_9_new");
    EXPECT_TRUE(Shown("ResetGameButton"));
    Press("LabPanel/CloseButton");
    Frame();
    EXPECT_EQ(ui->Scenes().ActiveScene(), "home");
}

}  // namespace
}  // namespace dv
