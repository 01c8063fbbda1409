#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sdl/InputEvent.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/KeyBindings.h"
#include "platform/ui/Node.h"
#include "platform/ui/PointerInput.h"
#include "platform/ui/SceneManager.h"
#include "platform/ui/Tween.h"

namespace dv {

class Clock;
class Localization;
class Scheduler;

// The screen side of the game: the node tree, its scenes, tweens and input, and one
// frame always in this order: input, per-frame updates, deferred calls, scene change,
// timers, timed routines, tweens, deletions, drawing. The desktop shell and the
// headless driver both run frames through it.
//
// The tree under Root(): the current scene's root (named after the scene), then
// TopLayer(), which outlives scenes and is drawn above them (platform screens such as
// the sponsor screen).
class UiRuntime {
public:
    static constexpr float kCanvasWidth = 1280;
    static constexpr float kCanvasHeight = 720;

    UiRuntime(const Clock& clock, Scheduler& scheduler, Localization& localization);
    ~UiRuntime();
    UiRuntime(const UiRuntime&) = delete;
    UiRuntime& operator=(const UiRuntime&) = delete;

    Node& Root() { return *root_; }
    Node& TopLayer() { return *top_; }
    // Nullptr before the first scene.
    Node* SceneRoot() const { return scenes_.SceneRoot(); }
    SceneManager& Scenes() { return scenes_; }
    Tweens& GetTweens() { return tweens_; }
    Localization& GetLocalization() const { return localization_; }
    // Key presses reach these at the input step, in the window and headless alike.
    KeyBindings& Keys() { return keys_; }
    // Typed text goes to one field at a time, the last focused, while it is shown.
    void FocusText(const Node& owner, std::function<void(const std::string&)> sink);
    bool HasTextFocus(const Node& owner) const;
    Scheduler& GetScheduler() const { return scheduler_; }

    // Anywhere in the tree (scene first, then the top layer).
    Node* Find(std::string_view name) const { return root_->Find(name); }
    Node* FindPath(std::string_view path) const { return root_->FindPath(path); }

    // Runs the call at this frame's deferred-calls step (or the next frame's, when
    // that step has passed). Calls deferred from a deferred call wait a frame.
    void Defer(std::function<void()> call);

    // Pointer and key events wait for the next input step; the others are not the tree's.
    void HandleInput(const InputEvent& event);
    // A whole click at once, outside the frame: true when a button action ran.
    bool Press(float x, float y);
    // Clicks the centre of the node as laid out now: whatever covers it gets the click.
    bool Click(const Node& node);
    std::optional<Vec2> ActiveTouch() const { return pointer_.ActiveTouch(); }

    // Every step but drawing; frame delta and game time come from the clock.
    void Step();
    // Lays the tree out and emits the frame's draw commands.
    const DrawList& Draw();
    const DrawList& RunFrame();
    // Places every node on the canvas now (Draw does it too).
    void LayoutNow();
    // The layout mirrors while the language reads from the right; it follows the language
    // at every layout, so a change of language shows mirrored at the next frame.
    bool IsMirrored() const;
    // Tweens running, frame callbacks, or work already waiting for the next frame:
    // when false the shell may sleep until input or the next timer.
    bool IsAnimating() const;

    // The busy guard: while the tree is walked, changes to it are refused with an
    // error that says what to do instead.
    bool IsBusy() const { return !busyWith_.empty(); }
    const std::string& BusyWith() const { return busyWith_; }

private:
    friend class Node;
    friend class SceneManager;
    class BusyScope;

    void RunInput();
    void DispatchText(const std::string& text);
    void RunUpdates();
    void RunDeferred();
    void RunDeletions();
    void Bury(std::unique_ptr<Node> node);
    void DestroyWhenIdle(Node& node);
    void FlushDestroyWhenIdle();
    // Frees a subtree at once; only the scene change does this.
    void FreeNow(Node& node);
    bool HasControllersToStart(const Node& node) const;
    void CollectControllers(Node& node, std::vector<std::pair<NodeRef, Controller*>>& out);

    const Clock& clock_;
    Scheduler& scheduler_;
    Localization& localization_;
    std::unique_ptr<Node> root_;
    Node* top_ = nullptr;
    SceneManager scenes_;
    Tweens tweens_;
    PointerInput pointer_;
    KeyBindings keys_;
    NodeRef textOwner_;
    std::function<void(const std::string&)> textSink_;
    std::vector<InputEvent> inputs_;
    std::vector<std::function<void()>> deferred_;
    std::vector<std::unique_ptr<Node>> graveyard_;
    std::vector<NodeRef> destroyWhenIdle_;
    std::string busyWith_;
    bool inFrame_ = false;
    DrawList drawList_;
};

}  // namespace dv
