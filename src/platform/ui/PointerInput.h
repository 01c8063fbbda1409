#pragma once

#include <optional>

#include "platform/ui/NodeRef.h"
#include "platform/ui/Vec2.h"

namespace dv {

class Node;

// One pointer (mouse or first finger): button looks, clicks on release over the same
// button, wheel and drag scrolling of lists. A drag past kDragSlop scrolls instead of
// clicking. The tree must have been laid out.
class PointerInput {
public:
    static constexpr float kDragSlop = 8;
    static constexpr float kWheelStep = 48;

    explicit PointerInput(Node& root) : root_(root) {}

    void Down(Vec2 at);
    void Move(Vec2 at);
    // True when a button action ran.
    bool Up(Vec2 at);
    void Wheel(Vec2 at, float amount);

    // Where the pointer is held down, or where it was let go while the click it made runs.
    std::optional<Vec2> ActiveTouch() const { return touch_; }

private:
    static Node* ButtonOf(Node* hit);
    void SetHovered(Node* button);
    void SetPressed(Node* button);

    Node& root_;
    std::optional<Vec2> touch_;
    Vec2 downAt_{};
    NodeRef pressed_;
    NodeRef hovered_;
    NodeRef dragList_;
    bool dragging_ = false;
    float dragStartScroll_ = 0;
};

}  // namespace dv
