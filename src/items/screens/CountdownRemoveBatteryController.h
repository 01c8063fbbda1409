#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/DateTime.h"
#include "platform/ui/Controller.h"

namespace dv {

class Clock;

// The countdown of a running removal on its label, from the stored end. When it runs out it
// tells its owner, whose redraw replaces it.
class CountdownRemoveBatteryController : public Controller {
public:
    CountdownRemoveBatteryController(const Clock& clock, std::function<void()> timeIsUp)
        : clock_(clock), timeIsUp_(std::move(timeIsUp)) {}

    void SetEndTime(std::string endTime);
    void OnShown() override;
    void Update(double delta) override;
    double GetTimeLeft() const { return timeLeft_; }

private:
    void DrawCountdown();

    const Clock& clock_;
    std::function<void()> timeIsUp_;
    std::string endTime_;
    // The end as read once from endTime_: the countdown runs every frame.
    std::optional<DateTime> end_;
    double timeLeft_ = 0;
    bool told_ = false;
};

}  // namespace dv
