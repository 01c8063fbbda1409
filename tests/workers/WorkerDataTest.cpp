/*
 * Checks the worker table, which has 105 rows with a price, an avatar and a name key, and the
 * tallies of what hired workers have mined. The fixture gives each test its own platform, and a
 * test builds its catalogues on top of that, so saved values must be in the preferences before the
 * catalogues exist. Worker ids start at 1 while the tally list starts at index 0, so worker 2 is
 * the second entry. Cooler 5 is what moves a price away from its base.
 */
#include <gtest/gtest.h>

#include <set>

#include "coolers/CoolerData.h"
#include "core/GameDataController.h"
#include "platform/PreferenceStore.h"
#include "support/Catalogues.h"
#include "support/TestPlatform.h"
#include "workers/WorkerData.h"

namespace dv {
namespace {

class WorkerDataTest : public ::testing::Test {
protected:
    test::TestPlatform tp;
};

// The price is 100 * 6^(id - 1). Row 12 is still exact at 36279705600, while row 13 would be
// 217678233600 and is held as 2.17678e11. The comparison is exact, so a table computed without
// that rounding fails from row 13 on.
TEST_F(WorkerDataTest, PricesGrowSixfoldAndKeepSixDigitsFromRowThirteen) {
    test::Catalogues catalogues{tp};
    const auto& workers = catalogues.workers.GetWorkerList();
    ASSERT_EQ(workers.size(), 105u);
    const std::pair<int, double> rows[] = {
        {1, 100},         {2, 600},         {12, 36279705600}, {13, 2.17678e11},  {20, 6.0936e16},
        {36, 1.71907e29}, {50, 1.34714e40}, {100, 1.08886e79}, {105, 8.46701e82},
    };
    for (const auto& [id, priceBase] : rows) {
        const Worker& worker = workers.at(id);
        EXPECT_EQ(worker.GetId(), id);
        EXPECT_EQ(worker.GetPriceBase(), priceBase) << "worker " << id;
        EXPECT_EQ(worker.GetPrice(), priceBase) << "worker " << id;  // cooler 5 at level 1 counts as 1
    }
}

TEST_F(WorkerDataTest, AvatarsComeRoundEveryThirtyFiveWorkers) {
    test::Catalogues catalogues{tp};
    const auto& workers = catalogues.workers.GetWorkerList();
    // The avatar is (id - 1) % 35 + 1, so the pairs sit on both sides of each wrap: 35 gives 35,
    // 36 gives 1.
    const std::pair<int, int> avatars[] = {{1, 1}, {35, 35}, {36, 1}, {70, 35}, {71, 1}, {105, 35}};
    for (const auto& [id, picId] : avatars) EXPECT_EQ(workers.at(id).GetPicId(), picId) << "worker " << id;
}

TEST_F(WorkerDataTest, NameKeysAreDistinctGivenAndFamilyNames) {
    test::Catalogues catalogues{tp};
    std::set<std::string> names;
    for (const auto& [id, worker] : catalogues.workers.GetWorkerList()) {
        const std::string& key = worker.GetName();  // the test localization answers with the key
        const auto joint = key.find('_');
        // A key needs exactly one underscore with text on both sides of it.
        EXPECT_TRUE(joint != std::string::npos && joint > 0 && joint + 1 < key.size()) << key;
        EXPECT_EQ(key.find('_', joint + 1), std::string::npos) << key;
        names.insert(key);
    }
    // The set drops duplicates, so 105 entries mean that no two workers share a key.
    EXPECT_EQ(names.size(), 105u);
}

TEST_F(WorkerDataTest, CoolerFiveRepricesEveryWorkerWithOneReduction) {
    test::Catalogues catalogues{tp};
    WorkerData& workers = catalogues.workers;
    workers.GetWorkerList();
    // The level is stored first, then taken over by the coolers, and only then are the workers
    // repriced, so that each step can see the result of the one before.
    catalogues.data.SetCoolerUpgradeLevel(5, 2);
    catalogues.coolers.UpdateCoolerUpgradeListLevel();
    workers.UpdateWorkerListPrice();

    // The fifteen digits matter: 1.0 / 3 lies about six representable steps away, and
    // EXPECT_DOUBLE_EQ accepts four.
    const double third = 0.333333333333333;
    EXPECT_DOUBLE_EQ(workers.GetWorkerReduction(), third);
    for (const auto& [id, worker] : workers.GetWorkerList())
        EXPECT_EQ(worker.GetPrice(), worker.GetPriceBase() * third);
    // 600 times the shortened third falls just under 200, hence the tolerance.
    EXPECT_NEAR(workers.GetWorkerList().at(2).GetPrice(), 200, 1e-9);
}

TEST_F(WorkerDataTest, HiringAndCreditingTheSavedTallies) {
    tp.prefs.SetString("workerminingdatalist", R"({"Items":[5,7]})");
    tp.prefs.SetString("totalminingamount", "12");
    test::Catalogues catalogues{tp};
    WorkerData& workers = catalogues.workers;
    EXPECT_EQ(catalogues.data.GetWorkersAmount(), 2);

    workers.UpdateMinedAmount(2, 10);
    // Mining adds to the tally, 7 + 10 = 17, and the same 10 takes the total from 12 to 22.
    EXPECT_EQ(workers.GetWorkerMiningDataList(), (std::vector<double>{5, 17}));
    EXPECT_EQ(workers.GetTotalWorkerMined(), 22);

    workers.HireNewWorker();
    EXPECT_EQ(workers.GetWorkerMiningDataList(), (std::vector<double>{5, 17, 0}));
    EXPECT_EQ(catalogues.data.GetWorkersAmount(), 3);
    EXPECT_EQ(workers.GetMinedAmount(3), 0);

    // Ids that are not hired change nothing.
    workers.UpdateMinedAmount(4, 10);
    workers.UpdateMinedAmount(0, 10);
    EXPECT_EQ(workers.GetTotalWorkerMined(), 22);
    EXPECT_EQ(workers.GetMinedAmount(4), 0);
}

TEST_F(WorkerDataTest, ADamagedSaveNeverHiresMoreWorkersThanTheTableHas) {
    std::string items = "1";
    // The loop appends 109 entries to the first one, so the save holds 110 tallies, five more than
    // the table has rows.
    for (int i = 1; i < 110; ++i) items += ",1";
    tp.prefs.SetString("workerminingdatalist", R"({"Items":[)" + items + "]}");
    test::Catalogues catalogues{tp};
    EXPECT_EQ(catalogues.data.GetWorkersAmount(), 105);
}

TEST_F(WorkerDataTest, FreshInstallHasNoWorkers) {
    test::Catalogues catalogues{tp};
    EXPECT_TRUE(catalogues.workers.GetWorkerMiningDataList().empty());
    EXPECT_EQ(catalogues.workers.GetTotalWorkerMined(), 0);
    EXPECT_EQ(catalogues.data.GetWorkersAmount(), 0);
}

}  // namespace
}  // namespace dv
