/*
 * Checks the cooler catalogue's tables against numbers written out here: nine coolers with 81
 * records each, holding a price and a value per level. The fixture builds a store, a data
 * controller over it and the catalogue over both, then loads the records once. Tests read a record
 * directly by its level, or go through At, which saves a level and has the catalogue take it up.
 * The last test starts from a saved list of levels instead.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "coolers/CoolerData.h"
#include "core/GameDataController.h"
#include "platform/Localization.h"
#include "support/TestPlatform.h"

namespace dv {
namespace {

// The catalogue over the store alone: nothing else of the game takes part.
class CoolerDataTest : public ::testing::Test {
protected:
    // Members are built before this body runs, so the catalogue exists by now; its records have to
    // be loaded before a test can read them.
    CoolerDataTest() { coolers.UpdateCoolerUpgradeListData(); }

    // The declaration order matters: each member is constructed from those above it, and
    // destruction runs the other way.
    test::TestPlatform tp;
    GameDataController data{tp.prefs, tp.clock, tp.device, tp.localization};
    CoolerData coolers{data, tp.localization};

    // The level goes into the store first, and the catalogue then takes it from there. In the
    // other order the cooler returned would still stand at its former level.
    const Cooler& At(int id, int level) {
        data.SetCoolerUpgradeLevel(id, level);
        coolers.UpdateCoolerUpgradeListLevel();
        return coolers.GetCooler(id);
    }
};

TEST_F(CoolerDataTest, FreshInstallHasEveryCoolerAtLevelOneWithItsFirstPrice) {
    ASSERT_EQ(coolers.GetCoolerList().size(), 9u);
    for (int id = 1; id <= 9; ++id) {
        SCOPED_TRACE(id);
        const Cooler& cooler = coolers.GetCooler(id);
        EXPECT_EQ(cooler.GetIndex(), id);
        EXPECT_EQ(cooler.GetLevel(), 1);
        // This is the number of records. A cooler can be bought only up to level 80; record 81
        // serves as the value shown after the upgrade from there.
        EXPECT_EQ(cooler.GetMaxLevel(), 81);
        EXPECT_EQ(cooler.GetCurrentUpgradeData(), cooler.GetUpgradeAmount(1));
        // Cooler n is paid in batteries of level n, one of them for the first step.
        EXPECT_EQ(cooler.GetBatteryLevel(), id);
        EXPECT_EQ(cooler.GetPriceInBattery(), 1);
        // The price of leaving a level is kept in that level's own record, so a cooler at level 1
        // is charged record 1.
        EXPECT_EQ(cooler.GetPriceInBitcoin(), cooler.GetUpgradeRecord(1).BitcoinAmount);
        EXPECT_GT(cooler.GetPriceInBitcoin(), 0);
        // Only the third cooler does anything before its first upgrade.
        if (id != 3) {
            EXPECT_EQ(cooler.GetCurrentUpgradeData(), 0);
        }
    }
}

TEST_F(CoolerDataTest, PricesOfChosenRecords) {
    // From level 2 on, the batteries asked are the level less one: level 10 costs 9 and level 50
    // costs 49. Level 1 would come to 0 by that rule, but costs 1.
    struct Case {
        int id;
        int level;
        int batteries;
        double bitcoins;
    };
    const Case cases[] = {
        {3, 10, 9, 20 * 1000.0},       // 20 x a
        {1, 2, 1, 10},                 // records 1 and 2 both cost one battery
        {5, 50, 49, 150 * 1e9},        // 150 x a
        {4, 40, 39, 15 * 50000000.0},  // last level on 15 x a
        {4, 41, 40, 1.2e9},            // cooler 4's own prices
        {4, 50, 49, 2.1e11},
        {6, 25, 24, 350000000},  // b
        {7, 50, 49, 0.6 * 1.4e13},
        {9, 50, 49, 2.4 * 1.4e13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "cooler " << c.id << " level " << c.level);
        const Cooler& cooler = At(c.id, c.level);
        EXPECT_EQ(cooler.GetBatteryLevel(), c.id);
        EXPECT_EQ(cooler.GetPriceInBattery(), c.batteries);
        EXPECT_DOUBLE_EQ(cooler.GetPriceInBitcoin(), c.bitcoins);
    }
    EXPECT_EQ(At(2, 79).GetPriceInBattery(), 78) << "the last record that is charged";
}

TEST_F(CoolerDataTest, ValuesFollowTheirRuns) {
    struct Case {
        int id;
        int level;
        double value;
    };
    // These values are read by level from the records, without changing the cooler's own level,
    // and are compared exactly.
    const Case cases[] = {
        {1, 7, 150},
        {1, 8, 200},
        {1, 81, 90000},
        {2, 2, 30},
        {2, 81, 450000},
        {3, 16, 20},
        {3, 55, 157},
        {3, 58, 180},
        {3, 81, 900},
        {4, 44, 460000},
        {4, 80, 2e9},
        {4, 81, 2.1e9},
        {6, 81, 40000},
        {8, 64, 6500},
        {8, 65, 7500},
        {8, 81, 35000},
        {9, 1, 0},
        {9, 81, 80},
        {5, 2, 0.333333333333333},
        {5, 81, 6.7655e-39},
        {7, 2, 0.5},
        {7, 22, 4.76837158203125e-7},
        {7, 23, 2.38418579101562e-7},
        {7, 81, 8.27181e-25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "cooler " << c.id << " level " << c.level);
        EXPECT_EQ(coolers.GetCooler(c.id).GetUpgradeAmount(c.level), c.value);
    }
    EXPECT_EQ(At(5, 2).GetCurrentUpgradeData(), 0.333333333333333);
    // At level 80 the value after the upgrade comes from record 81, the same number as in the last
    // case above.
    EXPECT_EQ(At(7, 80).GetAfterUpgradeAmount(), 8.27181e-25);
}

// The price factors are powers of 1/3 and 1/2, stored with at most 15 digits.
TEST_F(CoolerDataTest, PriceFactorsStayCloseToTheirPowers) {
    struct Case {
        int id;
        double ratio;
        double tolerance;
    };
    for (const Case& c : {Case{5, 1.0 / 3, 0.0005}, Case{7, 0.5, 0.0000005}}) {
        const Cooler& cooler = coolers.GetCooler(c.id);
        for (int level = 2; level <= 81; ++level) {
            SCOPED_TRACE(::testing::Message() << "cooler " << c.id << " level " << level);
            const double value = cooler.GetUpgradeAmount(level);
            // Level 1 holds no power, so level 2 is the first and the exponent is the level less
            // one. The quotient is compared with 1 because the values shrink to about 1e-39, where
            // a tolerance on the difference itself would let anything pass.
            EXPECT_NEAR(value / std::pow(c.ratio, level - 1), 1, c.tolerance);
            char text[40];
            // One digit before the point and fourteen after it make fifteen. A value that survives
            // the trip through this text needs no more: 0.333333333333333 does, 1.0 / 3 does not.
            std::snprintf(text, sizeof text, "%.14e", value);
            EXPECT_EQ(std::strtod(text, nullptr), value) << "more than 15 significant digits";
        }
    }
    EXPECT_EQ(coolers.GetCooler(5).GetUpgradeAmount(3), 0.111111111111111);
}

TEST_F(CoolerDataTest, BitcoinPricesRiseToTheirLastRecordWithoutAKink) {
    // Indexed by id less one. A zero means that no exact figure is asked of that cooler, only the
    // range below, whose ends are the figures of coolers 4 and 9.
    const double record81[] = {2.048e21, 0, 0, 2.03724951266614e15, 0, 0, 0, 0, 1.87380205623496e22};
    for (const auto& [id, cooler] : coolers.GetCoolerList()) {
        SCOPED_TRACE(id);
        const double last = cooler.GetUpgradeRecord(81).BitcoinAmount;
        if (record81[id - 1] > 0) {
            EXPECT_EQ(last, record81[id - 1]);
        }
        EXPECT_GE(last, 2.03724951266614e15);
        EXPECT_LE(last, 1.87380205623496e22);
        for (int level = 2; level <= 81; ++level) {
            EXPECT_GT(cooler.GetUpgradeRecord(level).BitcoinAmount, cooler.GetUpgradeRecord(level - 1).BitcoinAmount)
                << "level " << level;
        }
        // Above level 50 each step grows by nearly the same ratio: no jumps, no stalls.
        const double mean = std::pow(last / cooler.GetUpgradeRecord(50).BitcoinAmount, 1.0 / 31);
        // The mean is the 31st root because 31 steps lead from level 50 to level 81. Starting at
        // 51 includes the step off record 50, where two differently made stretches of prices would
        // show a jump.
        for (int level = 51; level <= 81; ++level) {
            const double step =
                cooler.GetUpgradeRecord(level).BitcoinAmount / cooler.GetUpgradeRecord(level - 1).BitcoinAmount;
            EXPECT_NEAR(step / mean, 1, 0.02) << "level " << level;
        }
    }
}

TEST_F(CoolerDataTest, RecordsCarryTheirLevel) {
    for (const auto& [id, cooler] : coolers.GetCoolerList()) {
        for (int level = 1; level <= 81; ++level) EXPECT_EQ(cooler.GetUpgradeRecord(level).Level, level);
    }
}

// How saved levels read and what they are worth; loading and translating are the levelled
// catalogue's, tested for coolers and the lab together.
TEST(CoolerLevels, SavedLevelsGiveTheirValues) {
    test::TestPlatform tp;
    // The list is stored before the controller is built, so the game data starts from it. Position
    // is id less one: cooler 7 stands at level 2 and cooler 9 at level 80.
    tp.prefs.SetString("coolerupgradelevellist", R"({"Items":[1, 1, 1, 1, 1, 1, 2, 1, 80]})");
    GameDataController data{tp.prefs, tp.clock, tp.device, tp.localization};
    CoolerData coolers{data, tp.localization};
    coolers.UpdateCoolerUpgradeListData();
    EXPECT_EQ(coolers.GetCooler(7).GetCurrentUpgradeData(), 0.5);
    // Cooler 9 is worth its level less one, so level 80 gives 79 and the next record 80.
    EXPECT_EQ(coolers.GetCooler(9).GetCurrentUpgradeData(), 79);
    EXPECT_EQ(coolers.GetCooler(9).GetAfterUpgradeAmount(), 80);
    EXPECT_EQ(coolers.GetCooler(1).GetCoolerKey(), "clickbonus");
}

}  // namespace
}  // namespace dv
