/*
 * Checks the item catalogue against the save and the upgrades it draws on. The table supplies base
 * prices and coin weights, lab upgrade 5 and cooler 7 scale the price, and the inserted batteries
 * come from the save. Nothing follows a change by itself: the tests write to the save, refresh the
 * catalogue concerned and then read the items.
 */
#include <gtest/gtest.h>

#include "coolers/CoolerData.h"
#include "core/GameDataController.h"
#include "items/ItemData.h"
#include "lab/GameUpgradeData.h"
#include "support/Catalogues.h"
#include "support/TestPlatform.h"

namespace dv {
namespace {

class ItemDataTest : public ::testing::Test {
protected:
    // Declared before the catalogues, which are built over it and must be destroyed first.
    test::TestPlatform tp;
    test::Catalogues catalogues{tp};
};

TEST_F(ItemDataTest, PricesFollowLabFiveAndCoolerSevenWithZeroCountingAsOne) {
    struct Case {
        int labLevel;     // lab 5 amount: level 1 = 1, level 3 = 0.5
        int coolerLevel;  // cooler 7 value: level 1 = 0 (counts as 1), level 2 = 0.5
        double factor;
    };
    // The two factors multiply: lab level 3 with cooler level 2 gives 0.5 x 0.5 = 0.25, so item 2
    // costs 625 instead of 2500. Cooler level 1 has the value 0, which would make every item free
    // if it were not counted as 1.
    for (const Case& c : {Case{1, 1, 1}, Case{3, 1, 0.5}, Case{1, 2, 0.5}, Case{3, 2, 0.25}}) {
        SCOPED_TRACE(testing::Message() << "lab " << c.labLevel << ", cooler " << c.coolerLevel);
        catalogues.data.SetGameUpgradeLevel(5, c.labLevel);
        catalogues.data.SetCoolerUpgradeLevel(7, c.coolerLevel);
        // The lab and the coolers take up their saved levels first, since the item prices are
        // worked out from them.
        catalogues.lab.UpdateGameUpgradeListLevel();
        catalogues.coolers.UpdateCoolerUpgradeListLevel();
        catalogues.items.UpdateItemsListDataPrice();

        EXPECT_EQ(catalogues.items.GetItem(1)->GetPrice(), 0);
        EXPECT_DOUBLE_EQ(catalogues.items.GetItem(2)->GetPrice(), 2500 * c.factor);
        EXPECT_DOUBLE_EQ(catalogues.items.GetItem(52)->GetPrice(), 4.08e140 * c.factor);
        // The base price stays as the table has it, whatever the upgrades.
        EXPECT_DOUBLE_EQ(catalogues.items.GetItem(52)->GetPriceBase(), 4.08e140);
    }
}

TEST_F(ItemDataTest, CatalogueHoldsTheTableInIndexOrder) {
    const auto& items = catalogues.items.GetItemList();
    ASSERT_EQ(items.size(), 52u);
    int expected = 1;
    for (const auto& [index, item] : items) {
        EXPECT_EQ(index, expected);
        EXPECT_EQ(item.GetIndex(), expected);
        EXPECT_EQ(item.GetLevel(), expected);
        ++expected;
    }
    // Indices run from 1 to 52, and one outside them gives a null pointer, which callers have to
    // expect.
    EXPECT_EQ(catalogues.items.GetItem(0), nullptr);
    EXPECT_EQ(catalogues.items.GetItem(53), nullptr);

    // The two places where a later item is cheaper than the one before it.
    EXPECT_EQ(catalogues.items.GetItem(30)->GetPriceBase(), 6.69e85);
    EXPECT_EQ(catalogues.items.GetItem(31)->GetPriceBase(), 5.89e85);
    EXPECT_EQ(catalogues.items.GetItem(35)->GetPriceBase(), 1.23e98);
    EXPECT_EQ(catalogues.items.GetItem(36)->GetPriceBase(), 1.81e97);

    EXPECT_EQ(catalogues.items.GetItem(31)->GetTitle(), "Mining_notebook");
}

TEST_F(ItemDataTest, CoinWeightsKeepTheTableOrderWithBitcoinLast) {
    const CoinWeights& weights = catalogues.items.GetItem(8)->GetMiningCoins();
    const std::vector<std::pair<int, float>> expected = {{5, 14}, {6, 45}, {7, 25},  {8, 10},
                                                         {9, 5},  {10, 1}, {1, 0.1f}};
    // Checked before the loop, which indexes the expected list by the length of the real one.
    ASSERT_EQ(weights.size(), expected.size());
    for (size_t i = 0; i < weights.size(); ++i) {
        EXPECT_EQ(weights[i].cryptaId, expected[i].first);
        EXPECT_EQ(weights[i].weight, expected[i].second);
    }
    // Items from 34 on follow one rule: coins n-3 .. n+2, then Bitcoin at n-19.
    const CoinWeights& last = catalogues.items.GetItem(52)->GetMiningCoins();
    // For item 52 the rule gives coins 49 to 54, then Bitcoin with weight 52 - 19 = 33.
    ASSERT_EQ(last.size(), 7u);
    EXPECT_EQ(last.front().cryptaId, 49);
    EXPECT_EQ(last[5].cryptaId, 54);
    EXPECT_EQ(last.back().cryptaId, 1);
    EXPECT_EQ(last.back().weight, 33);
}

TEST_F(ItemDataTest, FullRebuildKeepsInsertedBatteriesAndTheItemsThemselves) {
    catalogues.data.UpdateInsertedItemList(3, 4);
    catalogues.data.UpdateInsertedItemList(7, 12);  // no such battery: a damaged save
    catalogues.items.UpdateItemsListDataBatteries();
    // The pointer is kept across the rebuild below, which must update the items in place: whoever
    // holds an item would otherwise be left with a dangling one.
    const Item* held = catalogues.items.GetItem(3);
    EXPECT_EQ(held->GetInsertedBatteryLevel(), 4);

    catalogues.data.SetGameUpgradeLevel(5, 3);
    catalogues.lab.UpdateGameUpgradeListLevel();
    catalogues.items.UpdateItemsListData();

    EXPECT_EQ(catalogues.items.GetItem(3), held);
    EXPECT_EQ(held->GetInsertedBatteryLevel(), 4);
    // Lab level 3 halves the base price of 12500 to 6250, which shows that the rebuild did take up
    // the new level.
    EXPECT_DOUBLE_EQ(held->GetPrice(), 12500 * 0.5);
    // A saved level of 12 is read as an empty slot.
    EXPECT_EQ(catalogues.items.GetItem(7)->GetInsertedBatteryLevel(), 0);
}

TEST_F(ItemDataTest, BatteryRefreshFollowsTheSave) {
    catalogues.data.UpdateInsertedItemList(5, 2);
    // Writing the save alone leaves the item's mark at 0 until the batteries are refreshed.
    EXPECT_EQ(catalogues.items.GetItem(5)->GetInsertedBatteryLevel(), 0);
    catalogues.items.UpdateItemsListDataBatteries();
    EXPECT_EQ(catalogues.items.GetItem(5)->GetInsertedBatteryLevel(), 2);
}

}  // namespace
}  // namespace dv
