/*
 * Drives the hire button of the workers screen: a test sets money, lab level and worker count,
 * opens the screen, presses, and reads both the nodes and the game data. The worker count and the
 * lab grant decide the price, and the money decides how the button looks. A press either hires,
 * charges and plays the success sound, or opens a popup with the missing amount and leaves money
 * and workers as they were. Workers hired before the screen opens are free, so only presses spend
 * money.
 */
#include "WorkersFixture.h"
#include "kit/CryptaListRedraw.h"
#include "kit/Look.h"
#include "mining/MiningData.h"
#include "workers/WorkerData.h"

namespace dv::test {
namespace {

constexpr const char* kHire = "WorkersPanel/HireNewWorkerBtn";
constexpr const char* kHirePrice = "WorkersPanel/HireNewWorkerBtn/Price";
constexpr const char* kCantHire = "PopupCantHireNewWorker";

using Hiring = WorkersTest;

// Stands in for a coin list on the same screen.
class CountingCryptaList : public Controller, public CryptaListRedraw {
public:
    void DrawCryptaList() override { ++draws; }
    int draws = 0;
};

// The hired count includes granted workers, so the number paid for is hired minus the grant.
struct PriceCase {
    const char* what;
    int labLevel;  // lab upgrade 3 ("startingworkersamount"): level 3 grants 2 workers
    int hired;
    double price;
    std::string priceText;
};

// The row is the number of paid workers plus one, and the paid number never drops below zero. With
// two granted and three hired it is 3 - 2 + 1 = 2, so 600. With two granted and none hired it
// stays at row 1 instead of going negative.
TEST_F(Hiring, TheNextHireCostsTheRowAfterTheWorkersThePlayerPaidFor) {
    const PriceCase cases[] = {
        {"fresh game: row 1", 1, 0, 100, "100$"},
        {"two granted, both hired: row 1 again", 3, 2, 100, "100$"},
        {"two granted, one paid: row 2", 3, 3, 600, "600$"},
        {"lab raised since the reset, none hired yet", 3, 0, 100, "100$"},
        {"twelve paid: row 13, rounded", 1, 12, 2.17678e11, "217.7B$"},
    };
    for (const PriceCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The game is shared by all cases, so the workers of the previous one must go before new
        // ones are hired.
        game.Parts().workerData.ResetWorkerMiningDataList();
        SetLabLevel(3, c.labLevel);
        Hire(c.hired);
        WorkerListController& panel = OpenWorkers();
        EXPECT_DOUBLE_EQ(panel.GetCachedNewWorkerPrice(), c.price);
        EXPECT_TRUE(Shown(kHire));
        EXPECT_EQ(Get(kHirePrice).GetText()->text, c.priceText);
    }
}

TEST_F(Hiring, MoneyExactlyAtThePriceHiresAndLeavesNothing) {
    // Both granted workers are hired already, so the next one is the first to be paid for and
    // costs 100.
    SetLabLevel(3, 3);
    Hire(2);
    SetMoney(100);
    OpenWorkers();
    EXPECT_EQ(Picture(kHire), "Images/hire_btn");

    EXPECT_TRUE(Press(kHire));
    EXPECT_EQ(game.Parts().gameDataController.GetPlayerMoney(), 0);
    EXPECT_EQ(game.Parts().gameDataController.GetWorkersAmount(), 3);
    // Entry 0 belongs to the player and the workers follow by id, so three workers make four
    // entries. The new worker starts with item 1.
    EXPECT_EQ(game.Parts().gameDataController.GetItemSelectedByWorkersList(), (std::vector<int>{1, 1, 1, 1}));
    EXPECT_GT(game.Parts().miningData.GetWorkerCoinsCount(3), 0) << "the new worker mines from its first pass";
    EXPECT_EQ(Param("WorkersPanel/TotalWorkers", "workeramount"), "3");
    EXPECT_EQ(audio.effects.back(), "Audio/btn_click_success");
    Frame();
    EXPECT_EQ(RowCount(), 3);
    EXPECT_EQ(Get("Worker_3/Bg/IdName").GetText()->text, "3. en:Clara_Keller");

    // The next hire costs row 2 and the money is gone: the look and the action turn together.
    EXPECT_EQ(Get(kHirePrice).GetText()->text, "600$");
    EXPECT_EQ(Picture(kHire), "Images/hire_btn_inactive");
    EXPECT_FALSE(Shown(kCantHire));
    EXPECT_TRUE(Press(kHire));
    EXPECT_TRUE(Shown(kCantHire));
    // The popup shows the price minus the money, here 600 - 0.
    EXPECT_EQ(Get("PopupCantHireNewWorker/Window/Shortfall/Amount").GetText()->text, "-600 $");
    EXPECT_EQ(audio.effects.back(), "Audio/btn_click_failure");
    EXPECT_EQ(game.Parts().gameDataController.GetWorkersAmount(), 3) << "nothing hired";
    EXPECT_EQ(game.Parts().gameDataController.GetPlayerMoney(), 0) << "nothing charged";
}

// Between two frames the money can go: the press asks the hire, which refuses it.
TEST_F(Hiring, MoneyGoneBeforeThePressHiresNobodyAndShowsWhatIsLacking) {
    SetMoney(100);
    OpenWorkers();
    EXPECT_EQ(Picture(kHire), "Images/hire_btn");
    SetMoney(40);
    EXPECT_TRUE(Press(kHire));
    EXPECT_TRUE(Shown(kCantHire));
    // The amount comes from the money at the press, 100 - 40 = 60, not from the money at the time
    // the button was drawn.
    EXPECT_EQ(Get("PopupCantHireNewWorker/Window/Shortfall/Amount").GetText()->text, "-60 $");
    EXPECT_EQ(audio.effects.back(), "Audio/btn_click_failure");
    EXPECT_EQ(game.Parts().gameDataController.GetWorkersAmount(), 0);
    EXPECT_EQ(game.Parts().gameDataController.GetPlayerMoney(), 40);
}

TEST_F(Hiring, ShortMoneyShowsTheCantHirePopupAndTheButtonTurnsWhenMoneyArrives) {
    // One cent short is enough to refuse the hire.
    SetMoney(99.99);
    OpenWorkers();
    EXPECT_TRUE(Shown("WorkersPanel/YouDontHaveWorkers"));
    EXPECT_EQ(RowCount(), 0);
    EXPECT_EQ(Picture(kHire), "Images/hire_btn_inactive");
    Press(kHire);
    EXPECT_TRUE(Shown(kCantHire));
    EXPECT_EQ(game.Parts().gameDataController.GetWorkersAmount(), 0);

    EXPECT_EQ(Get(kHirePrice).GetText()->style.color, look::kTextMuted);

    // The next frame turns the button once the money covers the price.
    Press(kCantHire + std::string("/Window/CloseButton"));
    // Setting the money tells the panel nothing, so the button can turn only because the panel
    // compares price and money again during a frame.
    SetMoney(100);
    Frame();
    EXPECT_EQ(Picture(kHire), "Images/hire_btn");
    EXPECT_EQ(Get(kHirePrice).GetText()->style.color, look::kText);
    Press(kHire);
    EXPECT_EQ(game.Parts().gameDataController.GetWorkersAmount(), 1);
    EXPECT_FALSE(Shown("WorkersPanel/YouDontHaveWorkers"));
}

TEST_F(Hiring, WithEveryWorkerHiredTheButtonIsGoneAndNothingMoreCanBeHired) {
    Hire(WorkerData::kWorkerCount);
    // The money is far above the dearest row, about 8.5e82, so a hidden button cannot be put down
    // to a lack of money.
    SetMoney(1e300);
    WorkerListController& panel = OpenWorkers();
    EXPECT_FALSE(Shown(kHire));
    // Zero means that no next worker exists, not that the next one is free.
    EXPECT_EQ(panel.GetCachedNewWorkerPrice(), 0);
    EXPECT_EQ(RowCount(), 105);

    panel.HireNewWorker();  // a stale click that reached it anyway
    // Three seconds are long enough for the panel's periodic refresh to run, which must not bring
    // the button back.
    Frame(3);
    EXPECT_EQ(game.Parts().gameDataController.GetWorkersAmount(), 105);
    EXPECT_EQ(game.Parts().gameDataController.GetPlayerMoney(), 1e300);
    EXPECT_FALSE(Shown(kHire)) << "the refresh keeps it hidden";
}

TEST_F(Hiring, TheLastHireOfTheTableHidesTheButton) {
    // With 104 workers hired and none granted, the next hire is row 105, the last of the table.
    Hire(WorkerData::kWorkerCount - 1);
    SetMoney(1e300);
    WorkerListController& panel = OpenWorkers();
    EXPECT_DOUBLE_EQ(panel.GetCachedNewWorkerPrice(), 8.46701e82);
    Press(kHire);
    EXPECT_EQ(game.Parts().gameDataController.GetWorkersAmount(), 105);
    // No frame runs between the press and this check, so the press itself has to hide the button.
    EXPECT_FALSE(Shown(kHire));
    EXPECT_EQ(panel.GetCachedNewWorkerPrice(), 0);
}

TEST_F(Hiring, AHireRedrawsTheCoinListOfTheScreen) {
    SetMoney(100);
    WorkerListController& panel = OpenWorkers();
    // The list is created after the screen is open because it hangs below that scene's root. The
    // panel reaches it only through the redraw interface.
    auto& coins = ui.SceneRoot()->CreateChild("CryptaList").AddController<CountingCryptaList>();
    panel.SetCoinList(coins);
    Press(kHire);
    EXPECT_EQ(coins.draws, 1) << "the new worker's coins join the list";
    Press(kHire);  // short of money now: no hire, no redraw
    EXPECT_EQ(coins.draws, 1);
}

}  // namespace
}  // namespace dv::test
