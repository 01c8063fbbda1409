/*
 * Passes each frame's time to the countdown and redraws the label while it still runs. The tick
 * that reports the end skips the redraw and stops the boost mode, provided one was set.
 */
#include "mining/screens/BoostTimerController.h"

#include "mining/BoostMode.h"
#include "mining/screens/BoostModeController.h"
#include "platform/ui/Node.h"

namespace dv {

void BoostTimerController::StartBoostTimer() {
    countdown_.Show(static_cast<float>(boost_.GetRemainingBoostTime()));
    DrawCountdown();
}

void BoostTimerController::Update(double delta) {
    if (!countdown_.Tick(static_cast<float>(delta))) {
        TimeIsUp();
        return;
    }
    DrawCountdown();
}

void BoostTimerController::DrawCountdown() { GetNode().SetLabel(countdown_.DrawCountdown()); }

void BoostTimerController::TimeIsUp() {
    if (boostMode_) boostMode_->StopBoostMode();
}

}  // namespace dv
