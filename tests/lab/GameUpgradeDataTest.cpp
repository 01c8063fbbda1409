#include <gtest/gtest.h>

#include <string>

#include "core/GameDataController.h"
#include "core/SignificantDigits.h"
#include "lab/GameUpgradeData.h"
#include "platform/Localization.h"
#include "support/TestPlatform.h"

namespace dv {
namespace {

class GameUpgradeDataTest : public ::testing::Test {
protected:
    test::TestPlatform tp;
    Game game{tp.Parts()};
    GameUpgradeData& lab = game.Parts().gameUpgradeData;

    const GameUpgrade& Upgrade(int id) { return lab.GetGameUpgrade(id); }
};

TEST_F(GameUpgradeDataTest, FreshInstallHasEveryUpgradeAtLevelOne) {
    struct Case {
        int id;
        const char* key;
        double amount;
        double price;
    };
    const Case cases[] = {
        {1, "startingmoney", 0, 1},       {2, "startingitem", 1, 5},     {3, "startingworkersamount", 0, 5},
        {4, "workerspeed", 3000, 25},     {5, "itemprice", 1, 20},       {6, "extraclickmining", 0, 10},
        {7, "bonuscryptachance", 0, 10},  {8, "bonuscryptaamount", 0, 5}, {9, "bitcoingrowth", 0, 25},
    };
    ASSERT_EQ(lab.GetDefaultGameUpgradeList().size(), 9u);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const GameUpgrade& upgrade = Upgrade(c.id);
        EXPECT_EQ(upgrade.GetIndex(), c.id);
        EXPECT_EQ(upgrade.GetKey(), c.key);
        EXPECT_EQ(upgrade.GetLevel(), 1);
        EXPECT_EQ(upgrade.GetMaxUpgradeLevel(), 45);
        EXPECT_EQ(upgrade.GetCurrentUpgradeData().amount, c.amount);
        EXPECT_EQ(upgrade.GetCurrentUpgradeData().price, c.price);
    }
}

TEST_F(GameUpgradeDataTest, ValuesOfChosenLevels) {
    struct Case {
        int id;
        int level;
        double amount;
    };
    const Case cases[] = {
        {1, 41, 5e42}, {1, 42, 5e44}, {1, 43, 5e45},      // the hundredfold jump
        {3, 45, 44},   {4, 45, 290},  {4, 18, 575},
        {5, 29, 6.25e-10}, {5, 30, 3.12e-10}, {5, 45, 9.53e-15},  // cut to three digits
        {7, 45, 98},   {8, 4, 150},   {9, 45, 600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "upgrade " << c.id << " level " << c.level);
        EXPECT_EQ(Upgrade(c.id).GetUpgradeData(c.level).amount, c.amount);
    }
}

TEST_F(GameUpgradeDataTest, PricesAreListedToLevel26AndGrowByTheirFactorAfter) {
    const double level44[] = {1.3877787807814e67, 1.31072e97,          6.5e87,
                              7.74840978e97,      3.814697265625e81,   8.1420679895522e80,
                              4.4336756401062e94, 1.96608e95,          1.37438953472e83};
    for (int id = 1; id <= 9; ++id) EXPECT_EQ(Upgrade(id).GetUpgradePrice(44), level44[id - 1]) << id;

    struct Case {
        int id;
        int level;
        double price;
    };
    const Case cases[] = {
        {1, 26, 2.5e29}, {9, 26, 2e36}, {4, 12, 935000000},
        {1, 27, 3.125e31},  // 2.5e29 x 125
        {6, 27, 3.5e32},    // 5e29 x 700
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
    Game game{tp.Parts()};
    EXPECT_EQ(game.Parts().gameUpgradeData.GetGameUpgrade(4).GetCurrentUpgradeData().amount, 290);
    EXPECT_EQ(game.Parts().gameUpgradeData.GetGameUpgrade(1).GetKey(), "startingmoney");
}

TEST(SignificantDigits, RoundsOnceOnTheExactValue) {
    struct Case {
        double value;
        int digits;
        double rounded;
    };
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
