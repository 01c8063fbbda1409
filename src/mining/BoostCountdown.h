#pragma once

#include <string>

namespace dv {

// The countdown of a running boost: starts from the remaining time when shown and
// runs down frame by frame; at 1 second or less the boost is over.
class BoostCountdown {
public:
    void Show(float remainingSeconds) { timeLeft_ = remainingSeconds; }
    // One frame. False once the boost is over: the caller then stops the boost.
    bool Tick(float frameDelta);
    float GetTimeLeft() const { return timeLeft_; }
    std::string DrawCountdown() const { return CountdownText(timeLeft_); }
    // "MM:SS" of the whole minutes and seconds left: 299.3 shows 04:59.
    static std::string CountdownText(float timeLeft);

private:
    float timeLeft_ = 0;
};

}  // namespace dv
