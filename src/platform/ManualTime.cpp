#include "platform/ManualTime.h"

#include "platform/Clock.h"
#include "platform/Scheduler.h"

namespace dv {

namespace {

// Wall time is set from the start of the jump each step, so microsecond rounding of
// many small steps never adds up.
void StepTo(ManualClock& clock, DateTime wallAtStart, double gameAtStart, double gameTime) {
    if (gameTime <= clock.GameTime()) return;
    clock.Advance(gameTime - clock.GameTime());
    clock.SetNow(AddSeconds(wallAtStart, clock.GameTime() - gameAtStart));
}

}  // namespace

void AdvanceThroughDueTimes(ManualClock& clock, Scheduler& scheduler, double seconds) {
    const DateTime wallAtStart = clock.Now();
    const double gameAtStart = clock.GameTime();
    const double until = gameAtStart + seconds;
    for (auto due = scheduler.NextDueTime(); due && *due <= until; due = scheduler.NextDueTime()) {
        StepTo(clock, wallAtStart, gameAtStart, *due);
        scheduler.RunTimers();
        scheduler.RunRoutines();
    }
    StepTo(clock, wallAtStart, gameAtStart, until);
}

}  // namespace dv
