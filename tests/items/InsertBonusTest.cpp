/*
 * Checks how a battery's level turns into coin multipliers. The bonus table gives factors by
 * position, and the position picks a coin from the mining list of the player's best item. Each
 * query builds a fresh store and catalogues, so no case inherits another's battery.
 */
#include <gtest/gtest.h>

#include "core/GameDataController.h"
#include "items/InsertBonusData.h"
#include "items/ItemData.h"
#include "market/CryptaData.h"
#include "support/Catalogues.h"
#include "support/TestPlatform.h"

namespace dv {
namespace {

// The coin multipliers when the player's best item is `best` and a battery of
// `batteryLevel` sits in `batteryItem`.
std::map<int, float> Multipliers(int best, int batteryItem, int batteryLevel) {
    test::TestPlatform tp;
    test::Catalogues catalogues{tp};
    catalogues.data.UpdatePurchasedItemList(0, best, true);
    catalogues.data.UpdateInsertedItemList(batteryItem, batteryLevel);
    // The items keep their own battery marks, so these are refreshed from the save before the
    // multipliers are asked for.
    catalogues.items.UpdateItemsListDataBatteries();
    return catalogues.crypta.GetCrystalMiningMultiplicatorData();
}

TEST(InsertBonus, BatteryInTheBestItemBoostsCoinsByPosition) {
    struct Case {
        int item;
        int batteryLevel;
        std::map<int, float> expected;
    };
    // Item 8 mines coins 5 to 10 and then Bitcoin. Level 6 gives 14, 15, 20, 15, 8 and 3 to
    // positions 1 to 6, so coin 7, third in the list, gets 20.
    const std::vector<Case> cases = {
        {1, 1, {{2, 2}}},
        {1, 2, {{2, 3}, {3, 2}}},
        {1, 9, {{2, 35}, {3, 70}}},
        {2, 5, {{2, 13}, {3, 10}, {4, 7}}},  // positions 4 and 5 find no coin
        {8, 6, {{5, 14}, {6, 15}, {7, 20}, {8, 15}, {9, 8}, {10, 3}}},
        {20, 2, {{17, 3}, {18, 2}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Multipliers(c.item, c.item, c.batteryLevel), c.expected)
            << "item " << c.item << ", battery " << c.batteryLevel;
    }
}

TEST(InsertBonus, BatteriesInLowerItemsBoostNothing) {
    // No boost is a single entry of zero for coin 0, not an empty map.
    const std::map<int, float> none = {{0, 0}};
    EXPECT_EQ(Multipliers(5, 1, 9), none);
    EXPECT_EQ(Multipliers(1, 1, 0), none);
}

TEST(InsertBonus, BitcoinIsNeverBoosted) {
    // Item 8 is the one whose list is known to hold Bitcoin seventh, one past the six positions of
    // level 9.
    for (int item = 8; item <= 52; ++item) {
        for (int level = 1; level <= 9; ++level) {
            EXPECT_EQ(Multipliers(item, item, level).count(1), 0u) << "item " << item << ", battery " << level;
        }
    }
}

TEST(InsertBonus, LevelsOutsideTheTableBoostNothing) {
    const InsertBonusData bonus;
    EXPECT_TRUE(bonus.GetInsertBonusAmount(0).empty());
    EXPECT_TRUE(bonus.GetInsertBonusAmount(10).empty());
    // From level 6 on the largest factor is not at position 1.
    EXPECT_EQ(bonus.GetInsertBonusAmount(9),
              (InsertBonusData::Bonus{{1, 35}, {2, 70}, {3, 95}, {4, 120}, {5, 80}, {6, 50}}));
}

}  // namespace
}  // namespace dv
