#pragma once

#include "mining/BoostCountdown.h"
#include "platform/ui/Controller.h"

namespace dv {

class BoostMode;
class BoostModeController;

// The countdown label of a running boost: starts from the remaining boost time each time
// it is shown, counts down by the frame and ends the boost once 1 second or less is left.
class BoostTimerController : public Controller {
public:
    explicit BoostTimerController(const BoostMode& boost) : boost_(boost) {}

    void SetBoostMode(BoostModeController& boostMode) { boostMode_ = &boostMode; }

    void OnShown() override { StartBoostTimer(); }
    void Update(double delta) override;

    void StartBoostTimer();
    void DrawCountdown();
    void TimeIsUp();
    float GetTimeLeft() const { return countdown_.GetTimeLeft(); }

private:
    const BoostMode& boost_;
    BoostModeController* boostMode_ = nullptr;
    BoostCountdown countdown_;
};

}  // namespace dv
