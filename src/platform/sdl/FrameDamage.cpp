/*
 * Compares the draw lists of two frames and finds the area that has to be drawn again. Commands
 * are paired by position, and the rects of each differing pair are merged into one area. Where the
 * lists cannot be paired, or a change has no reliable bounds, the default result comes back, which
 * DesktopShell draws as a whole frame.
 */
#include "platform/sdl/FrameDamage.h"

#include <algorithm>

namespace dv {

namespace {

// Anti-aliased edges, borders and glyph overhangs reach a little past a command's rect.
constexpr float kBleed = 3;

// A field that affects the picture has to be compared in these overloads, or a change in it alone
// would not be redrawn.
bool Same(const DrawRect& a, const DrawRect& b) {
    return a.rect == b.rect && a.color == b.color && a.radius == b.radius && a.border == b.border &&
           a.borderWidth == b.borderWidth;
}
bool Same(const DrawImage& a, const DrawImage& b) {
    return a.rect == b.rect && a.color == b.color && a.fill == b.fill && a.resource == b.resource &&
           a.fillFromRight == b.fillFromRight && a.flipped == b.flipped;
}
bool Same(const DrawText& a, const DrawText& b) {
    return a.rect == b.rect && a.style == b.style && a.text == b.text && a.language == b.language;
}
bool Same(const PushClip& a, const PushClip& b) { return a.rect == b.rect; }
bool Same(const PopClip&, const PopClip&) { return true; }

RectF Bounds(const DrawCommand& command) {
    return std::visit(
        [](const auto& c) -> RectF {
            if constexpr (requires { c.rect; }) {
                return c.rect;
            } else {
                return RectF{};
            }
        },
        command);
}

RectF Union(const RectF& a, const RectF& b) {
    // An empty rect adds nothing; otherwise the empty starting area would stretch the union to the
    // origin.
    if (a.w <= 0 || a.h <= 0) return b;
    if (b.w <= 0 || b.h <= 0) return a;
    const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const float x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
    return RectF{x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

FrameDamage FrameDamage::Between(const DrawList& before, const DrawList& after) {
    if (!(before.clear == after.clear) || before.commands.size() != after.commands.size()) return {};
    RectF area;
    for (std::size_t i = 0; i < after.commands.size(); ++i) {
        const DrawCommand& was = before.commands[i];
        const DrawCommand& is = after.commands[i];
        // The std::get below throws when the two hold different command types.
        if (was.index() != is.index()) return {};
        const bool same =
            std::visit([&is](const auto& a) { return Same(a, std::get<std::decay_t<decltype(a)>>(is)); }, was);
        if (same) continue;
        // A clip that moves changes what everything inside it shows; a text that may
        // run past its rect has no bounds to go by.
        if (std::holds_alternative<PushClip>(is)) return {};
        if (const auto* text = std::get_if<DrawText>(&is); text && !text->style.shrinkToFit) return {};
        // The old text counts as well: what it drew past its rect would stay on screen.
        if (const auto* text = std::get_if<DrawText>(&was); text && !text->style.shrinkToFit) return {};
        // The old bounds are included so that the place a command left is painted over. A rect 20
        // wide moving from x 10 to 30 gives x 10 and width 40, and with the bleed x 7 and width
        // 46.
        area = Union(area, Union(Bounds(was), Bounds(is)));
    }
    if (area.w <= 0 || area.h <= 0) return FrameDamage{Kind::Nothing, {}};
    return FrameDamage{Kind::Area, RectF{area.x - kBleed, area.y - kBleed, area.w + 2 * kBleed, area.h + 2 * kBleed}};
}

}  // namespace dv
