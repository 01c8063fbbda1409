/*
 * Checks which coins a battery would multiply when put into an item, and that the offers follow
 * the stock. The rules are built straight on the catalogues and the mining data, with no game or
 * screen. GetBonusLines answers for any item and level, while GetInsertOffers joins those lines
 * with the batteries held, and an insertion uses one of them up.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "batteries/BatteryInsertion.h"
#include "core/GameDataController.h"
#include "items/ItemData.h"
#include "mining/MiningData.h"
#include "support/Catalogues.h"
#include "support/TestPlatform.h"

namespace dv {
namespace {

class Insertion : public ::testing::Test {
protected:
    // The order of these members matters: each takes references to those above it, and C++ builds
    // them from top to bottom and destroys them in reverse.
    test::TestPlatform tp;
    test::Catalogues catalogues{tp};
    MiningData mining{catalogues.data, tp.random, catalogues.crypta, catalogues.items};
    BatteryInsertion insertion{catalogues.data, catalogues.items, catalogues.insertBonus, mining};
    BatteryInsertion& Rules() { return insertion; }
};

struct LinesCase {
    int item;
    int level;
    std::vector<InsertBonusLine> lines;
};

// The popup's bonus lines: what a level would multiply, coin by coin, in the item's order.
TEST_F(Insertion, EachOfferListsTheCoinsItsLevelWouldMultiply) {
    // A line pairs a coin id with its multiplier. Items 2 and 30 share 13, 10 and 7 at level 5 for
    // their first three coins, and the longer item goes on with 4 and 2. A coin the level does not
    // reach has no line: level 1 lists one coin of item 1, level 9 two.
    const std::vector<LinesCase> cases{
        {1, 9, {{2, 35}, {3, 70}}},         {1, 1, {{2, 2}}},
        {2, 5, {{2, 13}, {3, 10}, {4, 7}}}, {30, 5, {{27, 13}, {28, 10}, {29, 7}, {30, 4}, {31, 2}}},
        {20, 2, {{17, 3}, {18, 2}}},
    };
    for (const LinesCase& c : cases) {
        SCOPED_TRACE("item " + std::to_string(c.item) + ", level " + std::to_string(c.level));
        EXPECT_EQ(Rules().GetBonusLines(c.item, c.level), c.lines);
    }
}

TEST_F(Insertion, BitcoinIsNeverAmongTheLines) {
    for (int item = 1; item <= ItemData::kItemCount; ++item)
        for (int level = 1; level <= ItemData::kMaxBatteryLevel; ++level)
            for (const InsertBonusLine& line : Rules().GetBonusLines(item, level)) {
                SCOPED_TRACE("item " + std::to_string(item) + ", level " + std::to_string(level));
                EXPECT_NE(line.cryptaId, 1);
            }
}

// With three level 2 batteries there is one offer; inserting one leaves two, and taking those away
// removes the offer rather than leaving it at 0.
TEST_F(Insertion, TheOffersAreTheLevelsInStock) {
    catalogues.data.UpdatePurchasedItemList(0, 1, true);
    catalogues.data.UpdateBatteryList(2, 3);
    const std::vector<InsertOffer> offers = Rules().GetInsertOffers(1);
    ASSERT_EQ(offers.size(), 1u);
    EXPECT_EQ(offers[0].batteryLevel, 2);
    EXPECT_EQ(offers[0].batteryAmount, 3);
    EXPECT_EQ(offers[0].lines, (std::vector<InsertBonusLine>{{2, 3}, {3, 2}}));
    ASSERT_TRUE(Rules().InsertBatteryInItem(1, 2).IsDone());
    EXPECT_EQ(Rules().GetInsertOffers(1)[0].batteryAmount, 2);
    catalogues.data.UpdateBatteryList(2, -2);
    EXPECT_TRUE(Rules().GetInsertOffers(1).empty());
}

}  // namespace
}  // namespace dv
