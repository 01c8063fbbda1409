#pragma once

#include "platform/ui/DrawList.h"
#include "platform/ui/Vec2.h"

namespace dv {

class Node;

// Places every node of a tree on the canvas, and finds what a point hits.
class Layout {
public:
    // Mirrored: every node stands where it would, seen in a mirror held at its parent's
    // centre (x -> parent width - x - w), except inside subtrees kept left to right.
    static void Apply(Node& root, RectF canvas, bool mirrored);
    // The front-most active node that blocks input at the point, inside every clip.
    static Node* HitTest(Node& root, Vec2 point);
    // The scroll list holding what the point hits, if any.
    static Node* ScrollListAt(Node& root, Vec2 point);
    // Keeps a list's scroll inside its content.
    static void ClampScroll(Node& list);

private:
    struct Frame {
        Vec2 scale{1, 1};
        Vec2 offset{0, 0};
        RectF Map(RectF local) const;
    };
    // mirrored: the parent's content runs from the right.
    static void Place(Node& node, RectF local, const Frame& frame, bool mirrored);
    static void PlaceChildren(Node& node, RectF local, const Frame& frame);
    static void StackChildren(Node& node, RectF local, const Frame& frame);
    static RectF Anchored(const Node& node, RectF parent, bool mirrored);
    static Node* Hit(Node& node, Vec2 point);
};

}  // namespace dv
