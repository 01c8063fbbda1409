#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "platform/Clock.h"

namespace dv {

using TaskId = std::uint64_t;

// A timed routine: a coroutine that waits with `co_await scheduler.Wait(seconds)`
// and is resumed on the main thread once that much game time has passed.
class Routine {
public:
    struct promise_type {
        Routine get_return_object() { return Routine{std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        // Kept for the scheduler, which ends the routine and throws it on to whoever
        // resumed it, instead of ending the program.
        void unhandled_exception() { exception = std::current_exception(); }
        std::exception_ptr exception;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    ~Routine();

    Handle Release() { return std::exchange(handle_, {}); }

private:
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle handle_;
};

// Repeating timers, one-shot delays, per-frame callbacks and timed routines, all
// run on the main thread from the game time of the clock. Everything due at the
// same time runs in the order it was scheduled.
class Scheduler {
public:
    explicit Scheduler(const Clock& clock) : clock_(clock) {}
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // First call firstDelay seconds from now, then every period seconds.
    TaskId Repeat(double firstDelay, double period, std::function<void()> action);
    TaskId After(double delay, std::function<void()> action);
    TaskId EveryFrame(std::function<void()> action);
    // Starts a routine: it runs at once up to its first wait. An exception a routine lets
    // out ends it and goes on to the caller of Start or of the step that resumed it.
    TaskId Start(Routine routine);
    // Cancels a timer, frame callback or routine; unknown or finished ids are ignored.
    void Cancel(TaskId id);
    void CancelAll();
    bool IsActive(TaskId id) const;

    struct WaitAwaiter {
        Scheduler& scheduler;
        double seconds;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> handle);
        void await_resume() const noexcept {}
    };
    WaitAwaiter Wait(double seconds) { return WaitAwaiter{*this, seconds}; }

    void RunFrameCallbacks();
    // Fires every timer due at the clock's game time, each as often as it fell due.
    void RunTimers();
    void RunRoutines();
    void Tick() {
        RunFrameCallbacks();
        RunTimers();
        RunRoutines();
    }

    // The earliest game time at which a timer or routine is due; none when idle.
    std::optional<double> NextDueTime() const;
    bool HasFrameCallbacks() const { return !frameCallbacks_.empty(); }

private:
    struct Timer {
        double due;
        double period;  // 0 for a one-shot
        std::function<void()> action;
    };
    struct Waiting {
        double due = 0;
        bool waiting = false;
        bool cancelled = false;
        std::coroutine_handle<Routine::promise_type> handle;
    };

    TaskId NextId() { return ++lastId_; }
    void Resume(TaskId id);

    const Clock& clock_;
    TaskId lastId_ = 0;
    std::map<TaskId, Timer> timers_;
    // Due order, ties by id so that equal times run in the order they were scheduled.
    std::set<std::pair<double, TaskId>> timerQueue_;
    std::map<TaskId, std::function<void()>> frameCallbacks_;
    std::map<TaskId, Waiting> routines_;
    TaskId resuming_ = 0;
};

}  // namespace dv
