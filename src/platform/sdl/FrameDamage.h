#pragma once

#include <optional>

#include "platform/ui/DrawList.h"

namespace dv {

// What changed on the canvas from one frame's draw list to the next, so a renderer that
// keeps its last frame redraws only there. A frame that only moves a small pulsing
// button, or changes nothing at all, then costs next to nothing.
struct FrameDamage {
    enum class Kind { Nothing, Area, Everything };
    Kind kind = Kind::Everything;
    RectF area;  // for Area: the canvas rectangle to redraw

    // Compared command by command; a change in their number or in a clip redraws all.
    static FrameDamage Between(const DrawList& before, const DrawList& after);
};

}  // namespace dv
