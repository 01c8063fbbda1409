#pragma once

namespace dv {

class ManualClock;
class Scheduler;

// Moves a manual clock forward by `seconds`, stopping at each moment a timer or routine
// falls due and running it there: a long jump costs one step per event, not one per frame,
// and every event still fires at its own time. Wall time keeps in step with game time.
void AdvanceThroughDueTimes(ManualClock& clock, Scheduler& scheduler, double seconds);

}  // namespace dv
