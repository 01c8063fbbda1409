#pragma once

#include "core/ActionResult.h"
#include "platform/DateTime.h"
#include "platform/Scheduler.h"

namespace dv {

class Clock;
class CryptaData;
class GameDataController;

// Boost mode: every selling price times 4 for 300 seconds after a rewarded video. The end
// is saved as "boostendtime" and kept by the engine's timers, not by a screen: the prices
// drop back at that time whichever screen is shown, and a restart before it boosts them
// again until then.
class BoostMode {
public:
    static constexpr int boostTime = 300;
    static constexpr double boostPriceMultiplicator = 4;
    // A remaining time below this counts as no boost.
    static constexpr int minRunningBoostTime = 2;

    BoostMode(GameDataController& data, const Clock& clock, Scheduler& scheduler, CryptaData& crypta)
        : data_(data), clock_(clock), scheduler_(scheduler), crypta_(crypta) {}
    ~BoostMode() { scheduler_.Cancel(end_); }
    BoostMode(const BoostMode&) = delete;
    BoostMode& operator=(const BoostMode&) = delete;

    // Saves the end time and boosts the prices until then; Unavailable while a boost runs.
    ActionResult StartBoostMode(ActionMode mode = ActionMode::Execute);
    void StopBoostMode();
    // At start-up: a boost saved as still running boosts the prices until its end.
    void ResumeBoostMode();

    // Seconds to "boostendtime", counting only its minutes and seconds; 0 or below once over.
    int GetRemainingBoostTime() const;
    bool IsBoostRunning() const { return GetRemainingBoostTime() >= minRunningBoostTime; }
    // Minutes × 60 + whole seconds of end − now; hours and days are left out.
    static int RemainingTime(DateTime now, DateTime end);

private:
    void BoostUntilTheEnd();

    GameDataController& data_;
    const Clock& clock_;
    Scheduler& scheduler_;
    CryptaData& crypta_;
    TaskId end_ = 0;
};

}  // namespace dv
