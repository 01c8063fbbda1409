/*
 * Checks what the rows of hired workers show, how they stay current and what their presses open.
 * Opening the screen builds the rows from the game data, and later frames move the figures and the
 * progress bars. A test therefore changes the data and then either opens the screen again or lets
 * time pass with Frame. A press on the row itself leads to the price of the next level, while its
 * upgrade button leads to the shop.
 */
#include "WorkersFixture.h"
#include "core/Util.h"
#include "items/ItemData.h"
#include "workers/WorkerData.h"
#include "workers/screens/PopupSelectUpgradeItemController.h"
#include "workers/screens/WorkerController.h"

namespace dv::test {
namespace {

constexpr const char* kNextLevelPopup = "PopupNextLevelNotEnoughMoney";

using WorkerRows = WorkersTest;

TEST_F(WorkerRows, EveryShowingRebuildsOneRowPerHiredWorkerInIdOrder) {
    Hire(3);
    game.Parts().workerData.UpdateMinedAmount(2, 1500);
    OpenWorkers();
    EXPECT_FALSE(Shown("WorkersPanel/YouDontHaveWorkers"));
    ASSERT_EQ(RowCount(), 3);
    EXPECT_EQ(Get("Worker_1/Bg/IdName").GetText()->text, "1. en:Anna_Berg");
    EXPECT_EQ(Get("Worker_3/Bg/IdName").GetText()->text, "3. en:Clara_Keller");
    EXPECT_EQ(Picture("Worker_2/Bg/Avatar"), "Images/Workers/worker2");
    // A row formats its own tally, 1500 as 1.5K, and adds the currency sign.
    EXPECT_EQ(Param("Worker_2/Bg/TotalMined", "workertotalmined"), "1.5K$");
    EXPECT_EQ(Param("Worker_1/Bg/TotalMined", "workertotalmined"), "0$");
    EXPECT_EQ(Param("WorkersPanel/TotalMined", "totalmined"), "1.5K") << "the total has no currency sign";
    EXPECT_EQ(Param("WorkersPanel/TotalWorkers", "workeramount"), "3");

    // These two join the three from before. Reopening must give five rows, where rows left over
    // from the first showing would make eight.
    Hire(2);
    OpenWorkers();
    const auto rows = WorkerListController::Of(*ui.SceneRoot())->Rows();
    ASSERT_EQ(rows.size(), 5u);
    for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i]->WorkerId(), static_cast<int>(i) + 1);
}

TEST_F(WorkerRows, AvatarsComeRoundEvery35Workers) {
    Hire(71);
    OpenWorkers();
    // Avatars repeat after 35, so worker 36 has picture 1 again while the row keeps its own id.
    EXPECT_EQ(Picture("Worker_36/Bg/Avatar"), "Images/Workers/worker1");
    EXPECT_EQ(Picture("Worker_70/Bg/Avatar"), "Images/Workers/worker35");
    EXPECT_EQ(Picture("Worker_71/Bg/Avatar"), "Images/Workers/worker1");
}

// The rows' tallies move with the total while the panel stays open, without a rebuild.
TEST_F(WorkerRows, TheMinedFiguresRefreshTogetherEveryThreeSeconds) {
    startsUp = false;  // only the tally set here may count: the worker's own passes would move it
    Hire(2);
    OpenWorkers();
    Node* row = &Get("Worker_1");
    // Two rounds show that the refresh repeats. The first tally appears after 3.1 seconds. The
    // second is still absent at 5.6 seconds and is there at 6.2.
    for (const double tally : {2500.0, 4000.0}) {
        SCOPED_TRACE(tally);
        // UpdateMinedAmount adds, so the difference is passed: the second round adds 4000 - 2500 =
        // 1500.
        game.Parts().workerData.UpdateMinedAmount(1, tally - game.Parts().workerData.GetMinedAmount(1));
        Frame(2.5);
        // Before the refresh is due, the row still has the figure of the round before.
        EXPECT_EQ(Param("Worker_1/Bg/TotalMined", "workertotalmined"), tally == 2500 ? "0$" : "2.5K$");
        Frame(0.6);
        // Worker 2 has mined nothing, so the total equals the tally of worker 1.
        EXPECT_EQ(Param("WorkersPanel/TotalMined", "totalmined"), Util::FormatNumber(tally));
        EXPECT_EQ(Param("Worker_1/Bg/TotalMined", "workertotalmined"), Util::FormatNumber(tally) + "$");
        EXPECT_EQ(Param("Worker_2/Bg/TotalMined", "workertotalmined"), "0$");
        EXPECT_EQ(&Get("Worker_1"), row) << "the same row, not a rebuilt one";
    }
}

// The level shown is the one the worker would reach next, not the one owned: item 2 gives 3.
struct LevelCase {
    const char* what;
    int ownedItem;
    double money;
    std::string levelKey;
    std::string workerLevel;  // empty: the label shows no level
    std::string picture;
    bool hasAction;
};

// Money equal to the price counts as enough, and one less turns the picture but keeps the action,
// because the shop may be opened without the money. Only the last item, 52, takes the action away
// and replaces the level with the MAX key.
TEST_F(WorkerRows, TheUpgradeButtonNamesTheNextLevelAndItsLook) {
    const double price52 = game.Parts().itemData.GetItem(52)->GetPrice();
    const double price3 = game.Parts().itemData.GetItem(3)->GetPrice();
    const LevelCase cases[] = {
        {"item 2 affordable", 2, price3, "WORKER_LEVEL", "3", "Images/home_upgrade_player", true},
        {"item 2 just short", 2, price3 - 1, "WORKER_LEVEL", "3", "Images/home_upgrade_player_inactive", true},
        {"item 51: the last level next", 51, price52, "WORKER_LEVEL", "52", "Images/home_upgrade_player", true},
        {"item 52: nothing left", 52, 1e300, "MAX", "", "Images/home_upgrade_player_inactive", false},
    };
    for (const LevelCase& c : cases) {
        SCOPED_TRACE(c.what);
        game.Parts().workerData.ResetWorkerMiningDataList();
        Hire(1);
        // Only this one item is added, without those in between. Item 51 leading to 52 shows that
        // the next level follows the item's id and not the number of items owned.
        game.Parts().gameDataController.UpdatePurchasedItemList(1, c.ownedItem, true);
        SetMoney(c.money);
        OpenWorkers();
        EXPECT_EQ(Get("Worker_1/Bg/Upgrade/Level").GetText()->key, c.levelKey);
        // The MAX label has no level, so there is no parameter to compare.
        if (!c.workerLevel.empty()) {
            EXPECT_EQ(Param("Worker_1/Bg/Upgrade/Level", "workerlevel"), c.workerLevel);
        }
        EXPECT_EQ(Picture("Worker_1/Bg/Upgrade"), c.picture);
        EXPECT_EQ(static_cast<bool>(Get("Worker_1/Bg/Upgrade").GetButton()->action), c.hasAction);
        // Ownership is taken back so that a high item cannot decide the label of a later case.
        game.Parts().gameDataController.UpdatePurchasedItemList(1, c.ownedItem, false);
    }
}

TEST_F(WorkerRows, AnUnaffordableNextLevelShowsItsPriceAndTheUpgradeOpensTheWorkersShop) {
    Hire(2);
    SetMoney(10);
    OpenWorkers();
    // A newly hired worker has item 1, so the next level is the price of item 2.
    const double price = game.Parts().itemData.GetItem(2)->GetPrice();

    Press("Worker_2/Bg");
    // The test stops here if the popup is missing, since the lines below read nodes inside it.
    ASSERT_TRUE(Shown(kNextLevelPopup));
    EXPECT_EQ(audio.effects.back(), "Audio/btn_click_failure");
    EXPECT_EQ(Param(kNextLevelPopup + std::string("/Window/Text"), "nextlevelprice"), Util::FormatNumber(price));
    // The shortfall is the price minus the 10 the player has.
    EXPECT_EQ(Get(kNextLevelPopup + std::string("/Window/Shortfall/Amount")).GetText()->text,
              "-" + Util::FormatNumber(price - 10) + " $");
    EXPECT_FALSE(Shown("PopupSelectUpgradeItem"));

    Press(kNextLevelPopup + std::string("/Window/CloseButton"));
    EXPECT_FALSE(Shown(kNextLevelPopup));
    Press("Worker_2/Bg/Upgrade");  // the shop opens even when short: it refuses there
    EXPECT_TRUE(Shown("PopupSelectUpgradeItem"));
    EXPECT_EQ(PopupSelectUpgradeItemController::Of(*ui.SceneRoot())->GetWorkerId(), 2);
    EXPECT_EQ(Get("PopupSelectUpgradeItem/Panel/WorkerName").GetText()->text, "2. en:Boris_Novak");
    EXPECT_EQ(audio.effects.back(), "Audio/btn_click_success");
}

TEST_F(WorkerRows, ProgressBarsStartApartAndStepAtMostOncePerFrame) {
    Hire(2);
    OpenWorkers();
    const float first = Get("Worker_1/Bg/ProgressBack/Progress").GetImage()->fill;
    const float second = Get("Worker_2/Bg/ProgressBack/Progress").GetImage()->fill;
    // Only the difference between the two starts and their range are checked, so the exact
    // starting fills are free to change.
    EXPECT_NE(first, second);
    for (float fill : {first, second}) {
        EXPECT_GE(fill, 0.0f);
        EXPECT_LE(fill, 1.0f);
    }
    // A long frame is still one step: the bar never jumps.
    Frame(10);
    const float after = Get("Worker_1/Bg/ProgressBack/Progress").GetImage()->fill;
    // One step adds 0.01, for example 0.40 to 0.41, and a bar that is full goes back to 0. The
    // tolerance absorbs float rounding but is far too small to let a second step pass.
    EXPECT_TRUE(std::abs(after - first - 0.01f) < 1e-4f || after == 0) << first << " -> " << after;
    EXPECT_FLOAT_EQ(WorkerListController::Of(*ui.SceneRoot())->Rows()[0]->GetProgressRate(), 0.03f);
}

// No worker is hired here, so the option has to work on an empty list too.
TEST_F(WorkerRows, TheMaxUpgradeOptionIsSavedAndShownByItsTick) {
    OpenWorkers();
    constexpr const char* kTick = "MaxUpgrade/Box/Tickle";
    EXPECT_FALSE(Shown(kTick));
    Press("WorkersPanel/MaxUpgrade");
    EXPECT_EQ(game.Parts().gameDataController.GetIsWorkerMaxUpgradeEnabled(), 1);
    EXPECT_TRUE(Shown(kTick));
    Press("WorkersPanel/MaxUpgrade");
    EXPECT_EQ(game.Parts().gameDataController.GetIsWorkerMaxUpgradeEnabled(), 0);
    EXPECT_FALSE(Shown(kTick));

    // The option is set in the data without a press, so the tick can be right only if opening the
    // screen reads the saved value.
    game.Parts().gameDataController.SetIsWorkerMaxUpgradeEnabled(1);
    OpenWorkers();
    EXPECT_TRUE(Shown(kTick));
}

}  // namespace
}  // namespace dv::test
