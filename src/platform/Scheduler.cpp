/*
 * Runs delayed, repeating and per-frame callbacks and timed coroutines against the clock's game
 * time. Each task gets an id from one counter and lives in the map for its sort; timers also have
 * an entry in a set ordered by due time. A coroutine hands control back through WaitAwaiter, which
 * records its due time, and RunRoutines later passes it to Resume. Cancelling the id held in
 * resuming_ only sets a flag, which Resume acts on after the coroutine has suspended.
 */
#include "platform/Scheduler.h"

#include <algorithm>
#include <utility>

namespace dv {

// A coroutine handle does not free its frame, so the frame held so far is destroyed before the new
// one is taken. The exchange empties the source, which leaves each frame one owner.
Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

Scheduler::~Scheduler() { CancelAll(); }

TaskId Scheduler::Repeat(double firstDelay, double period, std::function<void()> action) {
    TaskId id = NextId();
    const double due = clock_.GameTime() + firstDelay;
    timers_[id] = Timer{due, period, std::move(action)};
    timerQueue_.emplace(due, id);
    return id;
}

// A period of 0 makes RunTimers erase the timer instead of queueing it again.
TaskId Scheduler::After(double delay, std::function<void()> action) { return Repeat(delay, 0, std::move(action)); }

TaskId Scheduler::EveryFrame(std::function<void()> action) {
    TaskId id = NextId();
    frameCallbacks_[id] = std::move(action);
    return id;
}

TaskId Scheduler::Start(Routine routine) {
    TaskId id = NextId();
    // Release takes the frame from the parameter, whose destructor would otherwise destroy it. The
    // entry must exist before Resume, because Resume and await_suspend both look it up.
    routines_[id] = Waiting{0, false, false, routine.Release()};
    Resume(id);
    return id;
}

void Scheduler::Cancel(TaskId id) {
    if (auto timer = timers_.find(id); timer != timers_.end()) {
        // The queue entry is found by its exact due time, so Timer::due and the queue must change
        // together. RunTimers uses the timer it looks up without a check and relies on this.
        timerQueue_.erase({timer->second.due, id});
        timers_.erase(timer);
    }
    frameCallbacks_.erase(id);
    auto it = routines_.find(id);
    if (it == routines_.end()) return;
    // A routine cancelling itself from inside is destroyed once it suspends.
    if (id == resuming_) {
        it->second.cancelled = true;
        return;
    }
    it->second.handle.destroy();
    routines_.erase(it);
}

void Scheduler::CancelAll() {
    timers_.clear();
    timerQueue_.clear();
    frameCallbacks_.clear();
    for (auto& [id, routine] : routines_)
        if (id != resuming_) routine.handle.destroy();
    std::erase_if(routines_, [this](const auto& entry) { return entry.first != resuming_; });
}

bool Scheduler::IsActive(TaskId id) const {
    return timers_.count(id) || frameCallbacks_.count(id) || routines_.count(id);
}

// The awaiter knows no id, so the routine is found by its frame address. Returning early for a
// cancelled one leaves waiting false, which tells Resume to destroy it.
void Scheduler::WaitAwaiter::await_suspend(std::coroutine_handle<> handle) {
    for (auto& [id, routine] : scheduler.routines_) {
        if (routine.handle.address() != handle.address()) continue;
        if (routine.cancelled) return;
        routine.due = scheduler.clock_.GameTime() + seconds;
        routine.waiting = true;
        return;
    }
}

void Scheduler::Resume(TaskId id) {
    auto it = routines_.find(id);
    if (it == routines_.end()) return;
    auto handle = it->second.handle;
    it->second.waiting = false;
    resuming_ = id;
    handle.resume();
    resuming_ = 0;
    // Copied out first, since destroying the frame destroys the promise and the exception in it.
    std::exception_ptr failure = handle.promise().exception;
    it = routines_.find(id);
    if (it == routines_.end()) {
        if (failure) std::rethrow_exception(failure);
        return;
    }
    // Finished, failed, or cancelled itself while running.
    if (handle.done() || it->second.cancelled || !it->second.waiting) {
        handle.destroy();
        routines_.erase(it);
    }
    if (failure) std::rethrow_exception(failure);
}

void Scheduler::RunFrameCallbacks() {
    // The ids are copied because a callback may add or cancel others: added ones wait for the next
    // call, cancelled ones fail the lookup.
    std::vector<TaskId> ids;
    for (const auto& entry : frameCallbacks_) ids.push_back(entry.first);
    for (TaskId id : ids) {
        auto it = frameCallbacks_.find(id);
        if (it == frameCallbacks_.end()) continue;
        auto action = it->second;  // the callback may cancel itself
        action();
    }
}

void Scheduler::RunTimers() {
    const double now = clock_.GameTime();
    while (!timerQueue_.empty() && timerQueue_.begin()->first <= now) {
        const TaskId id = timerQueue_.begin()->second;
        timerQueue_.erase(timerQueue_.begin());
        auto timer = timers_.find(id);
        auto action = timer->second.action;  // the action may cancel its own timer
        if (timer->second.period > 0) {
            // The timer is queued again or erased before its action runs, so a Cancel inside the
            // action finds matching entries. With due 1.0, period 0.5 and now 2.2 it fires for
            // 1.0, 1.5 and 2.0 and stays queued for 2.5.
            timer->second.due += timer->second.period;
            timerQueue_.emplace(timer->second.due, id);
        } else {
            timers_.erase(timer);
        }
        action();
    }
}

void Scheduler::RunRoutines() {
    // Only what was due when this step began: a routine waiting 0 s resumes next step.
    const double now = clock_.GameTime();
    std::vector<std::pair<double, TaskId>> due;
    for (const auto& [id, routine] : routines_)
        if (routine.waiting && routine.due <= now) due.emplace_back(routine.due, id);
    // The list was gathered in id order and the sort is stable, so equal due times keep that
    // order.
    std::stable_sort(due.begin(), due.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& entry : due) {
        auto it = routines_.find(entry.second);
        // A routine resumed earlier in this loop may have cancelled this one.
        if (it != routines_.end() && it->second.waiting) Resume(entry.second);
    }
}

std::optional<double> Scheduler::NextDueTime() const {
    std::optional<double> due;
    if (!timerQueue_.empty()) due = timerQueue_.begin()->first;
    for (const auto& [id, routine] : routines_)
        if (routine.waiting && (!due || routine.due < *due)) due = routine.due;
    return due;
}

}  // namespace dv
