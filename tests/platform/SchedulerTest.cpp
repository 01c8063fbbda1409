/*
 * Exercises the scheduler's timers and coroutine routines on a clock that moves only when a test
 * moves it. Start runs a routine at once up to its first wait; later steps need the clock advanced
 * and then Tick or RunRoutines. The routines take test locals by reference, so those must outlive
 * every resumption.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "platform/Clock.h"
#include "platform/Scheduler.h"
#include "support/TestPlatform.h"

namespace dv {
namespace {

// Advances in 1/60 s frames, as the main loop does.
void RunFrames(ManualClock& clock, Scheduler& scheduler, double seconds) {
    // Adding 0.5 rounds to the nearest frame; otherwise a product just below a whole number would
    // lose one.
    const int frames = static_cast<int>(seconds * 60 + 0.5);
    for (int i = 0; i < frames; ++i) {
        clock.Advance(1.0 / 60);
        scheduler.Tick();
    }
}

TEST(Scheduler, RepeatingTimerFiresOncePerPeriodFromItsFirstDelay) {
    ManualClock clock(test::TestNow());
    Scheduler scheduler(clock);
    int fired = 0;
    scheduler.Repeat(0, 4, [&] { ++fired; });
    // A single 10 s jump passes three due times, and one Tick must make up for all of them.
    clock.Advance(10);
    scheduler.Tick();
    EXPECT_EQ(fired, 3);  // at 0, 4 and 8
}

TEST(Scheduler, CancelledTimerStops) {
    ManualClock clock(test::TestNow());
    Scheduler scheduler(clock);
    int fired = 0;
    TaskId id = scheduler.Repeat(1, 1, [&] { ++fired; });
    RunFrames(clock, scheduler, 2.5);
    scheduler.Cancel(id);
    RunFrames(clock, scheduler, 5);
    EXPECT_EQ(fired, 2);
    EXPECT_FALSE(scheduler.IsActive(id));
}

// The interval is a reference, so the loop reads the caller's current value at each wait. A value
// parameter would be copied into the coroutine and never change.
Routine CountEvery(Scheduler& scheduler, const double& interval, std::vector<double>& at, const Clock& clock) {
    for (;;) {
        co_await scheduler.Wait(interval);
        at.push_back(clock.GameTime());
    }
}

TEST(Scheduler, RoutineReadsItsIntervalAtEachWait) {
    ManualClock clock(test::TestNow());
    Scheduler scheduler(clock);
    double interval = 3;
    std::vector<double> at;
    TaskId id = scheduler.Start(CountEvery(scheduler, interval, at, clock));
    RunFrames(clock, scheduler, 6.5);
    interval = 1;
    RunFrames(clock, scheduler, 3.6);
    // The wait begun at 6 keeps its 3 s; the next one takes the new interval.
    ASSERT_EQ(at.size(), 4u);
    // Each wait can end up to a frame late and the next starts from there, so the tolerance grows
    // by 0.02 s per wait.
    EXPECT_NEAR(at[0], 3, 0.02);
    EXPECT_NEAR(at[1], 6, 0.04);
    EXPECT_NEAR(at[2], 9, 0.06);
    EXPECT_NEAR(at[3], 10, 0.08);
    scheduler.Cancel(id);
    EXPECT_FALSE(scheduler.IsActive(id));
}

// The id is taken by reference because it is known only after Start returns, and the first step
// has already run by then.
Routine CancelSelf(Scheduler& scheduler, TaskId& self, int& steps) {
    for (;;) {
        ++steps;
        // Cancelling does not leave the body at once: it still reaches the wait below, which must
        // not resume.
        if (steps == 2) scheduler.Cancel(self);
        co_await scheduler.Wait(1);
    }
}

TEST(Scheduler, RoutineMayCancelItself) {
    ManualClock clock(test::TestNow());
    Scheduler scheduler(clock);
    TaskId self = 0;
    int steps = 0;
    self = scheduler.Start(CancelSelf(scheduler, self, steps));
    RunFrames(clock, scheduler, 5);
    EXPECT_EQ(steps, 2);
    EXPECT_FALSE(scheduler.IsActive(self));
}

Routine FailAfter(Scheduler& scheduler, double seconds) {
    // With 0 seconds the throw happens inside Start, before any suspension; otherwise it happens
    // in the step that resumes the routine.
    if (seconds > 0) co_await scheduler.Wait(seconds);
    throw std::logic_error("the routine failed");
}

// A routine's error is the resumer's to handle: it ends the routine and reaches the caller
// of Start or of the step that resumed it, instead of ending the program.
TEST(Scheduler, ARoutinesExceptionReachesWhoResumedItAndEndsTheRoutine) {
    ManualClock clock(test::TestNow());
    Scheduler scheduler(clock);
    EXPECT_THROW(scheduler.Start(FailAfter(scheduler, 0)), std::logic_error);
    const TaskId later = scheduler.Start(FailAfter(scheduler, 1));
    EXPECT_TRUE(scheduler.IsActive(later));
    clock.Advance(1);
    EXPECT_THROW(scheduler.RunRoutines(), std::logic_error);
    EXPECT_FALSE(scheduler.IsActive(later));
    // The failed routine must leave no wake-up behind.
    EXPECT_FALSE(scheduler.NextDueTime());
}

}  // namespace
}  // namespace dv
