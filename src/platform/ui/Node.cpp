/*
 * Keeps a tree in which each parent owns its children, and tells controllers when their node
 * starts or stops showing. Structural edits go through Detach and Insert, then RefreshShown where
 * visibility may change; they throw while the runtime is busy or a walk is running. Destroy is
 * allowed even then: it sets a flag that lookups skip, and the node leaves its parent at once or
 * when the walk or the runtime is done. Removed nodes are handed to the runtime, or to the
 * graveyard of a detached tree's top.
 */
#include "platform/ui/Node.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "platform/ui/UiRuntime.h"

namespace dv {

Node::Node(std::string name) : name_(std::move(name)), life_(std::make_shared<Node*>(this)) {}

Node::~Node() {
    // Controllers go first, while their node and its children are still whole.
    controllers_.clear();
    // Cleared here rather than left to member destruction, so destructors in the subtree run while
    // this node's other fields still exist.
    children_.clear();
    graveyard_.clear();
    life_.reset();
}

std::string Node::Path() const {
    std::string path = name_;
    for (const Node* up = parent_; up; up = up->parent_) path = up->name_ + "/" + path;
    return path;
}

// children_ can still hold destroyed nodes waiting for removal, so its size may be too large.
std::size_t Node::ChildCount() const {
    return static_cast<std::size_t>(
        std::count_if(children_.begin(), children_.end(), [](const auto& child) { return !child->destroyed_; }));
}

// The index counts live children: with A, a destroyed B and C, Child(1) is C. Past the end the
// result is nullptr.
Node* Node::Child(std::size_t index) const {
    for (const auto& child : children_) {
        if (child->destroyed_) continue;
        if (index == 0) return child.get();
        --index;
    }
    return nullptr;
}

// A snapshot of non-owning pointers, so later changes to children_ do not disturb a loop over it.
std::vector<Node*> Node::Children() const {
    std::vector<Node*> live;
    live.reserve(children_.size());
    for (const auto& child : children_)
        if (!child->destroyed_) live.push_back(child.get());
    return live;
}

Node& Node::CreateChild(std::string name, Place place) {
    return AddChild(std::make_unique<Node>(std::move(name)), place);
}

Node& Node::AddChild(std::unique_ptr<Node> child, Place place) {
    CheckTreeNotBusy("add a child to");
    Node& added = *child;
    // The nodes a detached tree destroyed now wait for this tree's deletion.
    for (auto& dead : child->graveyard_) {
        // runtime_ is set when this tree is attached; a detached tree keeps its dead at the top
        // instead.
        if (runtime_)
            runtime_->Bury(std::move(dead));
        else
            Top().graveyard_.push_back(std::move(dead));
    }
    child->graveyard_.clear();
    Insert(std::move(child), place);
    // Must follow Insert, since it reads the new parent's state. OnShown of the added controllers
    // can therefore run before AddChild returns.
    added.RefreshShown();
    return added;
}

void Node::MoveUnder(Node& parent, Place place) {
    CheckTreeNotBusy("move");
    parent.CheckTreeNotBusy("move a node under");
    // Moving a node under itself or a descendant would close a loop of ownership with no path from
    // the top. IsInside does not count the node itself, hence the separate comparison.
    if (&parent == this || parent.IsInside(*this))
        throw std::logic_error(
            fmt::format("Cannot move node '{}' under '{}', which lies inside it.", name_, parent.name_));
    if (!parent_)
        throw std::logic_error(
            fmt::format("Node '{}' is the top of its tree and owned outside it: use AddChild to put it under '{}'.",
                        name_, parent.name_));
    // Visibility is refreshed once, after both steps, so a node moved between two shown parents
    // gets neither OnHidden nor OnShown.
    parent.Insert(Detach(), place);
    RefreshShown();
}

std::size_t Node::SiblingIndex() const {
    if (!parent_) return 0;
    std::size_t index = 0;
    for (const auto& sibling : parent_->children_) {
        if (sibling.get() == this) return index;
        if (!sibling->destroyed_) ++index;
    }
    return index;
}

// The node is taken out first, so index counts among the remaining live siblings: moving A to 1 in
// A, B, C passes B and gives B, A, C. An index past the end puts it last. The parent stays the
// same, so visibility needs no refresh.
void Node::SetSiblingIndex(std::size_t index) {
    if (!parent_) return;
    CheckTreeNotBusy("reorder");
    Node* parent = parent_;
    auto self = Detach();
    auto& siblings = parent->children_;
    std::size_t live = 0;
    auto at = siblings.begin();
    for (; at != siblings.end() && live < index; ++at)
        if (!(*at)->destroyed_) ++live;
    self->parent_ = parent;
    siblings.insert(at, std::move(self));
}

// Visits a node before its children and skips destroyed subtrees. The counter sits on the tree's
// top, so nested walks add up and the last one to finish removes what was destroyed meanwhile; the
// guard does this even when visit throws.
void Node::Walk(const std::function<void(Node&)>& visit) {
    if (destroyed_) return;
    struct Guard {
        Node& top;
        explicit Guard(Node& node) : top(node) { ++top.walking_; }
        ~Guard() {
            if (--top.walking_ == 0 && top.purgeWanted_) top.PurgeDestroyed();
        }
    };
    Guard guard(Top());
    visit(*this);
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->Walk(visit);
}

// The copy is detached and owned by the caller. Only its top gets the "(Clone)" suffix, and
// controllers are not copied.
std::unique_ptr<Node> Node::Clone() const {
    auto copy = std::make_unique<Node>(name_ + "(Clone)");
    CopyInto(*copy);
    return copy;
}

Node& Node::CloneUnder(Node& parent, Place place) const { return parent.AddChild(Clone(), place); }

void Node::CopyInto(Node& copy) const {
    copy.active_ = active_;
    copy.placement_ = placement_;
    copy.position_ = position_;
    copy.scale_ = scale_;
    copy.opacity_ = opacity_;
    copy.keepsLeftToRight_ = keepsLeftToRight_;
    copy.text_ = text_;
    copy.image_ = image_;
    copy.background_ = background_;
    copy.button_ = button_;
    // Pointer state belongs to the original; a copy made during a click would otherwise start out
    // pressed.
    if (copy.button_) copy.button_->hovered = copy.button_->pressed = false;
    copy.scrollList_ = scrollList_;
    for (const auto& child : children_) {
        if (child->destroyed_) continue;
        auto childCopy = std::make_unique<Node>(child->name_);
        child->CopyInto(*childCopy);
        copy.Insert(std::move(childCopy), Place::Last);
    }
}

void Node::Destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    // A tree's top is owned by whoever holds it; it only stops showing.
    if (!parent_) {
        RefreshShown();
        return;
    }
    // The node stays in its parent's list until the runtime is idle, but is already flagged, so
    // lookups pass over it.
    if (runtime_ && runtime_->IsBusy()) {
        runtime_->DestroyWhenIdle(*this);
        return;
    }
    // Removing the entry now would shift the children the running walk is indexing, so the
    // outermost walk does it at its end.
    if (Top().walking_ > 0) {
        Top().purgeWanted_ = true;
        return;
    }
    Bury();
}

// The runtime and the top are read first, because Detach clears parent_ and RefreshShown then
// resets runtime_ to null. That refresh also sends OnHidden to controllers in the subtree that
// were shown.
void Node::Bury() {
    UiRuntime* runtime = runtime_;
    Node& top = Top();
    auto self = Detach();
    self->RefreshShown();
    if (runtime)
        runtime->Bury(std::move(self));
    else
        top.graveyard_.push_back(std::move(self));
}

// Searches depth first below this node, not the node itself. A match deep inside the first child
// wins over a direct second child.
Node* Node::Find(std::string_view name) const {
    for (const auto& child : children_) {
        if (child->destroyed_) continue;
        if (child->name_ == name) return child.get();
        if (Node* found = child->Find(name)) return found;
    }
    return nullptr;
}

// Matches the path against the end of a node's chain of names, and ancestors above the starting
// node count too: called on Popup, "Popup/Ok" finds its child Ok. Empty segments are dropped, so
// "A//B" equals "A/B", and a path without names gives nullptr.
Node* Node::FindPath(std::string_view path) const {
    std::vector<std::string_view> names;
    for (std::size_t start = 0; start <= path.size();) {
        // Capping at the size makes the last segment end there and keeps end + 1 from wrapping
        // round when no slash is left.
        std::size_t end = std::min(path.find('/', start), path.size());
        if (end > start) names.push_back(path.substr(start, end - start));
        start = end + 1;
    }
    if (names.empty()) return nullptr;
    if (PathEndsWith(names)) return const_cast<Node*>(this);
    return FindPathBelow(names);
}

Node* Node::FindPathBelow(const std::vector<std::string_view>& names) const {
    for (const auto& child : children_) {
        if (child->destroyed_) continue;
        if (child->PathEndsWith(names)) return child.get();
        if (Node* found = child->FindPathBelow(names)) return found;
    }
    return nullptr;
}

// Compares from the last name upwards and fails if the names outnumber the nodes up to the top.
bool Node::PathEndsWith(const std::vector<std::string_view>& names) const {
    const Node* node = this;
    for (auto name = names.rbegin(); name != names.rend(); ++name, node = node->parent_)
        if (!node || node->name_ != *name) return false;
    return true;
}

// Changes the node's own flag; under a hidden parent it stays hidden and no callback runs.
void Node::SetActive(bool active) {
    if (active_ == active) return;
    active_ = active;
    RefreshShown();
}

void Node::SetRect(float x, float y, float w, float h) {
    placement_.anchorMin = placement_.anchorMax = {0, 0};
    placement_.offsetMin = {x, y};
    placement_.offsetMax = {x + w, y + h};
}

// The far corner's offset is negated so that a positive inset shrinks the rect on all four sides.
void Node::Fill(float inset) {
    placement_.anchorMin = {0, 0};
    placement_.anchorMax = {1, 1};
    placement_.offsetMin = {inset, inset};
    placement_.offsetMax = {-inset, -inset};
}

void Node::SetCentered(float w, float h) {
    placement_.anchorMin = placement_.anchorMax = {0.5f, 0.5f};
    placement_.offsetMin = {-w / 2, -h / 2};
    placement_.offsetMax = {w / 2, h / 2};
}

// Relies on the parent's canvas rect from an earlier layout. Under a mirrored parent x is measured
// from the right: with parent x 100 and width 400, a rect at 150 of width 50 gets x 300, which
// mirrors back to 150.
void Node::PlaceAtCanvasRect(const RectF& canvas) {
    const RectF parent = parent_ ? parent_->canvasRect_ : RectF{};
    const bool mirrored = parent_ && parent_->mirrored_;
    const float x = mirrored ? parent.x + parent.w - canvas.x - canvas.w : canvas.x - parent.x;
    SetRect(x, canvas.y - parent.y, canvas.w, canvas.h);
}

// Clearing the key leaves the literal text as the sole source; parameters are kept.
void Node::SetLabel(std::string text) {
    if (!text_) text_.emplace();
    text_->text = std::move(text);
    text_->key.clear();
}

void Node::SetTextKey(std::string key) {
    if (!text_) text_.emplace();
    text_->key = std::move(key);
}

void Node::SetTextParam(const std::string& name, std::string value) {
    if (!text_) text_.emplace();
    text_->params[name] = std::move(value);
}

void Node::SetPicture(std::string resource) {
    if (!image_) image_.emplace();
    image_->resource = std::move(resource);
}

// An existing button keeps its other settings. The returned reference points into this node and
// must not outlive it.
ButtonPart& Node::SetButton(std::function<void()> action) {
    if (!button_) button_.emplace();
    button_->action = std::move(action);
    return *button_;
}

bool Node::BlocksInput() const {
    return button_ || scrollList_ || (image_ && image_->raycastTarget) || (background_ && background_->raycastTarget);
}

// node_ is set before OnShown, so the callback can use GetNode. On a hidden node OnShown waits for
// a later refresh.
void Node::Attach(std::unique_ptr<Controller> controller) {
    Controller& added = *controller;
    added.node_ = this;
    controllers_.push_back(std::move(controller));
    if (shown_) added.OnShown();
}

// Needs a parent. Ownership moves out before the erase, which would otherwise delete the node.
// runtime_ and shown_ keep their old values until RefreshShown.
std::unique_ptr<Node> Node::Detach() {
    auto& siblings = parent_->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& child) { return child.get() == this; });
    std::unique_ptr<Node> self = std::move(*it);
    siblings.erase(it);
    parent_ = nullptr;
    return self;
}

void Node::Insert(std::unique_ptr<Node> child, Place place) {
    child->parent_ = this;
    if (place == Place::First)
        children_.insert(children_.begin(), std::move(child));
    else
        children_.push_back(std::move(child));
}

void Node::CheckTreeNotBusy(const char* operation) const {
    std::string busyWith;
    if (runtime_ && runtime_->IsBusy())
        busyWith = runtime_->BusyWith();
    else if (Top().walking_ > 0)
        busyWith = "being walked";
    if (busyWith.empty()) return;
    throw std::logic_error(fmt::format(
        "Cannot {} node '{}' while the tree is {}. Collect what to change and change it afterwards, or pass "
        "the change to UiRuntime::Defer to run at the deferred-calls step. Destroy() is always safe.",
        operation, name_, busyWith));
}

bool Node::IsInside(const Node& other) const {
    for (const Node* up = parent_; up; up = up->parent_)
        if (up == &other) return true;
    return false;
}

Node& Node::Top() {
    Node* top = this;
    while (top->parent_) top = top->parent_;
    return *top;
}

void Node::RefreshShown() {
    // Without a parent only the runtime's own root is attached.
    const bool isCanvas = !parent_ && runtime_ && &runtime_->Root() == this;
    // A child takes its parent's runtime, the runtime's root keeps its own, and the top of a
    // detached tree gets null.
    UiRuntime* runtime = parent_ ? parent_->runtime_ : isCanvas ? runtime_ : nullptr;
    const bool parentShown = parent_ ? parent_->shown_ : isCanvas;
    std::vector<std::pair<Controller*, bool>> changes;
    CollectShownChanges(runtime, parentShown, changes);
    // Flags first, callbacks after: a callback may change the tree again.
    for (auto [controller, shown] : changes) {
        if (shown)
            controller->OnShown();
        else
            controller->OnHidden();
    }
}

// Goes down even where visibility is unchanged, because the runtime may have changed. Parents
// enter the list before their children, so their callbacks run first.
void Node::CollectShownChanges(UiRuntime* runtime, bool parentShown,
                               std::vector<std::pair<Controller*, bool>>& changes) {
    runtime_ = runtime;
    const bool shown = parentShown && active_ && !destroyed_;
    if (shown != shown_) {
        shown_ = shown;
        for (const auto& controller : controllers_) changes.emplace_back(controller.get(), shown);
    }
    for (const auto& child : children_) child->CollectShownChanges(runtime, shown_, changes);
}

// Collects first and buries afterwards, since Bury erases from the very lists being searched.
void Node::PurgeDestroyed() {
    purgeWanted_ = false;
    std::vector<Node*> dead;
    CollectDestroyed(dead);
    for (Node* node : dead) node->Bury();
}

// Stops at a destroyed node: its whole subtree leaves with it.
void Node::CollectDestroyed(std::vector<Node*>& dead) {
    for (const auto& child : children_) {
        if (child->destroyed_)
            dead.push_back(child.get());
        else
            child->CollectDestroyed(dead);
    }
}

}  // namespace dv
