/*
 * Buys an item through the shop popup that a worker's row opens, and follows the result into the
 * money, the ownership data and the row labels. The max upgrade option decides whether one
 * purchase also reaches lower workers or stays with the chosen one. The last test walks back out
 * with Escape, one layer at a time.
 */
#include "WorkersFixture.h"
#include "items/ItemData.h"
#include "kit/MessagePopups.h"
#include "workers/screens/PopupSelectUpgradeItemController.h"

namespace dv::test {
namespace {

constexpr const char* kPopup = "PopupSelectUpgradeItem";

// The row's upgrade opens the shop for that worker; buying there keeps the screen and
// the rows show the levels that follow.
class WorkerShop : public WorkersTest {
protected:
    // Searches below the given node only, so a node of the same name elsewhere on the screen is
    // not pressed. A missing name throws and fails the test with both names in the message.
    bool PressIn(const std::string& path, const std::string& name) {
        Node* node = Get(path).Find(name);
        if (!node) throw std::runtime_error("no " + name + " in " + path);
        ui.LayoutNow();
        return ui.Click(*node);
    }
    // Returns void because the ASSERT macros can be used only in such functions. The order is
    // fixed: the popup must be open before an item is chosen, and the item chosen before it is
    // bought.
    void BuyItemTwoForWorkerOne() {
        ASSERT_TRUE(Press("Worker_1/Bg/Upgrade"));
        Frame();
        ASSERT_TRUE(PressIn(kPopup, "Item_2"));
        ASSERT_TRUE(PressIn(kPopup, "BuyButton"));
        Frame();
    }
};

TEST_F(WorkerShop, WithMaxUpgradeOnOnePurchaseReachesEveryLowerWorkerWhileTheMoneyLasts) {
    Hire(3);
    game.Parts().gameDataController.UpdatePurchasedItemList(3, 2, true);
    game.Parts().gameDataController.UpdateItemSelectedByWorker(3, 2);
    const double price = game.Parts().itemData.GetItem(2)->GetPrice();
    // This pays for exactly two purchases and leaves 1. Workers 1 and 2 use them up, so a charge
    // for worker 3, who owns the item already, could not go unnoticed.
    SetMoney(2 * price + 1);
    game.Parts().gameDataController.SetIsWorkerMaxUpgradeEnabled(1);
    OpenWorkers();

    BuyItemTwoForWorkerOne();
    EXPECT_FALSE(Shown(kPopup));
    EXPECT_DOUBLE_EQ(game.Parts().gameDataController.GetPlayerMoney(), 1) << "worker 3 had it already and paid nothing";
    EXPECT_EQ(game.Parts().gameDataController.GetItemSelectedByWorkersList(), (std::vector<int>{1, 2, 2, 2}));
    EXPECT_FALSE(game.Parts().gameDataController.IsItemPurchased(0, 2)) << "never the player";
    // Each row now names level 3, the one after the item just bought.
    for (const char* row : {"Worker_1", "Worker_2", "Worker_3"})
        EXPECT_EQ(Param(row + std::string("/Bg/Upgrade/Level"), "workerlevel"), "3") << row;
}

TEST_F(WorkerShop, WithMaxUpgradeOffOnlyTheChosenWorkerGetsTheItem) {
    Hire(2);
    // The money would pay for ten, so worker 2 goes without because of the option and not for lack
    // of money.
    SetMoney(10 * game.Parts().itemData.GetItem(2)->GetPrice());
    OpenWorkers();

    BuyItemTwoForWorkerOne();
    EXPECT_TRUE(game.Parts().gameDataController.IsItemPurchased(1, 2));
    EXPECT_FALSE(game.Parts().gameDataController.IsItemPurchased(2, 2));
    EXPECT_EQ(Param("Worker_1/Bg/Upgrade/Level", "workerlevel"), "3");
    EXPECT_EQ(Param("Worker_2/Bg/Upgrade/Level", "workerlevel"), "2");
}

TEST_F(WorkerShop, EscapeClosesWhatIsInFrontFirstAndFinallyLeavesForTheMainScreen) {
    Hire(1);
    OpenWorkers();
    Press("Worker_1/Bg/Upgrade");
    Frame();
    // The message lies over the shop, which lies over the workers screen, so each Escape below
    // must close just one of them.
    MessagePopups::Show(*ui.SceneRoot(), MessagePopups::kNotEnoughMoney);  // as the shop does when short

    EXPECT_TRUE(ui.Keys().Dispatch("Escape"));
    EXPECT_FALSE(Shown(MessagePopups::kNotEnoughMoney));
    EXPECT_TRUE(Shown(kPopup));
    EXPECT_TRUE(ui.Keys().Dispatch("Escape"));
    EXPECT_FALSE(Shown(kPopup));
    EXPECT_TRUE(Shown(WorkerListController::kNodeName));
    EXPECT_TRUE(ui.Keys().Dispatch("Escape"));
    // The scene is read a frame after the last Escape, once the change has been carried out.
    Frame();
    EXPECT_EQ(ui.Scenes().ActiveScene(), "home");
}

}  // namespace
}  // namespace dv::test
