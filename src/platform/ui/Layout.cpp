/*
 * Computes canvas rects for a node tree and answers pointer queries against them. Apply recurses
 * from the root: Anchored finds a node's rect in its parent's unscaled space, Place folds the
 * node's scale into a Frame and stores the mapped result, and PlaceChildren either anchors the
 * children or stacks them as list rows. Hit testing reads those stored rects, so it reflects the
 * last Apply.
 */
#include "platform/ui/Layout.h"

#include <algorithm>

#include "platform/ui/Node.h"

namespace dv {

RectF Layout::Frame::Map(RectF local) const {
    return {local.x * scale.x + offset.x, local.y * scale.y + offset.y, local.w * scale.x, local.h * scale.y};
}

void Layout::Apply(Node& root, RectF canvas, bool mirrored) {
    Place(root, Anchored(root, canvas, mirrored), Frame{}, mirrored);
}

// Anchors are fractions of the parent and offsets are added to them; the size never drops below
// zero. Mirrored in a parent at x 0 and 100 wide, a rect at x 10, 20 wide, moves to 100 - 10 - 20
// = 70.
RectF Layout::Anchored(const Node& node, RectF parent, bool mirrored) {
    const Placement& p = node.placement_;
    const float x0 = parent.x + p.anchorMin.x * parent.w + p.offsetMin.x;
    const float y0 = parent.y + p.anchorMin.y * parent.h + p.offsetMin.y;
    const float x1 = parent.x + p.anchorMax.x * parent.w + p.offsetMax.x;
    const float y1 = parent.y + p.anchorMax.y * parent.h + p.offsetMax.y;
    RectF rect{x0 + node.position_.x, y0 + node.position_.y, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    // The translation mirrors too, so a slide towards the start still goes towards it.
    if (mirrored) rect.x = 2 * parent.x + parent.w - rect.x - rect.w;
    return rect;
}

void Layout::Place(Node& node, RectF local, const Frame& frame, bool mirrored) {
    // Scaling happens about the pivot and carries over to every child.
    const float pivotX = mirrored ? 1 - node.placement_.pivot.x : node.placement_.pivot.x;
    const Vec2 pivot{local.x + pivotX * local.w, local.y + node.placement_.pivot.y * local.h};
    Frame inner;
    inner.scale = {frame.scale.x * node.scale_.x, frame.scale.y * node.scale_.y};
    // This offset keeps the pivot still. With scale 2 and the pivot at 50 in a plain frame, the
    // offset is 50 * (1 - 2) = -50, so the pivot maps to 2 * 50 - 50 = 50.
    inner.offset = {frame.offset.x + frame.scale.x * pivot.x * (1 - node.scale_.x),
                    frame.offset.y + frame.scale.y * pivot.y * (1 - node.scale_.y)};
    node.canvasRect_ = inner.Map(local);
    node.canvasScale_ = inner.scale;
    // A node kept left to right is still placed in mirror image by its parent; only its contents
    // stop being mirrored.
    node.mirrored_ = mirrored && !node.keepsLeftToRight_;
    PlaceChildren(node, local, inner);
}

void Layout::PlaceChildren(Node& node, RectF local, const Frame& frame) {
    if (node.scrollList_) {
        StackChildren(node, local, frame);
        return;
    }
    for (const auto& child : node.children_)
        if (!child->destroyed_) Place(*child, Anchored(*child, local, node.mirrored_), frame, node.mirrored_);
}

void Layout::StackChildren(Node& node, RectF local, const Frame& frame) {
    ScrollListPart& list = *node.scrollList_;
    std::vector<std::pair<Node*, RectF>> rows;
    float content = list.padding;
    for (const auto& child : node.children_) {
        // Inactive rows take no space, so the rows below them close up.
        if (child->destroyed_ || !child->active_) continue;
        RectF row = Anchored(*child, local, node.mirrored_);
        // The height comes from the offsets alone, so vertical anchors do not stretch a row.
        row.h = child->placement_.offsetMax.y - child->placement_.offsetMin.y;
        rows.emplace_back(child.get(), row);
        content += row.h + list.spacing;
    }
    // Spacing belongs between rows only. Two rows of 40 with padding 10 and spacing 5 give 10 + 45
    // + 45 - 5 + 10 = 105.
    if (!rows.empty()) content -= list.spacing;
    list.contentHeight = content + list.padding;
    // Content may have shrunk since the last layout, so the scroll is clamped before rows are
    // placed. Content shorter than the view pins it to 0.
    list.scrollY = std::clamp(list.scrollY, 0.0f, std::max(0.0f, list.contentHeight - local.h));
    float y = local.y + list.padding - list.scrollY;
    for (auto& [row, rect] : rows) {
        // The row's own translation shifts it alone; y advances without it, so the following rows
        // stay put.
        rect.y = y + row->position_.y;
        Place(*row, rect, frame, node.mirrored_);
        y += rect.h + list.spacing;
    }
}

void Layout::ClampScroll(Node& list) {
    ScrollListPart* part = list.GetScrollList();
    if (!part) return;
    // Dividing by the scale brings the height back to the unscaled units of contentHeight. A list
    // scaled to nothing counts as a view of height 0.
    const float viewHeight = list.canvasScale_.y > 0 ? list.canvasRect_.h / list.canvasScale_.y : 0;
    part->scrollY = std::clamp(part->scrollY, 0.0f, std::max(0.0f, part->contentHeight - viewHeight));
}

Node* Layout::HitTest(Node& root, Vec2 point) { return Hit(root, point); }

Node* Layout::ScrollListAt(Node& root, Vec2 point) {
    for (Node* node = HitTest(root, point); node; node = node->Parent())
        if (node->GetScrollList()) return node;
    return nullptr;
}

Node* Layout::Hit(Node& node, Vec2 point) {
    if (!node.shown_ || node.destroyed_) return nullptr;
    const bool inside = node.canvasRect_.Contains(point.x, point.y);
    // A list clips its rows: nothing outside it can be hit through it.
    if (node.scrollList_ && !inside) return nullptr;
    // Later children are drawn on top, so they are tried first, and children before the node
    // itself. Outside a scroll list, a child may be hit beyond its parent's rect.
    for (auto child = node.children_.rbegin(); child != node.children_.rend(); ++child)
        if (Node* hit = Hit(**child, point)) return hit;
    return inside && node.BlocksInput() ? &node : nullptr;
}

}  // namespace dv
