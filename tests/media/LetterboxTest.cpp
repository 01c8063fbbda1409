/*
 * Checks how a 1280 x 720 canvas is fitted into an output of another shape. ForOutput works out
 * one scale and two offsets, and the mappings in both directions and the test for being on the
 * canvas build on these.
 */
#include <gtest/gtest.h>

#include "platform/sdl/Letterbox.h"

namespace dv {
namespace {

struct BoxCase {
    int width, height;
    float scale, offsetX, offsetY;
};

TEST(Letterbox, ScalesUniformlyAndCentresWithBars) {
    // The smaller of the two ratios wins. For 800 x 600 that is 800 / 1280 = 0.625; the canvas is
    // then 450 high and (600 - 450) / 2 = 75 is left above and below.
    const BoxCase cases[] = {
        {1280, 720, 1.0f, 0, 0},     // exact
        {2560, 1440, 2.0f, 0, 0},    // same shape, larger
        {1280, 1024, 1.0f, 0, 152},  // taller: bars above and below
        {1920, 720, 1.0f, 320, 0},   // wider: bars left and right
        {800, 600, 0.625f, 0, 75},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        const Letterbox box = Letterbox::ForOutput(c.width, c.height);
        EXPECT_FLOAT_EQ(box.scale, c.scale);
        EXPECT_FLOAT_EQ(box.offsetX, c.offsetX);
        EXPECT_FLOAT_EQ(box.offsetY, c.offsetY);
    }
}

TEST(Letterbox, MapsBothWaysAndKnowsTheBars) {
    const Letterbox box = Letterbox::ForOutput(1920, 720);
    const CanvasPoint out = box.ToOutput({640, 360});
    EXPECT_FLOAT_EQ(out.x, 960);
    EXPECT_FLOAT_EQ(out.y, 360);

    const Letterbox tall = Letterbox::ForOutput(800, 600);
    const CanvasPoint back = tall.ToCanvas(tall.ToOutput({1000, 100}));
    EXPECT_NEAR(back.x, 1000, 1e-3);
    EXPECT_NEAR(back.y, 100, 1e-3);
    // The window's top-left corner lies on the bar above the canvas.
    const CanvasPoint corner = tall.ToCanvas({0, 0});
    // (0 - 75) / 0.625 = -120: points on a bar map outside the canvas instead of being clamped to
    // its edge.
    EXPECT_FLOAT_EQ(corner.y, -120);
    EXPECT_FALSE(tall.OnCanvas({400, 10}));
    EXPECT_TRUE(tall.OnCanvas({400, 300}));
}

TEST(Letterbox, MinimisedWindowMapsWithoutDividingByZero) {
    // With no size at all the mapping leaves points unchanged.
    const Letterbox box = Letterbox::ForOutput(0, 0);
    const CanvasPoint p = box.ToCanvas({10, 20});
    EXPECT_FLOAT_EQ(p.x, 10);
    EXPECT_FLOAT_EQ(p.y, 20);
}

}  // namespace
}  // namespace dv
