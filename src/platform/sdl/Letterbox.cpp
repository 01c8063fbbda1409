/*
 * Fits the canvas into an output with one scale and two offsets; ToCanvas is the exact inverse of
 * ToOutput.
 */
#include "platform/sdl/Letterbox.h"

#include <algorithm>

namespace dv {

Letterbox Letterbox::ForOutput(int outputWidth, int outputHeight) {
    if (outputWidth <= 0 || outputHeight <= 0) {
        // The default scale of 1 keeps ToCanvas from dividing by zero.
        return Letterbox{};
    }
    Letterbox box;
    // The smaller ratio fits both sides: 1600x1200 gives 1.25, a 1600x900 picture and offsetY 150.
    box.scale = std::min(outputWidth / kCanvasWidth, outputHeight / kCanvasHeight);
    box.offsetX = (outputWidth - kCanvasWidth * box.scale) / 2;
    box.offsetY = (outputHeight - kCanvasHeight * box.scale) / 2;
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
    return canvas.x >= 0 && canvas.y >= 0 && canvas.x < kCanvasWidth && canvas.y < kCanvasHeight;
}

}  // namespace dv
