#pragma once

#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "platform/Clock.h"
#include "platform/ui/Node.h"
#include "platform/ui/UiRuntime.h"

namespace dv::test {

// Plays a screen tree frame by frame under the manual clock, as the fixtures of the
// screen tests all do.
struct SceneDriver {
    static void Frame(UiRuntime& ui, ManualClock& clock, double seconds = 0) {
        clock.Advance(seconds);
        ui.RunFrame();
    }
    // Built at one frame's scene change, started and drawn at the next.
    static Node& Load(UiRuntime& ui, ManualClock& clock, const std::string& scene) {
        EXPECT_TRUE(ui.Scenes().LoadScene(scene));
        Frame(ui, clock);
        Frame(ui, clock);
        return *ui.SceneRoot();
    }
    static Node& Get(const UiRuntime& ui, const std::string& path) {
        Node* node = ui.FindPath(path);
        if (!node) throw std::runtime_error("no node " + path);
        return *node;
    }
};

}  // namespace dv::test
