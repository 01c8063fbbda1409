#include <tuple>
#include <vector>

#include "core/AutoSale.h"
#include "core/NumberText.h"
#include "mining/EngineFixture.h"

namespace dv {
namespace {

using MiningEngine = test::EngineFixture;

// Item 1, every miner's first item, mines coin 2 on draws 0..49, coin 3 on 50..52 and
// nothing on 53..99. With no upgrades a tap or a pass mines 1.3; coin 2 sells at 100.

TEST(BonusPass, ChanceInPercentAgainstARollOf0To99) {
    struct Case {
        double chance;
        int roll;
        bool bonus;
    };
    for (const Case& c : {Case{0, 0, false}, Case{0, 99, false}, Case{100, 0, true}, Case{100, 99, true},
                          Case{0.5, 0, true}, Case{0.5, 1, false}, Case{10, 9, true}, Case{10, 10, false}})
        EXPECT_EQ(MiningEngineController::IsBonusPass(c.chance, c.roll), c.bonus)
            << "chance " << c.chance << " roll " << c.roll;
}

TEST_F(MiningEngine, TapMinesTheBonusAmountOnlyWhenTheRollIsBelowTheLabChance) {
    SaveLabLevels({1, 1, 1, 1, 1, 1, 3, 2, 1});  // bonus chance 10 %, bonus amount 25 %
    Start();
    random.ints = {0, 9, 0, 10};  // coin 2 with roll 9, then coin 2 with roll 10
    Engine().PlayerMines();
    const double bonusTap = 0.325 * (1.3 / 100) + 1.3;
    EXPECT_DOUBLE_EQ(Coin(2).GetAmount(), bonusTap);
    Engine().PlayerMines();
    EXPECT_DOUBLE_EQ(Coin(2).GetAmount(), bonusTap + 1.3);
    EXPECT_EQ(Data().GetWorkersAmount(), 0);
}

TEST_F(MiningEngine, WorkerPassOnBitcoinRollsNoBonusAndCreditsTheWorkerAtBitcoinsPrice) {
    SaveLabLevels({1, 1, 1, 1, 1, 1, 45, 45, 1});  // a 98 % bonus chance must not matter for Bitcoin
    Start();
    const int worker = HireWorker();
    random.ints = {0};
    const int drawsBefore = random.intDraws;
    EXPECT_DOUBLE_EQ(Engine().UpdateCryptaAmount(1, worker), 1.3);
    EXPECT_EQ(random.intDraws, drawsBefore);
    EXPECT_DOUBLE_EQ(Coin(1).GetAmount(), 1.3);
    EXPECT_DOUBLE_EQ(game->Parts().workerData.GetMinedAmount(worker), 13);
    EXPECT_DOUBLE_EQ(game->Parts().workerData.GetTotalWorkerMined(), 13);
}

TEST_F(MiningEngine, EmptyDrawMinesNothingAndCreditsNoWorker) {
    Start();
    const int worker = HireWorker();
    random.ints = {60};
    EXPECT_EQ(Engine().UpdateCryptaAmount(game->Parts().miningData.GetRandomCoin(worker), worker), 0);
    EXPECT_EQ(game->Parts().workerData.GetMinedAmount(worker), 0);
    for (const auto& [id, coin] : game->Parts().cryptaData.GetCryptaList()) EXPECT_EQ(coin.GetAmount(), 0) << id;
}

TEST_F(MiningEngine, WorkersMineOneIntervalAfterStartThenEveryInterval) {
    Start();
    HireWorker();
    Run(2.9);
    EXPECT_EQ(Coin(2).GetAmount(), 0);
    Run(0.1);
    EXPECT_DOUBLE_EQ(Coin(2).GetAmount(), 1.3);
    const int second = HireWorker();  // hired during a wait: mines from the next pass on
    Run(3);
    EXPECT_DOUBLE_EQ(Coin(2).GetAmount(), 1.3 * 3);
    EXPECT_DOUBLE_EQ(game->Parts().workerData.GetMinedAmount(1), 260);
    EXPECT_DOUBLE_EQ(game->Parts().workerData.GetMinedAmount(second), 130);
}

TEST_F(MiningEngine, WithoutWorkersTheLoopWaitsAndMinesNothing) {
    Start();
    Run(30);
    EXPECT_TRUE(Engine().IsWorkersMiningRunning());
    EXPECT_EQ(random.intDraws, 0);
    for (const auto& [id, coin] : game->Parts().cryptaData.GetCryptaList()) EXPECT_EQ(coin.GetAmount(), 0) << id;
}

TEST_F(MiningEngine, PeriodicSaveWritesHeldCoinsTalliesAndLastPlayedTimeAndCheckpointsWithoutFlushing) {
    Start();
    HireWorker();
    Run(60);  // saves at 0 and 60; the pass at 60 comes after that save
    EXPECT_NEAR(Data().GetMinedCryptaAmountList()[1], 19 * 1.3, 1e-9);
    EXPECT_NEAR(Coin(2).GetAmount(), 20 * 1.3, 1e-9);
    ASSERT_EQ(Data().GetWorkerMiningDataList().size(), 1u);
    EXPECT_NEAR(Data().GetWorkerMiningDataList()[0], 19 * 130, 1e-6);
    EXPECT_NEAR(Data().GetTotalMiningAmount(), 19 * 130, 1e-6);
    EXPECT_EQ(Data().GetLastPlayedTime(), "03/12/2024 10:01:00");
    EXPECT_EQ(tp.prefs.FlushCount(), 0);
    EXPECT_EQ(tp.prefs.CheckpointCount(), 2);

    // Pending offline earnings keep the start of the offline period where it is.
    Data().SetIsOfflineMiningCollected(false);
    Run(60);
    EXPECT_EQ(Data().GetLastPlayedTime(), "03/12/2024 10:01:00");
    EXPECT_NEAR(Data().GetMinedCryptaAmountList()[1], 39 * 1.3, 1e-9);
}

// A crash right after the sale must neither give the coins back nor count the money twice.
TEST_F(MiningEngine, ASaleSavesTheMoneyTheCoinsAndTheCrystalProgressAtOnce) {
    tp.prefs.SetString("minedcryptaamountlist", JsonHelper::ToJson(std::vector<double>{0, 10000}));
    Start();
    const ActionResult sale = Engine().SellCryptaById(2);  // 1000000 $, below the first crystal
    EXPECT_TRUE(sale.IsDone());
    EXPECT_DOUBLE_EQ(sale.price, 1000000);
    EXPECT_EQ(Data().GetCrystalEarningData(), (std::vector<double>{9000000, 10000000}));
    EXPECT_EQ(Data().GetMinedCryptaAmountList()[1], 0);
    EXPECT_DOUBLE_EQ(Data().GetPlayerMoney(), 1000000);
}

struct CrystalCase {
    double startPassive;
    double earned;
    double passive;
    double left;
    double step;
};

class CrystalProgress : public test::EngineFixture, public ::testing::WithParamInterface<CrystalCase> {};

TEST_P(CrystalProgress, ASaleCountsDownToTheNextCrystal) {
    const CrystalCase& c = GetParam();
    tp.prefs.SetString("passivecrystals", ToNumberText(c.startPassive));
    tp.prefs.SetString("minedcryptaamountlist", JsonHelper::ToJson(std::vector<double>{0, c.earned / 100}));
    Start();
    Engine().SellCryptaById(2);
    EXPECT_EQ(Coin(2).GetAmount(), 0);
    EXPECT_DOUBLE_EQ(Data().GetPlayerMoney(), c.earned);
    EXPECT_DOUBLE_EQ(Data().GetPlayerPassiveCrystals(), c.passive);
    const std::vector<double>& progress = Engine().GetCrystalEarningData();
    EXPECT_NEAR(progress[0], c.left, 1e-6);
    EXPECT_NEAR(progress[1], c.step, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(
    Sales, CrystalProgress,
    ::testing::Values(CrystalCase{0, 25000000, 2, 5648101.025, 10433601.025},  // one percent of 0 and 1 is below 1
                      CrystalCase{0, 10000000, 1, 10214500, 10214500},         // exactly the rest: the new step
                      CrystalCase{0, 9999999, 0, 1, 10000000}, CrystalCase{0, 0, 0, 10000000, 10000000},
                      CrystalCase{150, 10000000, 151.5, 10214500, 10214500}));

TEST_F(MiningEngine, DamagedCrystalProgressReadsAsTheFirstCrystal) {
    tp.prefs.SetString("crystalearningdata", R"({"Items":[0,0]})");
    tp.prefs.SetString("minedcryptaamountlist", JsonHelper::ToJson(std::vector<double>{0, 1}));
    Start();
    EXPECT_EQ(Engine().GetCrystalEarningData(), (std::vector<double>{10000000, 10000000}));
    Engine().SellCryptaById(2);  // would never end with a step of 0
    EXPECT_EQ(Data().GetPlayerPassiveCrystals(), 0);
}

TEST_F(MiningEngine, GoodPriceSaleSellsOnlyCoinsWhosePriceWentUp) {
    Start();
    random.floats = {0.8f, 0.8f, 1.2f, 0.7f};  // coins 2 and 3 at 0, then coin 2 up and coin 3 down at 4
    Run(4);
    CryptaData& crypta = game->Parts().cryptaData;
    for (int id : {1, 2, 3, 54}) crypta.UpdateCryptaAmount(id, 10);
    EXPECT_EQ(Coin(54).GetCryptaPrice().oldPrice, Coin(54).GetCryptaPrice().newPrice);  // not mined: never moves
    EXPECT_EQ(Coin(1).GetCryptaPrice().newPrice, 10);

    Engine().AutoSaleByGoodPrice();
    EXPECT_EQ(Coin(2).GetAmount(), 0);
    EXPECT_EQ(Coin(3).GetAmount(), 10);
    EXPECT_EQ(Coin(54).GetAmount(), 10);
    EXPECT_NEAR(Data().GetPlayerMoney(), 10 * 120, 1e-3);

    Engine().SellAllCrypta();
    EXPECT_EQ(Coin(3).GetAmount(), 0);
    EXPECT_EQ(Coin(54).GetAmount(), 0);
    EXPECT_EQ(Coin(1).GetAmount(), 10);  // Bitcoin is never sold
}

TEST_F(MiningEngine, SwitchingTheAutomaticSaleLeavesOnlyTheNewTimer) {
    Start();
    Engine().InvokeAutoSaleAnyPrice();
    Engine().InvokeAutoSaleGoodPrice();
    Run(1);
    game->Parts().cryptaData.UpdateCryptaAmount(2, 5);
    Run(6.5);  // the sale at 7 keeps coin 2, whose price has not gone up; an any-price sale would not
    EXPECT_EQ(Coin(2).GetAmount(), 5);
    EXPECT_TRUE(Engine().IsAutoSaleRunning());
    random.floats = {1, 1, 1.3f, 1.3f};  // unchanged at 8, up at 12
    Run(7);                              // the sale at 14
    EXPECT_EQ(Coin(2).GetAmount(), 0);
    Engine().DisableInvokeAutoSale();
    EXPECT_FALSE(Engine().IsAutoSaleRunning());
}

TEST_F(MiningEngine, SavedAnyPriceSaleStartsWithTheEngineAndTheStoresResetStopsIt) {
    AutoSale autoSale;
    autoSale.EnableByAnyPrice();
    tp.prefs.SetString("auto_sale", JsonHelper::ToRecordJson(autoSale));
    tp.prefs.SetString("minedcryptaamountlist", JsonHelper::ToJson(std::vector<double>{0, 5}));
    Start();
    EXPECT_TRUE(Engine().IsAutoSaleRunning());
    Run(0);
    EXPECT_EQ(Coin(2).GetAmount(), 0);
    EXPECT_DOUBLE_EQ(Data().GetPlayerMoney(), 500);
    Data().ResetGame();
    EXPECT_FALSE(Engine().IsAutoSaleRunning());
}

struct RecordedDrop {
    double amount;
    int coinId;
    int workerId;
    double gameTime;
};

struct RecordingDrops : CoinDropView {
    const Clock& clock;
    std::vector<RecordedDrop> drops;
    explicit RecordingDrops(const Clock& c) : clock(c) {}
    void DropCoin(double amount, int coinId, int workerId) override {
        drops.push_back({amount, coinId, workerId, clock.GameTime()});
    }
};

TEST_F(MiningEngine, TapCoinsFallAtOnceAndWorkerCoinsAfterARandomDelay) {
    Start();
    HireWorker();
    RecordingDrops view{tp.clock};
    Engine().SetEmitterController(&view);
    random.floats = {1, 1, 2.5f};  // the price change at 0, then the delay of the pass at 3
    Engine().PlayerMines();
    ASSERT_EQ(view.drops.size(), 1u);
    EXPECT_EQ(view.drops[0].workerId, 0);
    Run(5.4);
    EXPECT_EQ(view.drops.size(), 1u);
    Run(0.2);
    ASSERT_EQ(view.drops.size(), 2u);
    EXPECT_DOUBLE_EQ(view.drops[1].amount, 1.3);
    EXPECT_EQ(view.drops[1].coinId, 2);
    EXPECT_EQ(view.drops[1].workerId, 1);
    EXPECT_NEAR(view.drops[1].gameTime, 5.5, 1e-9);

    // With no effect on screen nothing is delayed, so no delay is drawn.
    Engine().SetEmitterController(nullptr);
    const int floatDraws = random.floatDraws;
    Run(2.3);  // the pass at 6, no price change before 8
    EXPECT_EQ(random.floatDraws, floatDraws);
    EXPECT_EQ(view.drops.size(), 2u);
}

struct RecordingCoinList : CryptaListView {
    std::vector<int> refreshed;
    void UpdateCryptaMinedAmount(int cryptaId) override { refreshed.push_back(cryptaId); }
};

TEST_F(MiningEngine, MiningAndSellingRefreshTheCoinsRowOnScreen) {
    Start();
    RecordingCoinList list;
    Engine().SetCryptaList(&list);
    Engine().PlayerMines();
    Engine().SellCryptaById(2);
    EXPECT_EQ(list.refreshed, (std::vector<int>{2, 2}));
    Engine().SetCryptaList(nullptr);
    Engine().PlayerMines();
    EXPECT_EQ(list.refreshed.size(), 2u);
}

}  // namespace
}  // namespace dv
