#include <gtest/gtest.h>

#include "core/Scenes.h"
#include "core/Util.h"

namespace dv {
namespace {

TEST(FormatNumber, ThresholdsAndHalfAwayFromZeroRounding) {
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
