/*
 * Checks how long the loop may sleep before its next frame, given what is going on and the seconds
 * since the last frame.
 */
#include <gtest/gtest.h>

#include "platform/sdl/FramePacer.h"

namespace dv {
namespace {

TEST(FramePacer, DrawsAtMostSixtyAndSleepsWhenIdle) {
    const FramePacer pacer(144);
    EXPECT_DOUBLE_EQ(pacer.FrameInterval(), 1.0 / 60);
    EXPECT_DOUBLE_EQ(FramePacer(50).FrameInterval(), 1.0 / 50);

    FramePacer::State animating{true, false, std::nullopt};
    // Only the rest of the interval is waited: about 16.7 ms less the 4 ms already spent.
    EXPECT_NEAR(pacer.WaitBeforeNextFrame(animating, 0.004), 1.0 / 60 - 0.004, 1e-9);
    EXPECT_DOUBLE_EQ(pacer.WaitBeforeNextFrame(animating, 0.5), 0);

    FramePacer::State timerSoon{false, false, 0.3};
    EXPECT_DOUBLE_EQ(pacer.WaitBeforeNextFrame(timerSoon, 0.1), 0.2) << "due 0.3 s after the last frame";
    FramePacer::State timerOverdue{false, false, -2.0};
    EXPECT_DOUBLE_EQ(pacer.WaitBeforeNextFrame(timerOverdue, 0.1), 0);
    FramePacer::State nothing{false, false, std::nullopt};
    // The idle limit is returned whole; the 0.1 s already passed is not taken off.
    EXPECT_DOUBLE_EQ(pacer.WaitBeforeNextFrame(nothing, 0.1), FramePacer::kLongestIdleWait);
    FramePacer::State input{false, true, 30.0};
    EXPECT_DOUBLE_EQ(pacer.WaitBeforeNextFrame(input, 0.1), 0);
}

}  // namespace
}  // namespace dv
