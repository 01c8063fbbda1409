/*
 * Checks which of several bindings takes a key, using a bare node tree without a window. Each
 * bound action appends its tag to a shared list, so the list shows both which bindings ran and in
 * what order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Clock.h"
#include "platform/Localization.h"
#include "platform/Scheduler.h"
#include "platform/ui/UiRuntime.h"
#include "support/TestPlatform.h"

namespace dv::test {

namespace {

struct KeyFixture : ::testing::Test {
    // The order of these fields matters: each is built from the ones above it, and the runtime is
    // handed the clock, scheduler and localization.
    ManualClock clock{TestNow()};
    Scheduler scheduler{clock};
    KeyLocalization localization;
    UiRuntime ui{clock, scheduler, localization};
    std::vector<std::string> ran;

    void Bind(Node& owner, const std::string& key, const std::string& tag) {
        ui.Keys().Bind(owner, key, [this, tag] { ran.push_back(tag); });
    }
    // As the window and the headless driver deliver a key: at the next frame's input step.
    void Press(const std::string& key) {
        InputEvent event;
        event.kind = InputEvent::Kind::Key;
        event.key = key;
        ui.HandleInput(event);
        ui.Step();
    }
};

TEST_F(KeyFixture, TheNewestShownBindingTakesTheKey) {
    Node& screen = ui.Root().CreateChild("Screen");
    Node& popup = ui.Root().CreateChild("Popup");
    Bind(screen, "Escape", "screen");
    Bind(popup, "Escape", "popup");
    Bind(screen, "Space", "mine");

    Press("Escape");
    // Hiding the popup is enough to pass the key on, without unbinding it.
    popup.SetActive(false);
    Press("Escape");
    Press("Space");
    Press("F1");  // bound nowhere: nothing happens
    EXPECT_EQ(ran, (std::vector<std::string>{"popup", "screen", "mine"}));
}

TEST_F(KeyFixture, ABindingEndsWithItsNodeAndEnterIsReturn) {
    Node& screen = ui.Root().CreateChild("Screen");
    Node& popup = screen.CreateChild("Popup");
    Bind(screen, "Return", "mine");
    Bind(popup, "Return", "close");
    popup.Destroy();
    ui.Step();
    // The three names all reach the screen's one binding for "Return", now that the popup's newer
    // one is gone.
    for (const char* name : {"Return", "Enter", "Keypad Enter"}) Press(name);
    EXPECT_EQ(ran, (std::vector<std::string>{"mine", "mine", "mine"}));
}

}  // namespace

}  // namespace dv::test
