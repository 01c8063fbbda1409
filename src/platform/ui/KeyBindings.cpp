/*
 * Keeps key bindings in the order they were made and runs the newest one whose owner is shown.
 * Names are normalised both when binding and when dispatching, so aliases meet.
 */
#include "platform/ui/KeyBindings.h"

#include <algorithm>

#include "platform/ui/Node.h"

namespace dv {

void KeyBindings::Bind(const Node& owner, const std::string& key, Action action) {
    bindings_.push_back(Binding{NodeRef(owner), Normalise(key), std::move(action)});
}

bool KeyBindings::Dispatch(const std::string& key) {
    // Bindings of dead owners go first, because the loop below dereferences owner.
    std::erase_if(bindings_, [](const Binding& binding) { return !binding.owner; });
    const std::string name = Normalise(key);
    for (auto it = bindings_.rbegin(); it != bindings_.rend(); ++it) {
        if (it->key != name || !it->owner->IsActiveInHierarchy()) continue;
        // A copy: the action may bind or close screens, which changes the list.
        const Action action = it->action;
        action();
        // Returning at once matters: the action may have changed bindings_, which leaves the
        // iterator unusable.
        return true;
    }
    return false;
}

std::string KeyBindings::Normalise(const std::string& key) {
    if (key == "Enter" || key == "Keypad Enter") return "Return";
    if (key == "Esc") return "Escape";
    return key;
}

}  // namespace dv
