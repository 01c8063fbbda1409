#include <gtest/gtest.h>

#include <string>

#include "core/GameDataController.h"
#include "core/SignificantDigits.h"
#include "lab/GameUpgradeData.h"
#include "platform/Localization.h"
#include "support/TestPlatform.h"

namespace dv {
namespace {

// The catalogue over the store alone: nothing else of the game takes part.
class GameUpgradeDataTest : public ::testing::Test {
protected:
    GameUpgradeDataTest() { lab.UpdateGameUpgradeListData(); }

    test::TestPlatform tp;
    GameDataController data{tp.prefs, tp.clock, tp.device, tp.localization};
    GameUpgradeData lab{data, tp.localization};

    const GameUpgrade& Upgrade(int id) { return lab.GetGameUpgrade(id); }
};

TEST_F(GameUpgradeDataTest, FreshInstallHasEveryUpgradeAtLevelOne) {
    // The keys name the saved levels and the texts: a renamed one would lose a player's level.
    const char* keys[] = {"startingmoney",    "startingitem",      "startingworkersamount", "workerspeed",  "itemprice",
                          "extraclickmining", "bonuscryptachance", "bonuscryptaamount",     "bitcoingrowth"};
    ASSERT_EQ(lab.GetDefaultGameUpgradeList().size(), 9u);
    for (int id = 1; id <= 9; ++id) {
        SCOPED_TRACE(id);
        const GameUpgrade& upgrade = Upgrade(id);
        EXPECT_EQ(upgrade.GetIndex(), id);
        EXPECT_EQ(upgrade.GetKey(), keys[id - 1]);
        EXPECT_EQ(upgrade.GetLevel(), 1);
        EXPECT_EQ(upgrade.GetMaxUpgradeLevel(), 45);
        EXPECT_EQ(&upgrade.GetCurrentUpgradeData(), &upgrade.GetUpgradeData(1));
        // The first step is bought with the crystals of a first reset or two.
        EXPECT_GE(upgrade.GetUpgradePrice(1), 1);
        EXPECT_LE(upgrade.GetUpgradePrice(1), 25);
    }
}

TEST_F(GameUpgradeDataTest, ValuesOfChosenLevels) {
    struct Case {
        int id;
        int level;
        double amount;
    };
    const Case cases[] = {
        {1, 41, 5e42},     {1, 42, 5e44},     {1, 43, 5e45},  // the hundredfold jump
        {3, 45, 44},       {4, 45, 290},      {4, 18, 575},
        {5, 29, 6.25e-10}, {5, 30, 3.12e-10}, {5, 45, 9.53e-15},  // cut to three digits
        {7, 45, 98},       {8, 4, 150},       {9, 45, 600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "upgrade " << c.id << " level " << c.level);
        EXPECT_EQ(Upgrade(c.id).GetUpgradeData(c.level).amount, c.amount);
    }
}

TEST_F(GameUpgradeDataTest, PricesAreListedToLevel26AndGrowByTheirFactorAfter) {
    // Past the listed levels each upgrade's price grows by one factor of its own, to the end.
    for (const auto& [id, upgrade] : lab.GetDefaultGameUpgradeList()) {
        const double factor = upgrade.GetUpgradePrice(27) / upgrade.GetUpgradePrice(26);
        EXPECT_GT(factor, 1) << id;
        for (int level = 28; level <= 45; ++level) {
            EXPECT_NEAR(upgrade.GetUpgradePrice(level) / upgrade.GetUpgradePrice(level - 1) / factor, 1, 1e-9)
                << id << " " << level;
        }
    }

    struct Case {
        int id;
        int level;
        double price;
    };
    const Case cases[] = {
        {1, 26, 2.5e29}, {9, 26, 2e36}, {4, 12, 935000000}, {1, 27, 3.125e31},  // 2.5e29 x 125
        {6, 27, 3.5e32},                                                        // 5e29 x 700
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "upgrade " << c.id << " level " << c.level);
        EXPECT_EQ(Upgrade(c.id).GetUpgradePrice(c.level), c.price);
    }
    for (const auto& [id, upgrade] : lab.GetDefaultGameUpgradeList()) {
        for (int level = 2; level <= 45; ++level) {
            EXPECT_GT(upgrade.GetUpgradePrice(level), upgrade.GetUpgradePrice(level - 1)) << id << " " << level;
        }
    }
}

// How saved levels read and what they are worth; loading and translating are the levelled
// catalogue's, tested for coolers and the lab together.
TEST(GameUpgradeLevels, SavedLevelsGiveTheirValues) {
    test::TestPlatform tp;
    tp.prefs.SetString("gameupgradelevellist", R"({"Items":[1, 1, 1, 45]})");
    GameDataController data{tp.prefs, tp.clock, tp.device, tp.localization};
    GameUpgradeData lab{data, tp.localization};
    lab.UpdateGameUpgradeListData();
    EXPECT_EQ(lab.GetGameUpgrade(4).GetCurrentUpgradeData().amount, 290);
    EXPECT_EQ(lab.GetGameUpgrade(1).GetKey(), "startingmoney");
}

TEST(SignificantDigits, RoundsOnceOnTheExactValue) {
    struct Case {
        double value;
        int digits;
        double rounded;
    };
    // The first value is exactly 2 to the power -22, so its sixteenth digit is a true tie and the
    // even neighbour ending in 2 wins over 3. Rounding 9.996 carries into a new leading digit and
    // gives 10. Zero has no leading digit to count from and has to come back as zero.
    const Case cases[] = {
        {2.384185791015625e-7, 15, 2.38418579101562e-7},  // a tie goes to even
        {1234.5678, 3, 1230},
        {-1234.5678, 3, -1230},
        {9.996, 3, 10},
        {0, 14, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(RoundToSignificantDigits(c.value, c.digits), c.rounded) << c.value;
}

}  // namespace
}  // namespace dv
