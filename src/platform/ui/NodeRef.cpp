/*
 * Resolves handles through the node's life_ cell, which they watch without owning.
 */
#include "platform/ui/NodeRef.h"

#include "platform/ui/Node.h"

namespace dv {

NodeRef::NodeRef(const Node& node) : life_(node.life_) {}

Node* NodeRef::Get() const {
    auto life = life_.lock();
    return life ? *life : nullptr;
}

}  // namespace dv
