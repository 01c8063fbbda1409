/*
 * Checks buying battery sets: what a purchase gives, how the draw is weighted, and that a refused
 * one leaves the store untouched. Crystals and stock are written to the store first, then BuySet
 * either reports the outcome in test mode or pays, draws and saves. The packs it returns are
 * compared with the stock, and whole snapshots of the store show that nothing changed. Pool is
 * checked by itself, since it gives the weighted levels without any randomness.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "BatteryFixture.h"
#include "batteries/BatterySetPurchase.h"
#include "batteries/BatterySets.h"

namespace dv::test {
namespace {

// Adds up the batteries, not the packs: one pack may hold several of the same level.
int Total(const std::vector<BatteriesPack>& packs) {
    return std::accumulate(packs.begin(), packs.end(), 0,
                           [](int sum, const BatteriesPack& p) { return sum + p.amount; });
}

class Sets : public BatterySetShop {
protected:
    BatterySetPurchase& Rules() { return sets; }
    // The stock over all levels, to be held against the number of batteries a set promises.
    int Stocked() {
        const std::vector<int> stock = Data().GetBatteryList();
        return std::accumulate(stock.begin(), stock.end(), 0);
    }
};

// Each set with exactly its price: all of it is spent on its number of batteries, each of
// a level its weights allow, and the stock holds what the packs say.
TEST_F(Sets, ASetBoughtWithExactlyItsPriceGivesItsBatteriesAndLeavesNothing) {
    struct Case {
        int setId;
        int batteries;
        int lowest;
        int highest;
    };
    const Case cases[] = {{1, 5, 1, 3}, {2, 6, 1, 3}, {3, 7, 1, 5}, {4, 8, 1, 5},
                          {5, 9, 1, 6}, {6, 9, 4, 7}, {7, 9, 2, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setId);
        // Emptied for each set, so that the stock afterwards is this purchase alone and can be
        // compared with the packs.
        SetStock(std::vector<int>(9, 0));
        SetCrystals(batterysets::Find(c.setId)->setPrice);
        const SetPurchase bought = Rules().BuySet(c.setId);
        ASSERT_TRUE(bought.IsDone());
        EXPECT_EQ(Data().GetPlayerActiveCrystals(), 0);
        EXPECT_EQ(Total(bought.value), c.batteries);
        EXPECT_EQ(Stocked(), c.batteries);
        for (const BatteriesPack& pack : bought.value) {
            EXPECT_GE(pack.packId, c.lowest);
            EXPECT_LE(pack.packId, c.highest);
            // A pack's id is its battery level, so it can be used to look up the stock.
            EXPECT_EQ(Data().GetBatteryAmount(pack.packId), pack.amount);
        }
    }
}

// The pool holds a level once for each unit of its weight, so a uniform pick from it is a weighted
// draw. Better luck adds entries for one level of the set: with luck 10, set 7 grows from 98
// entries to 108 and that level from 3 to 13.
TEST_F(Sets, ThePoolFollowsTheWeightsAndTheBetterLuck) {
    struct Case {
        int setId;
        double betterLuck;
        std::size_t size;
        int betterLuckEntries;
        int lowestLevel;
    };
    const Case cases[] = {
        {1, 0, 100, 2, 1}, {6, 0, 100, 3, 4}, {7, 0, 98, 3, 2}, {7, 10, 108, 13, 2}, {3, 2.5, 103, 4, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setId);
        SCOPED_TRACE(c.betterLuck);
        const BatterySet& set = *batterysets::Find(c.setId);
        const std::vector<int> pool = BatterySetPurchase::Pool(set, c.betterLuck);
        EXPECT_EQ(pool.size(), c.size);
        // Pool entries count levels from 0, hence one less here and one more for the lowest level
        // below.
        EXPECT_EQ(std::count(pool.begin(), pool.end(), set.betterLuckLevel - 1), c.betterLuckEntries);
        EXPECT_EQ(*std::min_element(pool.begin(), pool.end()) + 1, c.lowestLevel);
        EXPECT_TRUE(std::is_sorted(pool.begin(), pool.end()));
    }
}

TEST_F(Sets, NotEnoughCrystalsOrAnUnknownSetBuysNothing) {
    struct Case {
        int setId;
        double crystals;
        ActionOutcome outcome;
    };
    // Set 1 at 989 crystals is short by 1. Ids 0 and 8 lie just outside the seven sets, and their
    // huge balance rules out money as the reason for the refusal.
    const Case cases[] = {{1, 989, ActionOutcome::NotEnough},
                          {7, 4.9e18, ActionOutcome::NotEnough},
                          {0, 1e30, ActionOutcome::Unavailable},
                          {8, 1e30, ActionOutcome::Unavailable}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setId);
        SetCrystals(c.crystals);
        // Taken before both calls, so neither the test nor the real attempt may write anything.
        const auto before = prefs.All();
        EXPECT_EQ(Rules().BuySet(c.setId, ActionMode::Test).outcome, c.outcome);
        const SetPurchase bought = Rules().BuySet(c.setId);
        EXPECT_EQ(bought.outcome, c.outcome);
        // A missing currency and a shortfall are named just when crystals are the problem; an
        // unknown set reports none and 0.
        EXPECT_EQ(bought.lacking, c.outcome == ActionOutcome::NotEnough ? Currency::Crystals : Currency::None);
        EXPECT_DOUBLE_EQ(bought.shortBy, c.outcome == ActionOutcome::NotEnough ? bought.price - c.crystals : 0);
        EXPECT_TRUE(bought.value.empty());
        EXPECT_EQ(prefs.All(), before);
    }
}

TEST_F(Sets, ATestOrARefusedSaveChangesNothing) {
    SetCrystals(1e6);
    const auto before = prefs.All();
    // Shows that the purchase would succeed, so the refusal further down can only come from the
    // save.
    EXPECT_TRUE(Rules().BuySet(2, ActionMode::Test).IsDone());
    EXPECT_EQ(prefs.All(), before);
    prefs.full = true;
    const SetPurchase refused = Rules().BuySet(2);
    EXPECT_EQ(refused.outcome, ActionOutcome::NotSaved);
    EXPECT_TRUE(refused.value.empty());
    // Neither the payment nor the batteries may remain: a failed save must not leave one without
    // the other.
    EXPECT_EQ(prefs.All(), before);
}

// The packs list each level once, in the order each was first drawn.
TEST_F(Sets, PacksListEachLevelOnce) {
    SetCrystals(1e19);
    for (int purchase = 0; purchase < 20; ++purchase) {
        const SetPurchase bought = Rules().BuySet(7);
        std::vector<int> levels;
        for (const BatteriesPack& pack : bought.value) levels.push_back(pack.packId);
        // Sorted first because adjacent_find sees only neighbours, and the packs come in the order
        // they were drawn.
        std::sort(levels.begin(), levels.end());
        EXPECT_EQ(std::adjacent_find(levels.begin(), levels.end()), levels.end());
    }
}

}  // namespace
}  // namespace dv::test
