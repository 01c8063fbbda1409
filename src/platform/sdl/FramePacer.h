#pragma once

#include <optional>

namespace dv {

// Decides when the next frame is drawn: at the display rate but never above 60 per
// second while something moves; when all is still, not until input comes or the next
// timer falls due, so an idle game does not keep a core busy.
class FramePacer {
public:
    static constexpr double kMaxFramesPerSecond = 60;
    // The longest idle sleep: a safety net against a timer that was never reported.
    static constexpr double kLongestIdleWait = 1.0;

    // displayHz 0 when unknown.
    explicit FramePacer(int displayHz = 0);

    double FrameInterval() const { return interval_; }

    struct State {
        bool animating = false;
        bool redrawWanted = false;              // input came, the window was exposed or resized
        std::optional<double> secondsUntilDue;  // the next timer or routine after the last frame, if any
    };
    // Seconds to wait for input before the next frame, counted from the last frame's start.
    double WaitBeforeNextFrame(const State& state, double sinceLastFrame) const;

private:
    double interval_;
};

}  // namespace dv
