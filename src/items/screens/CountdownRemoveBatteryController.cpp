#include "items/screens/CountdownRemoveBatteryController.h"

#include "core/DateTimeText.h"
#include "core/TimedJob.h"
#include "platform/Clock.h"
#include "platform/ui/Node.h"

namespace dv {

void CountdownRemoveBatteryController::SetEndTime(std::string endTime) {
    endTime_ = std::move(endTime);
    end_ = ParseDateTimeText(endTime_);
    timeLeft_ = timedjob::CountdownStart(end_, clock_.Now());
    told_ = false;
    DrawCountdown();
}

void CountdownRemoveBatteryController::OnShown() { SetEndTime(endTime_); }

// Read from the wall clock each frame rather than counted down by frames: a device that
// slept, or a clock set forward, ends the removal on the first frame after its end.
void CountdownRemoveBatteryController::Update(double /*delta*/) {
    timeLeft_ = timedjob::CountdownStart(end_, clock_.Now());
    if (timeLeft_ > 1) {
        DrawCountdown();
        return;
    }
    // Told once: the owner's redraw takes this countdown away.
    if (told_) return;
    told_ = true;
    if (timeIsUp_) timeIsUp_();
}

void CountdownRemoveBatteryController::DrawCountdown() { GetNode().SetLabel(timedjob::CountdownText(timeLeft_)); }

}  // namespace dv
