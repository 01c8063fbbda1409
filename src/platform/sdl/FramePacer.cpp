/*
 * Turns the display rate into a shortest frame interval, then stretches the wait past it while
 * nothing moves.
 */
#include "platform/sdl/FramePacer.h"

#include <algorithm>

namespace dv {

FramePacer::FramePacer(int displayHz) {
    const double hz = displayHz > 0 ? std::min<double>(displayHz, kMaxFramesPerSecond) : kMaxFramesPerSecond;
    interval_ = 1.0 / hz;
}

double FramePacer::WaitBeforeNextFrame(const State& state, double sinceLastFrame) const {
    const double untilFrameSlot = std::max(0.0, interval_ - sinceLastFrame);
    if (state.animating || state.redrawWanted) {
        return untilFrameSlot;
    }
    const double idle =
        state.secondsUntilDue ? std::max(0.0, *state.secondsUntilDue - sinceLastFrame) : kLongestIdleWait;
    // An overdue timer gives an idle of 0; the outer max still holds the frame back to its slot.
    return std::max(untilFrameSlot, std::min(idle, kLongestIdleWait));
}

}  // namespace dv
