#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/ui/Controller.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/NodeParts.h"
#include "platform/ui/Vec2.h"

namespace dv {

class UiRuntime;

enum class Place { First, Last };

// One element of the screen tree. A node owns its children (drawn in order, the last
// one in front) and its controllers. Nodes under the runtime's root are "attached";
// a tree being built, or a template, is detached until it is added.
class Node {
public:
    explicit Node(std::string name);
    ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    // Names from the top of the tree down, joined by '/'.
    std::string Path() const;

    // --- the tree. Children destroyed this frame are already left out. ---
    Node* Parent() const { return parent_; }
    std::size_t ChildCount() const;
    Node* Child(std::size_t index) const;
    std::vector<Node*> Children() const;
    Node& CreateChild(std::string name, Place place = Place::Last);
    Node& AddChild(std::unique_ptr<Node> child, Place place = Place::Last);
    // Moves this node (with its subtree) under another parent.
    void MoveUnder(Node& parent, Place place = Place::Last);
    void MoveToFront() { SetSiblingIndex(SiblingCount() - 1); }  // drawn above its siblings
    void MoveToBack() { SetSiblingIndex(0); }
    std::size_t SiblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    // Calls visit on this node and every descendant, depth first. Changing the tree
    // inside is refused (see UiRuntime::Defer); Destroy() is allowed.
    void Walk(const std::function<void(Node&)>& visit);

    // A deep copy of this subtree, named "<name>(Clone)", detached. Controllers are
    // not copied: attach the clone's own after cloning.
    std::unique_ptr<Node> Clone() const;
    Node& CloneUnder(Node& parent, Place place = Place::Last) const;

    // Leaves the tree at once and is freed at the frame's deletion step, so code that
    // still holds it during this frame stays safe.
    void Destroy();
    bool IsDestroyed() const { return destroyed_; }

    // Depth first, descendants only; inactive nodes are found too.
    Node* Find(std::string_view name) const;
    // "a/b/c": a descendant (or this node) whose path ends with these names.
    Node* FindPath(std::string_view path) const;

    // --- showing ---
    bool IsActiveSelf() const { return active_; }
    void SetActive(bool active);
    // Active itself, every ancestor active, and attached to the runtime.
    bool IsActiveInHierarchy() const { return shown_; }
    UiRuntime* Runtime() const { return runtime_; }

    // --- placement on the canvas ---
    Placement& GetPlacement() { return placement_; }
    const Placement& GetPlacement() const { return placement_; }
    // Anchored to the parent's top-left corner with a fixed size.
    void SetRect(float x, float y, float w, float h);
    // Stretched over the parent, inset on every side.
    void Fill(float inset = 0);
    // Centred in the parent with a fixed size.
    void SetCentered(float w, float h);
    // Anchored so that the next layout puts it on this canvas rect, under a parent that
    // stays where the last layout put it, unscaled, mirrored or not.
    void PlaceAtCanvasRect(const RectF& canvas);
    // A translation on top of the placement: what move tweens animate.
    Vec2 Position() const { return position_; }
    void SetPosition(Vec2 position) { position_ = position; }
    Vec2 Scale() const { return scale_; }
    void SetScale(Vec2 scale) { scale_ = scale; }
    void SetScale(float scale) { scale_ = {scale, scale}; }
    float Opacity() const { return opacity_; }
    void SetOpacity(float opacity) { opacity_ = opacity; }
    // Where the last layout put this node on the canvas, scale included.
    const RectF& CanvasRect() const { return canvasRect_; }
    Vec2 CanvasScale() const { return canvasScale_; }
    // In a right-to-left language the layout mirrors every subtree but the ones kept left
    // to right: pictures of a place (a room, where coins fall) whose left is the world's.
    // The node itself still stands where its parent's direction puts it.
    void SetKeepsLeftToRight(bool keeps) { keepsLeftToRight_ = keeps; }
    bool KeepsLeftToRight() const { return keepsLeftToRight_; }
    // Whether the last layout placed this node's content from the right.
    bool IsMirrored() const { return mirrored_; }

    // --- parts; Get* gives nullptr when the node has none ---
    TextPart* GetText() { return Opt(text_); }
    const TextPart* GetText() const { return Opt(text_); }
    TextPart& SetText(TextPart text) { return text_.emplace(std::move(text)); }
    // Plain text; keeps the style and forgets any key.
    void SetLabel(std::string text);
    // A translation key; keeps the style and parameters.
    void SetTextKey(std::string key);
    void SetTextParam(const std::string& name, std::string value);

    ImagePart* GetImage() { return Opt(image_); }
    const ImagePart* GetImage() const { return Opt(image_); }
    ImagePart& SetImage(ImagePart image) { return image_.emplace(std::move(image)); }
    // Changes only the picture, keeping colour and fill.
    void SetPicture(std::string resource);

    BackgroundPart* GetBackground() { return Opt(background_); }
    const BackgroundPart* GetBackground() const { return Opt(background_); }
    BackgroundPart& SetBackground(BackgroundPart background) { return background_.emplace(background); }

    ButtonPart* GetButton() { return Opt(button_); }
    const ButtonPart* GetButton() const { return Opt(button_); }
    // Gives the node a button, or replaces the action of the one it has.
    ButtonPart& SetButton(std::function<void()> action);

    ScrollListPart* GetScrollList() { return Opt(scrollList_); }
    const ScrollListPart* GetScrollList() const { return Opt(scrollList_); }
    ScrollListPart& SetScrollList(ScrollListPart list) { return scrollList_.emplace(list); }

    // Whether a press here stops at this node instead of reaching what lies below.
    bool BlocksInput() const;

    // --- controllers ---
    template <class T, class... Args>
    T& AddController(Args&&... args) {
        static_assert(std::is_base_of_v<Controller, T>);
        auto controller = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *controller;
        Attach(std::move(controller));
        return added;
    }
    template <class T>
    T* GetController() const {
        for (const auto& controller : controllers_)
            if (auto* found = dynamic_cast<T*>(controller.get())) return found;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Controller>>& Controllers() const { return controllers_; }

private:
    friend class Layout;
    friend class NodeRef;
    friend class SceneManager;
    friend class UiRuntime;

    template <class T>
    static T* Opt(std::optional<T>& part) {
        return part ? &*part : nullptr;
    }
    template <class T>
    static const T* Opt(const std::optional<T>& part) {
        return part ? &*part : nullptr;
    }

    void Attach(std::unique_ptr<Controller> controller);
    std::unique_ptr<Node> Detach();
    void Insert(std::unique_ptr<Node> child, Place place);
    std::size_t SiblingCount() const { return parent_ ? parent_->ChildCount() : 1; }
    void CheckTreeNotBusy(const char* operation) const;
    bool IsInside(const Node& other) const;
    Node& Top();
    const Node& Top() const { return const_cast<Node*>(this)->Top(); }
    void RefreshShown();
    void CollectShownChanges(UiRuntime* runtime, bool parentShown, std::vector<std::pair<Controller*, bool>>& changes);
    void CopyInto(Node& copy) const;
    bool PathEndsWith(const std::vector<std::string_view>& names) const;
    Node* FindPathBelow(const std::vector<std::string_view>& names) const;
    void Bury();
    void PurgeDestroyed();
    void CollectDestroyed(std::vector<Node*>& dead);

    std::string name_;
    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Controller>> controllers_;
    std::shared_ptr<Node*> life_;
    // A detached tree keeps its destroyed nodes here until it is attached or freed.
    std::vector<std::unique_ptr<Node>> graveyard_;
    UiRuntime* runtime_ = nullptr;
    bool active_ = true;
    bool shown_ = false;
    bool destroyed_ = false;
    int walking_ = 0;  // on a tree's top: Walk calls in progress
    bool purgeWanted_ = false;

    Placement placement_;
    Vec2 position_{0, 0};
    Vec2 scale_{1, 1};
    float opacity_ = 1;
    RectF canvasRect_;
    Vec2 canvasScale_{1, 1};
    bool keepsLeftToRight_ = false;
    bool mirrored_ = false;

    std::optional<TextPart> text_;
    std::optional<ImagePart> image_;
    std::optional<BackgroundPart> background_;
    std::optional<ButtonPart> button_;
    std::optional<ScrollListPart> scrollList_;
};

}  // namespace dv
