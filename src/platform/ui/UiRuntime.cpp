/*
 * Drives one screen tree through frames: Step runs queued input, controllers, deferred calls, the
 * scene change, timers, tweens and deletions in a fixed order, and Draw lays the tree out and
 * emits its draw list. Input and deferred calls wait in queues that are emptied once for each
 * Step. One flag keeps Press, Step and Draw from nesting, and a busy reason marks stretches when
 * the tree is being drawn or freed. Destroyed nodes gather in a graveyard until the deletion step.
 */
#include "platform/ui/UiRuntime.h"

#include <stdexcept>

#include "platform/Clock.h"
#include "platform/Localization.h"
#include "platform/Scheduler.h"
#include "platform/text/FontLibrary.h"
#include "platform/ui/DrawEmit.h"
#include "platform/ui/Layout.h"

namespace dv {

// Marks the tree busy for the scope; nested scopes keep the outer reason.
class UiRuntime::BusyScope {
public:
    BusyScope(UiRuntime& runtime, std::string what) : runtime_(runtime), previous_(runtime.busyWith_) {
        if (previous_.empty()) runtime_.busyWith_ = std::move(what);
    }
    // Only the outermost scope, whose previous reason is empty, flushes the waiting nodes, and it
    // clears the reason first so that they are buried in an idle tree.
    ~BusyScope() {
        runtime_.busyWith_ = previous_;
        if (previous_.empty()) runtime_.FlushDestroyWhenIdle();
    }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    UiRuntime& runtime_;
    std::string previous_;
};

namespace {

std::unique_ptr<Node> MakeCanvas() { return std::make_unique<Node>("Canvas"); }

// Refuses a frame inside a frame: that would run steps out of their order.
struct FrameScope {
    bool& inFrame;
    explicit FrameScope(bool& flag, const char* what) : inFrame(flag) {
        if (inFrame)
            throw std::logic_error(std::string("UiRuntime::") + what +
                                   " was called from inside a frame. Use Defer to run code after this step, "
                                   "or Scenes().LoadScene to change the screen at the scene-change step.");
        // When the constructor throws above, the destructor does not run, so the outer frame's
        // flag stays set.
        inFrame = true;
    }
    ~FrameScope() { inFrame = false; }
};

}  // namespace

UiRuntime::UiRuntime(const Clock& clock, Scheduler& scheduler, Localization& localization)
    : clock_(clock),
      scheduler_(scheduler),
      localization_(localization),
      root_(MakeCanvas()),
      scenes_(*root_),
      pointer_(*root_) {
    // A node counts as shown only while attached, so the runtime is set before the refresh and
    // before the first child is added.
    root_->runtime_ = this;
    root_->RefreshShown();
    top_ = &root_->CreateChild("TopLayer");
}

// The tree goes while the other members still exist. The scope ends after the root is gone, and
// handles to freed nodes then give null and are skipped.
UiRuntime::~UiRuntime() {
    tweens_.KillAll();
    BusyScope busy(*this, "closing");
    graveyard_.clear();
    root_.reset();
}

void UiRuntime::Defer(std::function<void()> call) { deferred_.push_back(std::move(call)); }

void UiRuntime::HandleInput(const InputEvent& event) {
    switch (event.kind) {
        case InputEvent::Kind::Press:
        case InputEvent::Kind::Release:
        case InputEvent::Kind::Move:
        case InputEvent::Kind::Wheel:
        case InputEvent::Kind::Key:
        case InputEvent::Kind::Text: inputs_.push_back(event); break;
        default: break;
    }
}

// There is one focus at a time: a new owner replaces the last. The handle lets the focus lapse
// when its owner is freed.
void UiRuntime::FocusText(const Node& owner, std::function<void(const std::string&)> sink) {
    textOwner_ = NodeRef(owner);
    textSink_ = std::move(sink);
}

bool UiRuntime::HasTextFocus(const Node& owner) const { return textOwner_.Get() == &owner; }

void UiRuntime::DispatchText(const std::string& text) {
    const Node* owner = textOwner_.Get();
    if (!owner || !owner->IsActiveInHierarchy() || !textSink_) return;
    textSink_(text);
}

// Bypasses the input queue and runs the button action before returning. Nodes destroyed by that
// action stay in the graveyard until the next Step.
bool UiRuntime::Press(float x, float y) {
    FrameScope frame(inFrame_, "Press");
    LayoutNow();
    pointer_.Down({x, y});
    return pointer_.Up({x, y});
}

// Presses the centre of the node's rect: x 100 with width 40 gives 120. The press goes by
// position, so a node lying in front can take it.
bool UiRuntime::Click(const Node& node) {
    if (!node.IsActiveInHierarchy()) return false;
    LayoutNow();
    const RectF& rect = node.CanvasRect();
    return Press(rect.x + rect.w / 2, rect.y + rect.h / 2);
}

// A scene asked for by input, an update or a deferred call changes in this same Step; one asked
// for by a timer, routine or tween waits for the next. Deletions come last so that nodes destroyed
// in earlier steps outlive the code still holding them.
void UiRuntime::Step() {
    FrameScope frame(inFrame_, "Step");
    RunInput();
    RunUpdates();
    RunDeferred();
    scenes_.ApplyPending();
    scheduler_.RunTimers();
    scheduler_.RunRoutines();
    tweens_.Advance(clock_.FrameDelta());
    RunDeletions();
}

// The returned list belongs to the runtime and is overwritten by the next Draw.
const DrawList& UiRuntime::Draw() {
    FrameScope frame(inFrame_, "Draw");
    LayoutNow();
    drawList_.commands.clear();
    BusyScope busy(*this, "being drawn");
    EmitDrawList(*root_, localization_, drawList_);
    return drawList_;
}

const DrawList& UiRuntime::RunFrame() {
    Step();
    return Draw();
}

void UiRuntime::LayoutNow() { Layout::Apply(*root_, RectF{0, 0, kCanvasWidth, kCanvasHeight}, IsMirrored()); }

bool UiRuntime::IsMirrored() const { return FontLibrary::ForLanguage(localization_.Language()).rightToLeft; }

bool UiRuntime::IsAnimating() const {
    return tweens_.IsAnimating() || scheduler_.HasFrameCallbacks() || scenes_.HasPending() || !deferred_.empty() ||
           !inputs_.empty() || HasControllersToStart(*root_);
}

bool UiRuntime::HasControllersToStart(const Node& node) const {
    if (!node.IsActiveInHierarchy()) return false;
    for (const auto& controller : node.Controllers())
        if (!controller->IsStarted()) return true;
    for (const Node* child : node.Children())
        if (HasControllersToStart(*child)) return true;
    return false;
}

void UiRuntime::RunInput() {
    if (inputs_.empty()) return;
    // The queue is emptied before dispatch, so an event queued by an action waits for the next
    // Step instead of growing the list being walked.
    const auto events = std::move(inputs_);
    inputs_.clear();
    for (const InputEvent& event : events) {
        // Each event sees the tree as the previous one's action left it.
        LayoutNow();
        const Vec2 at{event.x, event.y};
        switch (event.kind) {
            case InputEvent::Kind::Press: pointer_.Down(at); break;
            case InputEvent::Kind::Move: pointer_.Move(at); break;
            case InputEvent::Kind::Release: pointer_.Up(at); break;
            case InputEvent::Kind::Wheel: pointer_.Wheel(at, event.wheel); break;
            case InputEvent::Kind::Key: keys_.Dispatch(event.key); break;
            case InputEvent::Kind::Text: DispatchText(event.text); break;
            default: break;
        }
    }
}

// Parents come before their children. The raw controller pointer may be used only while the handle
// beside it still gives a node.
void UiRuntime::CollectControllers(Node& node, std::vector<std::pair<NodeRef, Controller*>>& out) {
    if (!node.IsActiveInHierarchy()) return;
    for (const auto& controller : node.controllers_) out.emplace_back(NodeRef(node), controller.get());
    for (const auto& child : node.children_)
        if (!child->destroyed_) CollectControllers(*child, out);
}

void UiRuntime::RunUpdates() {
    // Only the controllers that exist now: one added below waits for the next frame.
    std::vector<std::pair<NodeRef, Controller*>> controllers;
    CollectControllers(*root_, controllers);
    auto live = [](const std::pair<NodeRef, Controller*>& entry) {
        const Node* node = entry.first.Get();
        return node && node->IsActiveInHierarchy();
    };
    // Every Start in the list comes before the first Update. Liveness is checked again at each
    // entry because an earlier Start may hide or destroy a later node.
    for (auto& entry : controllers) {
        if (!live(entry) || entry.second->started_) continue;
        entry.second->started_ = true;
        entry.second->Start();
    }
    const double delta = clock_.FrameDelta();
    // The started check matters when one Start hides a node and a later one shows it again: its
    // controller was passed over above, so it gets no Update until a later frame has started it.
    for (auto& entry : controllers)
        if (live(entry) && entry.second->started_) entry.second->Update(delta);
    scheduler_.RunFrameCallbacks();
}

void UiRuntime::RunDeferred() {
    // Calls deferred by these calls land in the emptied queue and run next frame, so a call that
    // defers itself again cannot loop here.
    auto calls = std::move(deferred_);
    deferred_.clear();
    for (auto& call : calls) call();
}

void UiRuntime::RunDeletions() {
    // A destructor may destroy more; those go in this same step.
    while (!graveyard_.empty()) {
        // Moved out first, so that a destructor burying another node adds to the member and not to
        // the vector being cleared.
        auto dead = std::move(graveyard_);
        graveyard_.clear();
        dead.clear();
    }
}

void UiRuntime::Bury(std::unique_ptr<Node> node) { graveyard_.push_back(std::move(node)); }

void UiRuntime::DestroyWhenIdle(Node& node) { destroyWhenIdle_.emplace_back(node); }

void UiRuntime::FlushDestroyWhenIdle() {
    auto waiting = std::move(destroyWhenIdle_);
    destroyWhenIdle_.clear();
    // A node freed meanwhile gives null, and one without a parent has already left the tree; both
    // are skipped.
    for (const NodeRef& ref : waiting)
        if (Node* node = ref.Get(); node && node->Parent()) node->Bury();
}

void UiRuntime::FreeNow(Node& node) {
    auto owned = node.Detach();
    owned->RefreshShown();
    BusyScope busy(*this, "destroying the old scene");
    // Freed explicitly because locals die in reverse order: left to the closing brace, the subtree
    // would go after the busy scope had ended.
    owned.reset();
}

}  // namespace dv
