#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/NodeRef.h"

namespace dv {

class Node;

// Scenes by name, each built by a C++ builder into a fresh scene root. LoadScene only
// asks; the old scene (nodes, controllers) goes and the new one is built at the frame's
// scene-change step, so whatever asked finishes its frame on the old screen. Parts that
// outlive scenes (the game, the runtime's top layer) are never touched.
class SceneManager {
public:
    using Builder = std::function<void(Node& sceneRoot)>;

    explicit SceneManager(Node& canvas) : canvas_(canvas) {}

    void Register(const std::string& name, Builder builder);
    bool Has(const std::string& name) const { return builders_.count(name) > 0; }
    // Every registered name, sorted: for checks that build each screen.
    std::vector<std::string> Names() const;
    // False (and a log line) for a name no builder knows: the current scene stays.
    bool LoadScene(const std::string& name);
    bool HasPending() const { return pending_.has_value(); }
    // Empty before the first scene.
    const std::string& ActiveScene() const { return active_; }
    Node* SceneRoot() const { return root_.Get(); }

    // The scene-change step. A load asked for while a scene is being built waits for
    // the next frame.
    void ApplyPending();

private:
    Node& canvas_;
    std::map<std::string, Builder> builders_;
    std::optional<std::string> pending_;
    std::string active_;
    NodeRef root_;  // a handle: the scene root may have been destroyed by hand
    bool building_ = false;
};

}  // namespace dv
