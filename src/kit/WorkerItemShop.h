#pragma once

#include <functional>

namespace dv {

class Node;

// A hired worker's item shop as the workers' popup holds it. The shell builds the shop
// into the popup, so the workers' screens need not know the item shop's own.
class WorkerItemShop {
public:
    virtual ~WorkerItemShop() = default;
    // The worker whose items the shop shows the next time it is shown.
    virtual void SetWorkerId(int workerId) = 0;
};

// Builds a worker's item shop into parent and returns the node whose controller is the
// WorkerItemShop; onBought runs after each purchase for the worker.
using WorkerItemShopBuilder = std::function<Node&(Node& parent, std::function<void()> onBought)>;

}  // namespace dv
