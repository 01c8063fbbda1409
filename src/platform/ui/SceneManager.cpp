/*
 * Keeps scene builders by name and swaps the scene in two steps: LoadScene records a known name,
 * and ApplyPending frees the old root, builds a detached one and adds it to the canvas. A second
 * LoadScene before that step replaces the first.
 */
#include "platform/ui/SceneManager.h"

#include <iostream>
#include <memory>

#include "platform/ui/Node.h"
#include "platform/ui/UiRuntime.h"

namespace dv {

void SceneManager::Register(const std::string& name, Builder builder) { builders_[name] = std::move(builder); }

std::vector<std::string> SceneManager::Names() const {
    std::vector<std::string> names;
    for (const auto& entry : builders_) names.push_back(entry.first);
    return names;
}

bool SceneManager::LoadScene(const std::string& name) {
    if (!Has(name)) {
        std::cerr << "No scene is called '" << name << "'; staying on '" << active_ << "'.\n";
        return false;
    }
    pending_ = name;
    return true;
}

void SceneManager::ApplyPending() {
    if (!pending_ || building_) return;
    const std::string name = *pending_;
    // Cleared before the builder runs, so a load the builder asks for is kept for the next call.
    pending_.reset();
    if (Node* old = root_.Get(); old && old->Parent() == &canvas_) canvas_.Runtime()->FreeNow(*old);
    root_ = {};
    auto scene = std::make_unique<Node>(name);
    building_ = true;
    // Lowers the flag on every way out, a throwing builder included; otherwise no later load would
    // be applied.
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{building_};
    builders_.at(name)(*scene);
    active_ = name;
    // Attached whole, so every controller of the new scene sees OnShown once it is complete.
    root_ = NodeRef(canvas_.AddChild(std::move(scene), Place::First));
}

}  // namespace dv
