/*
 * Checks how amounts are shortened for display, with tables of numbers and expected texts, and
 * what a scene parameter reads before and after it is set. FormatNumber takes a notation or
 * follows the one chosen with Util::SetNotation. That choice outlives a test, so the test that
 * changes it ends on Short, which the table without a notation expects.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/Scenes.h"
#include "core/Util.h"

namespace dv {
namespace {

TEST(FormatNumber, EveryNotationOnOneTableOfAmounts) {
    const double amounts[] = {0, 0.04, 999.96, 1060, 1e12, 1.5e20, 1e300, 999960, -1500};
    // Each list of texts follows the order of the amounts above and needs one entry for each.
    // Engineering keeps its exponent a multiple of three, so 1.5e20 reads 150e18. For 999960 Short
    // stays at 1000K, while the other notations move up to 1.00 of the next unit.
    const struct {
        Notation notation;
        std::vector<std::string> shown;
    } cases[] = {
        {Notation::Short, {"0", "0", "1000", "1.1K", "1.0e+12", "1.5e+20", "1.0e+300", "1000K", "-1500"}},
        {Notation::Scientific, {"0", "0", "1000", "1.06e3", "1.00e12", "1.50e20", "1.00e300", "1.00e6", "-1500"}},
        {Notation::Engineering, {"0", "0", "1000", "1.06e3", "1.00e12", "150e18", "1.00e300", "1.00e6", "-1500"}},
        {Notation::Letters, {"0", "0", "1000", "1.06K", "1.00T", "150ab", "1.00dr", "1.00M", "-1500"}},
    };
    for (const auto& c : cases) {
        for (std::size_t i = 0; i < std::size(amounts); ++i) {
            SCOPED_TRACE(::testing::Message() << static_cast<int>(c.notation) << " " << amounts[i]);
            EXPECT_EQ(Util::FormatNumber(amounts[i], c.notation), c.shown[i]);
        }
    }
}

TEST(FormatNumber, FollowsTheChosenNotation) {
    Util::SetNotation(Notation::Engineering);
    EXPECT_EQ(Util::FormatNumber(12345), "12.3e3");
    Util::SetNotation(Notation::Short);
    EXPECT_EQ(Util::FormatNumber(12345), "12.3K");
}

TEST(FormatNumber, ThresholdsAndHalfAwayFromZeroRounding) {
    // The unit is chosen before rounding: 999960 is 999.96 thousands, which rounds to 1000K and
    // not to 1M. 1.25e12 shows halves going up, to 1.3e+12. Negative amounts get no unit, and
    // -0.04 loses its minus sign along with its digits.
    const struct {
        double number;
        const char* shown;
    } cases[] = {
        {0, "0"},
        {0.04, "0"},
        {0.05, "0.1"},
        {999.9, "999.9"},
        {999.95, "1000"},
        {999.96, "1000"},
        {1000, "1K"},
        {1060, "1.1K"},
        {1050, "1.1K"},
        {1040, "1K"},
        {12000, "12K"},
        {999960, "1000K"},
        {7.3e6, "7.3M"},
        {1e9, "1B"},
        {2.5e9, "2.5B"},
        {999.96e9, "1000B"},
        {1e12, "1.0e+12"},
        {1.234e12, "1.2e+12"},
        {1.25e12, "1.3e+12"},
        {9.96e12, "1.0e+13"},
        {2.5e36, "2.5e+36"},
        {-1500, "-1500"},
        {-0.04, "0"},
        {-0.05, "-0.1"},
        {-2.5e9, "-2500000000"},
    };
    for (const auto& c : cases) EXPECT_EQ(Util::FormatNumber(c.number), c.shown) << c.number;
}

TEST(Scenes, ParametersAbsentUntilSetThenPerKey) {
    Scenes scenes;
    // With no parameter set at all a key reads 0; once some other key is set, a missing one reads
    // -1.
    EXPECT_EQ(scenes.getParam("showItem"), 0);
    scenes.setParam("other", 3);
    EXPECT_EQ(scenes.getParam("showItem"), -1);
    scenes.setParam("showItem", 7);
    scenes.setParam("showItem", 9);
    EXPECT_EQ(scenes.getParam("showItem"), 9);
    EXPECT_EQ(scenes.getParam("other"), 3);
}

}  // namespace
}  // namespace dv
