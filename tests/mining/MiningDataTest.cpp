/*
 * Checks what each miner can draw and how much a draw is worth. MiningData turns an item's coin
 * weights into a list of entries from which a random one is picked, and keeps the set of coins
 * being mined and the worker interval. CoinMiningFormula computes the amounts from boosts, and
 * CryptaData feeds it with the saved levels. The fixture wires these over one test platform; the
 * formula and the list building are tested without it.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/GameDataController.h"
#include "lab/GameUpgradeData.h"
#include "market/CoinMiningFormula.h"
#include "market/CryptaData.h"
#include "mining/MiningData.h"
#include "support/Catalogues.h"
#include "support/TestPlatform.h"

namespace dv {
namespace {

int CountOf(const std::vector<int>& list, int coin) {
    return static_cast<int>(std::count(list.begin(), list.end(), coin));
}

TEST(DrawList, WeightsBecomeEntriesPaddedToOneHundred) {
    struct Case {
        const char* name;
        CoinWeights weights;
        size_t length;
        std::map<int, int> counts;  // coin (or -1) -> entries
    };
    // Padding entries are -1, the empty draw. Fractions round up, so a weight of 0.1 still gets
    // one entry and can be drawn. Weights beyond one hundred are not cut or scaled: with 150
    // entries coin 2 comes up in 100 of 150 draws.
    const std::vector<Case> cases = {
        {"full hundred", {{2, 60}, {3, 40}}, 100, {{2, 60}, {3, 40}, {-1, 0}}},
        {"short list", {{2, 30}}, 100, {{2, 30}, {-1, 70}}},
        {"fraction rounds up", {{2, 2.5f}}, 100, {{2, 3}, {-1, 97}}},
        {"tenth still draws", {{5, 50}, {1, 0.1f}}, 100, {{5, 50}, {1, 1}, {-1, 49}}},
        {"longer list kept whole", {{2, 100}, {3, 50}}, 150, {{2, 100}, {3, 50}, {-1, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<int> list = MiningData::BuildDrawList(c.weights);
        EXPECT_EQ(list.size(), c.length);
        for (const auto& [coin, count] : c.counts) EXPECT_EQ(CountOf(list, coin), count) << "coin " << coin;
    }
}

class MiningDataTest : public ::testing::Test {
protected:
    // The order matters: the catalogues are built on the platform, and the mining data on both.
    test::TestPlatform tp;
    test::Catalogues catalogues{tp};
    MiningData mining{catalogues.data, tp.random, catalogues.crypta, catalogues.items};
};

TEST_F(MiningDataTest, EachMinerDrawsFromItsOwnItem) {
    catalogues.data.UpdateItemSelectedByWorker(1, 2);  // worker 1 mines with item 2
    mining.UpdateMiningFormulas(2);                    // the saved list knows only miners 0 and 1

    EXPECT_EQ(CountOf(mining.GetWorkerCoins(0), 2), 50);
    EXPECT_EQ(CountOf(mining.GetWorkerCoins(0), 3), 3);
    EXPECT_EQ(CountOf(mining.GetWorkerCoins(1), 4), 10);
    EXPECT_EQ(mining.GetWorkerCoinsCount(1), 100);
    // Miner 2 got no list above. An unknown miner reads as having no coins and draws empty instead
    // of failing.
    EXPECT_EQ(mining.GetWorkerCoinsCount(2), 0);
    EXPECT_EQ(mining.GetRandomCoin(2), MiningData::kEmptyDraw);
    EXPECT_EQ(mining.GetRandomCoin(7), MiningData::kEmptyDraw);
}

TEST_F(MiningDataTest, AnItemTheCatalogueLacksReadsAsItemOne) {
    // Written straight into the save, as a list with the unknown item 99 for miner 0.
    tp.prefs.SetString("itemselectedbyworkerslist", R"({"Items":[99]})");
    mining.UpdateMiningFormula(0);
    EXPECT_EQ(mining.GetWorkerCoins(0), MiningData::BuildDrawList({{2, 50}, {3, 3}}));
}

TEST_F(MiningDataTest, DrawsFollowTheWeights) {
    mining.UpdateMiningFormula(0);  // item 1: coin 2 at 50, coin 3 at 3, 47 empty
    std::map<int, int> seen;
    // Enough draws to make the limits wide: coin 2 is expected 10000 times with a spread of about
    // 71, and 400 either way is allowed.
    const int draws = 20000;
    for (int i = 0; i < draws; ++i) ++seen[mining.GetRandomCoin(0)];
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_NEAR(seen[2], draws * 0.50, draws * 0.02);
    EXPECT_NEAR(seen[3], draws * 0.03, draws * 0.01);
    EXPECT_NEAR(seen[-1], draws * 0.47, draws * 0.02);
}

TEST_F(MiningDataTest, MinedCoinsHoldBitcoinTheMinersCoinsAndHeldCoins) {
    catalogues.data.UpdateItemSelectedByWorker(1, 3);
    // Coin 40 is in no item used here; holding 2 of it is what brings it into the list.
    catalogues.crypta.UpdateCryptaAmount(40, 2);
    mining.UpdateMiningCoinsList();

    std::vector<int> ids;
    for (const auto& [id, mined] : mining.GetMiningCoinsList()) {
        EXPECT_TRUE(mined);
        ids.push_back(id);
    }
    // 1 is Bitcoin, 2 and 3 come from item 1 of miner 0, 4 and 5 from item 3 of worker 1. A coin
    // with several reasons to be listed appears once.
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3, 4, 5, 40}));
}

TEST_F(MiningDataTest, WorkerIntervalComesFromLabFourInSeconds) {
    EXPECT_EQ(mining.GetWorkerMiningTime(), 3.0f);
    catalogues.data.SetGameUpgradeLevel(4, 3);  // 2500 ms
    // The new level is in the saved data so far; the lab's list has to take it over before its
    // entry is passed on.
    catalogues.lab.UpdateGameUpgradeListData();
    catalogues.lab.UpdateGameUpgradeListLevel();
    mining.RecalculateWorkerMiningTime(catalogues.lab.GetGameUpgrade(4));
    EXPECT_EQ(mining.GetWorkerMiningTime(), 2.5f);
}

TEST(MiningFormula, AmountsOfOneCoin) {
    struct Case {
        const char* name;
        MiningBoosts boosts;
        double multiplicator;
        double crystal;
        MiningAmounts expected;
    };
    // The bonus part is 0.013 * bonus amount * (amount / 100). For a bonus amount of 100 that is
    // 1.3 * 0.013 = 0.0169, added to the plain 1.3. The click boosts raise the player's amounts
    // and leave the workers' alone.
    const std::vector<Case> cases = {
        {"nothing bought", {}, 1, 1, {1.3, 1.3, 1.3, 1.3}},
        {"bonus amount 100", {.bonusCryptaAmount = 100}, 1, 1, {1.3, 1.3169, 1.3, 1.3169}},
        // tap 1.3 + 0.013 * (20 + 25) = 1.885; the battery factor leaves the bonus part alone.
        {"tap boosts, bonus level 1, battery 3",
         {.extraClickMining = 20, .bonusCryptaAmount = 50, .clickBonus = 25},
         2,
         3,
         {1.885 * 2 * 3, 0.65 * (1.885 * 2 / 100) + 1.885 * 2 * 3, 2.6 * 3, 0.65 * (2.6 / 100) + 2.6 * 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const MiningAmounts a = CoinMiningFormula::CoinMiningAmounts(c.boosts, c.multiplicator, c.crystal);
        EXPECT_DOUBLE_EQ(a.playerMining, c.expected.playerMining);
        EXPECT_DOUBLE_EQ(a.playerMiningBns, c.expected.playerMiningBns);
        EXPECT_DOUBLE_EQ(a.workerMining, c.expected.workerMining);
        EXPECT_DOUBLE_EQ(a.workerMiningBns, c.expected.workerMiningBns);
    }
    // Growth and mining percentages add up: 1.3 * (1 + 0.05 + 0.50) = 2.015, the same for taps and
    // workers.
    const MiningAmounts btc = CoinMiningFormula::BitcoinMiningAmounts({.bitcoinGrowth = 5, .bitcoinMining = 50});
    EXPECT_DOUBLE_EQ(btc.playerMining, 2.015);
    EXPECT_DOUBLE_EQ(btc.workerMiningBns, 2.015);
}

TEST_F(MiningDataTest, CatalogueAmountsReadLabCoolersAndTheBestItemsBattery) {
    catalogues.data.SetGameUpgradeLevel(6, 2);         // extra click 20
    catalogues.data.SetGameUpgradeLevel(7, 3);         // bonus chance 10
    catalogues.data.SetGameUpgradeLevel(8, 3);         // bonus amount 50
    catalogues.data.SetGameUpgradeLevel(9, 2);         // bitcoin growth 5
    catalogues.data.SetCoolerUpgradeLevel(1, 2);       // click bonus 25
    catalogues.data.SetCoolerUpgradeLevel(4, 2);       // bitcoin mining 50
    catalogues.data.UpdateBonusMiningLevelList(3, 1);  // multiplicator 2
    catalogues.data.UpdateInsertedItemList(1, 2);      // coin 2 x3, coin 3 x2

    // Built after the levels were saved, so that it loads them; the fixture's own catalogues were
    // created before.
    test::Catalogues seeded{tp};
    CryptaData& crypta = seeded.crypta;
    crypta.RecalculateMiningAmounts();
    crypta.RecalculateBonusMiningChance();

    const Crypta& boosted = crypta.GetCoinData(3);
    // Tap amount 1.885 times multiplicator 2 times battery 2. For workers, below, the click boosts
    // fall away: 1.3 * 2 * 2 = 5.2.
    EXPECT_DOUBLE_EQ(boosted.GetPlayerMining(), 1.885 * 2 * 2);
    EXPECT_DOUBLE_EQ(boosted.GetPlayerMiningBns(), 0.65 * (1.885 * 2 / 100) + 1.885 * 2 * 2);
    EXPECT_DOUBLE_EQ(boosted.GetWorkerMining(), 2.6 * 2);
    // Coin 2 has the battery factor 3 but no multiplicator, and coin 10 has neither.
    EXPECT_DOUBLE_EQ(crypta.GetCoinData(2).GetWorkerMining(), 1.3 * 3);
    EXPECT_DOUBLE_EQ(crypta.GetCoinData(10).GetPlayerMining(), 1.885);
    EXPECT_DOUBLE_EQ(crypta.GetCoinData(10).GetWorkerMining(), 1.3);
    EXPECT_DOUBLE_EQ(crypta.GetCoinData(1).GetPlayerMining(), 2.015);
    EXPECT_DOUBLE_EQ(crypta.GetCoinData(1).GetWorkerMiningBns(), 2.015);
    EXPECT_EQ(crypta.GetBonusMiningChance(), 10);
}

}  // namespace
}  // namespace dv
