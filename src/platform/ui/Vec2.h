#pragma once

namespace dv {

// A point or size on the canvas, or a pair of 0..1 fractions for anchors and pivots.
struct Vec2 {
    float x = 0, y = 0;
    bool operator==(const Vec2&) const = default;
};

}  // namespace dv
