#pragma once

#include "platform/DateTime.h"

namespace dv {

class Clock {
public:
    virtual ~Clock() = default;
    // Local wall time now.
    virtual DateTime Now() const = 0;
    // Seconds of game time since the game started; drives timers and routines.
    virtual double GameTime() const = 0;
    // Duration of the current frame in seconds.
    virtual double FrameDelta() const = 0;
};

// The real clock: the system's local time, game time advanced by the main loop each frame.
class SystemClock : public Clock {
public:
    DateTime Now() const override;
    double GameTime() const override { return gameTime_; }
    double FrameDelta() const override { return frameDelta_; }
    void BeginFrame(double delta) {
        frameDelta_ = delta;
        gameTime_ += delta;
    }

private:
    double gameTime_ = 0;
    double frameDelta_ = 0;
};

// A clock that moves only when told to: tests and headless runs.
class ManualClock : public Clock {
public:
    explicit ManualClock(DateTime now) : now_(now) {}
    DateTime Now() const override { return now_; }
    double GameTime() const override { return gameTime_; }
    double FrameDelta() const override { return frameDelta_; }

    // Moves wall and game time together.
    void Advance(double seconds) {
        now_ = AddSeconds(now_, seconds);
        gameTime_ += seconds;
        frameDelta_ = seconds;
    }
    void SetNow(DateTime now) { now_ = now; }

private:
    DateTime now_;
    double gameTime_ = 0;
    double frameDelta_ = 0;
};

}  // namespace dv
