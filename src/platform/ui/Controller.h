#pragma once

#include <vector>

#include "platform/Scheduler.h"

namespace dv {

class Node;
class UiRuntime;

// Behaviour attached to a node, living exactly as long as the node. The runtime calls
// Start once, before the first Update, for every controller that existed when the
// frame's update step began (one added during a frame starts next frame); then Update
// every frame while the node is active in the hierarchy. OnShown/OnHidden come at once
// when the node's active-in-hierarchy state changes, including when it is attached.
class Controller {
public:
    Controller() = default;
    virtual ~Controller();
    Controller(const Controller&) = delete;
    Controller& operator=(const Controller&) = delete;

    Node& GetNode() const { return *node_; }
    // Nullptr while the node is detached.
    UiRuntime* Runtime() const;
    bool IsStarted() const { return started_; }

    virtual void Start() {}
    virtual void Update(double /*delta*/) {}
    virtual void OnShown() {}
    virtual void OnHidden() {}

protected:
    // Timers and routines this controller starts: cancelled when it is destroyed, so a
    // screen's periodic work ends with the screen.
    TaskId Track(Scheduler& scheduler, TaskId id);

private:
    friend class Node;
    friend class UiRuntime;

    Node* node_ = nullptr;
    bool started_ = false;
    Scheduler* scheduler_ = nullptr;
    std::vector<TaskId> tasks_;
};

}  // namespace dv
