#pragma once

namespace dv {

class BoostMode;
class Clock;
class GameDataController;
class MiningEngineController;

// What the desktop shell tells the game about the app as a whole: start-up, frames, focus
// and quit. The desktop game mines live while it runs, focused or not; offline earnings pay
// only for time it did not run: from the last save before a quit or a crash to the next
// start, and a machine suspended with the game open.
class GameLifecycle {
public:
    // A frame this much longer than a frame should be is time the game did not run.
    static constexpr double kTimeAwayFrameSeconds = 5;

    GameLifecycle(GameDataController& data, MiningEngineController& engine, BoostMode& boost, const Clock& clock)
        : data_(data), engine_(engine), boost_(boost), clock_(clock) {}

    // After the store: the time away is taken, the mining engine comes up (its first save
    // marks the new run as played), a boost saved as running goes on, then the one-time
    // time patch.
    void StartUp();
    // Seconds between the last save of the previous run and this start; 0 when unknown.
    double GetSecondsAwayAtStart() const { return secondsAwayAtStart_; }
    // Both save what lives in memory and flush the save to disk.
    void OnFocusLost();
    void OnQuit();
    // Back from the background: the game mined live meanwhile, so nothing is owed.
    void OnFocusGained() {}
    // One frame, as long as the loop measured it and as the wall clock moved. Returns the
    // game time it lasts: none when it was time away, which is then owed as offline earnings
    // and never also mined live.
    double OnFrame(double frameSeconds, double wallSeconds);
    // Time the game did not run while open: owed to the hired workers and offered at once.
    void OnTimeAway(double seconds);

private:
    GameDataController& data_;
    MiningEngineController& engine_;
    BoostMode& boost_;
    const Clock& clock_;
    double secondsAwayAtStart_ = 0;
};

}  // namespace dv
