/*
 * Flattens the node tree into draw commands by a depth-first walk. Each node emits its background,
 * image and text before its children, so later commands lie on top. Opacity is passed down as a
 * running product, while rects and scale are read as the layout left them, so the layout must run
 * first. A scroll list wraps its children in a PushClip and PopClip pair.
 */
#include "platform/ui/DrawEmit.h"

#include <algorithm>
#include <cmath>

#include "platform/Localization.h"
#include "platform/ui/Node.h"

namespace dv {

namespace {

// Rounding and clamping come before the cast, which would otherwise wrap: 300 becomes 255 and -5
// becomes 0.
std::uint8_t Channel(float value) { return static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L)); }

Color Faded(Color color, float opacity) {
    color.a = Channel(color.a * opacity);
    return color;
}

// Pressed buttons darken, hovered ones lighten a touch.
Color Tinted(Color color, const ButtonPart* button) {
    // A button that is not interactable keeps its plain colour whatever its flags say. Pressed is
    // tested first and wins when both flags are set.
    if (!button || !button->interactable) return color;
    auto each = [&color](auto change) {
        color.r = Channel(change(color.r));
        color.g = Channel(change(color.g));
        color.b = Channel(change(color.b));
    };
    if (button->pressed)
        each([](float c) { return c * (1 - ButtonPart::kPressedDarken); });
    else if (button->hovered)
        each([](float c) { return c + (255 - c) * ButtonPart::kHoverLighten; });
    return color;
}

// Start already follows the text's own direction; fixed sides swap with the layout.
HAlign Mirrored(HAlign align) {
    if (align == HAlign::Left) return HAlign::Right;
    if (align == HAlign::Right) return HAlign::Left;
    return align;
}

// The comparisons are strict, so rects that merely share an edge do not overlap.
bool Overlaps(const RectF& a, const RectF& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

void EmitNode(const Node& node, float parentOpacity, const Localization& localization, DrawList& out) {
    if (!node.IsActiveInHierarchy() || node.IsDestroyed()) return;
    const float opacity = parentOpacity * node.Opacity();
    // Opacity multiplies downwards, so nothing below a fully transparent node could show; the
    // whole subtree is left out.
    if (opacity <= 0) return;
    const RectF& rect = node.CanvasRect();
    const Vec2 scale = node.CanvasScale();
    const ButtonPart* button = node.GetButton();
    // The press and hover tint reaches the fill but not the border. Radius and border width follow
    // the vertical scale.
    if (const BackgroundPart* back = node.GetBackground())
        out.commands.push_back(DrawRect{rect, Faded(Tinted(back->color, button), opacity), back->radius * scale.y,
                                        Faded(back->border, opacity), back->borderWidth * scale.y});
    // Under mirroring a partly filled bar grows from the right, but the picture itself is turned
    // only when it points the way.
    if (const ImagePart* image = node.GetImage(); image && !image->resource.empty())
        out.commands.push_back(DrawImage{image->resource, rect, Faded(Tinted(image->color, button), opacity),
                                         image->fill, node.IsMirrored(), node.IsMirrored() && image->pointsTheWay});
    if (const TextPart* text = node.GetText()) {
        std::string shown = ShownText(*text, localization);
        if (!shown.empty()) {
            // The style is copied because scaling, fading and mirroring apply to this frame only
            // and must not build up in the node.
            TextStyle style = text->style;
            style.size *= scale.y;
            style.color = Faded(style.color, opacity);
            if (node.IsMirrored()) style.hAlign = Mirrored(style.hAlign);
            // Named on every text, so the renderer follows a change of language at once.
            std::string language = text->language.empty() ? localization.Language() : text->language;
            out.commands.push_back(DrawText{std::move(shown), rect, style, std::move(language)});
        }
    }
    const bool clips = node.GetScrollList() != nullptr;
    // The clip opens after the list's own parts, so it bounds only the children. There is no
    // return between here and the PopClip, which keeps the pairs balanced.
    if (clips) out.commands.push_back(PushClip{rect});
    for (const Node* child : node.Children()) {
        // Rows scrolled out of the list are not drawn at all.
        if (clips && !Overlaps(child->CanvasRect(), rect)) continue;
        EmitNode(*child, opacity, localization, out);
    }
    if (clips) out.commands.push_back(PopClip{});
}

}  // namespace

void EmitDrawList(const Node& root, const Localization& localization, DrawList& out) {
    EmitNode(root, 1, localization, out);
}

}  // namespace dv
