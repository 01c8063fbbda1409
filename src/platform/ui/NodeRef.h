#pragma once

#include <memory>

namespace dv {

class Node;

// A handle that knows when its node is gone: controllers and tweens keep these
// instead of raw pointers, since scene changes and Destroy() free nodes under them.
class NodeRef {
public:
    NodeRef() = default;
    NodeRef(const Node& node);  // NOLINT: a node converts to its handle
    Node* Get() const;
    explicit operator bool() const { return Get() != nullptr; }
    Node* operator->() const { return Get(); }
    bool operator==(const NodeRef& other) const { return Get() == other.Get(); }

private:
    std::weak_ptr<Node*> life_;
};

}  // namespace dv
