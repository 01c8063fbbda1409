#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/NodeRef.h"

namespace dv {

class Node;

// Keys that screens bind (Space to mine, Escape to close a popup). A binding lives as
// long as its owner node and answers only while that node is shown; of the shown
// bindings of a key the newest wins, so a popup opened over a screen takes Escape first.
class KeyBindings {
public:
    using Action = std::function<void()>;

    void Bind(const Node& owner, const std::string& key, Action action);
    // True when a binding ran.
    bool Dispatch(const std::string& key);

    // "Enter" and the keypad's Enter are the Return key; "Esc" is Escape.
    static std::string Normalise(const std::string& key);

private:
    struct Binding {
        NodeRef owner;
        std::string key;
        Action action;
    };
    std::vector<Binding> bindings_;
};

}  // namespace dv
