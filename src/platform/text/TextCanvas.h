#pragma once

#include <cstdint>
#include <string>

#include "platform/ui/DrawList.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace dv {

// A window-less software renderer over a pixel surface: how text is drawn in tests,
// benchmarks and screenshots without a video driver.
class TextCanvas {
public:
    TextCanvas(int width, int height);
    ~TextCanvas();
    TextCanvas(const TextCanvas&) = delete;
    TextCanvas& operator=(const TextCanvas&) = delete;

    SDL_Renderer* Renderer() const { return renderer_; }
    void Clear(Color color);
    bool SavePng(const std::string& path) const;
    Color PixelAt(int x, int y) const;
    // Pixels inside rect that differ from the background: how much was drawn there.
    int CountInk(const RectF& rect, Color background) const;

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

}  // namespace dv
