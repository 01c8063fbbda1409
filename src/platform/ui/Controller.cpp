/*
 * Finds a controller's runtime through its node, and cancels the tasks it tracked when it is
 * destroyed.
 */
#include "platform/ui/Controller.h"

#include "platform/ui/Node.h"

namespace dv {

Controller::~Controller() {
    if (!scheduler_) return;
    for (TaskId id : tasks_) scheduler_->Cancel(id);
}

UiRuntime* Controller::Runtime() const { return node_ ? node_->Runtime() : nullptr; }

// Only the latest scheduler is remembered, so a controller's tasks must share one.
TaskId Controller::Track(Scheduler& scheduler, TaskId id) {
    scheduler_ = &scheduler;
    tasks_.push_back(id);
    return id;
}

}  // namespace dv
