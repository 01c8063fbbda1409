#pragma once

#include <functional>

namespace dv {

// One showing of the simulated sponsor screen: full screen over the game, a countdown
// and a close button. A rewarded showing counts as watched only when it is closed after
// the countdown ran out; an interstitial has no countdown to wait for. The screen that
// draws it calls Advance each frame and Close when its button is pressed.
class SponsorCountdown {
public:
    enum class Kind { Rewarded, Interstitial };
    static constexpr double kRewardedSeconds = 5;

    using Closed = std::function<void(bool completed)>;

    SponsorCountdown(Kind kind, Closed closed);

    Kind GetKind() const { return kind_; }
    void Advance(double seconds);
    // Whole seconds left to show on the countdown, 0 when it ran out.
    int SecondsLeft() const;
    bool IsCountdownOver() const;
    bool IsOpen() const { return open_; }
    // Reports once whether the video counts as watched; later calls do nothing.
    void Close();

private:
    Kind kind_;
    Closed closed_;
    double elapsed_ = 0;
    bool open_ = true;
};

}  // namespace dv
