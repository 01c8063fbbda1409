/*
 * Fits the canvas into an output with one scale and two offsets, which the point conversions apply
 * and undo.
 */
#include "platform/sdl/Letterbox.h"

#include <algorithm>

namespace dv {

Letterbox Letterbox::ForOutput(int outputWidth, int outputHeight) {
    if (outputWidth <= 0 || outputHeight <= 0) {
        // The default scale of 1 keeps ToCanvas from dividing by zero.
        return Letterbox{};
    }
    // Window sizes are far below where a float stops holding every whole number.
    const auto width = static_cast<float>(outputWidth);
    const auto height = static_cast<float>(outputHeight);
    Letterbox box;
    // The smaller ratio fits both sides: 1920x1200 gives min(1.5, 1.67) = 1.5, leaving bars of 60
    // above and below.
    box.scale = std::min(width / kCanvasWidth, height / kCanvasHeight);
    box.offsetX = (width - kCanvasWidth * box.scale) / 2;
    box.offsetY = (height - kCanvasHeight * box.scale) / 2;
    return box;
}

CanvasPoint Letterbox::ToOutput(CanvasPoint canvas) const {
    return {canvas.x * scale + offsetX, canvas.y * scale + offsetY};
}

CanvasPoint Letterbox::ToCanvas(CanvasPoint output) const {
    return {(output.x - offsetX) / scale, (output.y - offsetY) / scale};
}

bool Letterbox::OnCanvas(CanvasPoint output) const {
    const CanvasPoint canvas = ToCanvas(output);
    // Right and bottom edges are exclusive: x = 1280 is already off.
    return canvas.x >= 0 && canvas.y >= 0 && canvas.x < kCanvasWidth && canvas.y < kCanvasHeight;
}

}  // namespace dv
