#pragma once

namespace dv {

class Clock;
class GameDataController;
class MiningEngineController;

// What the desktop shell tells the game about the app as a whole: start-up, focus and quit.
class GameLifecycle {
public:
    GameLifecycle(GameDataController& data, MiningEngineController& engine, const Clock& clock)
        : data_(data), engine_(engine), clock_(clock) {}

    // After the store: the time away is taken, the mining engine comes up (its first save
    // marks the new run as played), then the one-time time patch.
    void StartUp();
    // Seconds between the last save of the previous run and this start; 0 when unknown.
    double GetSecondsAwayAtStart() const { return secondsAwayAtStart_; }
    // Both save what lives in memory and flush the save to disk.
    void OnFocusLost();
    void OnQuit();
    // Back from the background: what the workers mined meanwhile is offered again.
    void OnFocusGained();

private:
    GameDataController& data_;
    MiningEngineController& engine_;
    const Clock& clock_;
    double secondsAwayAtStart_ = 0;
};

}  // namespace dv
