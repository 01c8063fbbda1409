#pragma once

namespace dv {

struct CanvasPoint {
    float x = 0, y = 0;
};

// The 1280x720 canvas scaled uniformly into an output of any size and centred, with
// bars on the two sides that do not fit. Input goes back through the same mapping.
struct Letterbox {
    static constexpr float kCanvasWidth = 1280;
    static constexpr float kCanvasHeight = 720;

    float scale = 1;
    float offsetX = 0;
    float offsetY = 0;

    static Letterbox ForOutput(int outputWidth, int outputHeight);

    CanvasPoint ToOutput(CanvasPoint canvas) const;
    CanvasPoint ToCanvas(CanvasPoint output) const;
    // Whether an output point lies on the canvas rather than on a bar.
    bool OnCanvas(CanvasPoint output) const;
};

}  // namespace dv
