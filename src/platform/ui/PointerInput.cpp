/*
 * Turns pointer positions into button looks, clicks and list scrolling. Down remembers the button
 * and the list under the pointer, Move keeps the press or turns it into a drag, and Up decides the
 * click and forgets both. What is kept between these calls is a NodeRef, so a node freed in
 * between reads as null.
 */
#include "platform/ui/PointerInput.h"

#include <cmath>

#include "platform/ui/Layout.h"
#include "platform/ui/Node.h"

namespace dv {

Node* PointerInput::ButtonOf(Node* hit) {
    // A press on a button's icon or label belongs to the button.
    for (Node* node = hit; node; node = node->Parent())
        if (node->GetButton()) return node;
    return nullptr;
}

void PointerInput::Down(Vec2 at) {
    touch_ = at;
    downAt_ = at;
    dragging_ = false;
    Node* hit = Layout::HitTest(root_, at);
    Node* button = ButtonOf(hit);
    SetPressed(button && button->GetButton()->interactable ? button : nullptr);
    Node* list = Layout::ScrollListAt(root_, at);
    dragList_ = list ? NodeRef(*list) : NodeRef();
    dragStartScroll_ = list ? list->GetScrollList()->scrollY : 0;
}

void PointerInput::Move(Vec2 at) {
    SetHovered(ButtonOf(Layout::HitTest(root_, at)));
    if (!touch_) return;
    touch_ = at;
    Node* list = dragList_.Get();
    if (!list) return;
    const float moved = at.y - downAt_.y;
    if (!dragging_ && std::fabs(moved) > kDragSlop) {
        dragging_ = true;
        // Letting go of the press ends the click for good: dragging_ stays set until Up, even if
        // the pointer comes back within the slop.
        SetPressed(nullptr);
    }
    if (!dragging_) return;
    // Pointer travel is divided by the list's scale: at scale 2, moving up by 40 adds 20 to
    // scrollY. A scale of zero counts as 1, so nothing divides by zero.
    const float scale = list->CanvasScale().y > 0 ? list->CanvasScale().y : 1;
    list->GetScrollList()->scrollY = dragStartScroll_ - moved / scale;
    Layout::ClampScroll(*list);
}

bool PointerInput::Up(Vec2 at) {
    touch_ = at;
    Node* button = ButtonOf(Layout::HitTest(root_, at));
    // Must be read before the lines below clear the press and the drag.
    const bool clicked = !dragging_ && button && button == pressed_.Get();
    SetPressed(nullptr);
    dragList_ = {};
    dragging_ = false;
    bool ran = false;
    if (clicked && button->GetButton()->interactable && button->GetButton()->action) {
        // A copy: the action may replace itself or destroy its button.
        auto action = button->GetButton()->action;
        action();
        ran = true;
    }
    touch_.reset();
    return ran;
}

void PointerInput::Wheel(Vec2 at, float amount) {
    Node* list = Layout::ScrollListAt(root_, at);
    if (!list) return;
    list->GetScrollList()->scrollY -= amount * kWheelStep;
    Layout::ClampScroll(*list);
}

void PointerInput::SetHovered(Node* button) {
    Node* old = hovered_.Get();
    if (old == button) return;
    if (old && old->GetButton()) old->GetButton()->hovered = false;
    if (button) button->GetButton()->hovered = true;
    hovered_ = button ? NodeRef(*button) : NodeRef();
}

void PointerInput::SetPressed(Node* button) {
    Node* old = pressed_.Get();
    if (old == button) return;
    if (old && old->GetButton()) old->GetButton()->pressed = false;
    if (button) button->GetButton()->pressed = true;
    pressed_ = button ? NodeRef(*button) : NodeRef();
}

}  // namespace dv
