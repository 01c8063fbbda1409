/*
 * Draws into a plain SDL surface through a software renderer and reads the pixels back. Callers
 * draw with Renderer, then save the surface or inspect it with PixelAt and CountInk. If the
 * surface or the renderer can't be created its pointer stays null, and the methods check the one
 * they need.
 */
#include "platform/text/TextCanvas.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>

namespace dv {

TextCanvas::TextCanvas(int width, int height) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
}

TextCanvas::~TextCanvas() {
    // The renderer draws into the surface, so it goes first.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

void TextCanvas::Clear(Color color) {
    if (!renderer_) return;
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    SDL_RenderClear(renderer_);
}

bool TextCanvas::SavePng(const std::string& path) const {
    // Present flushes drawing commands that SDL may still hold in its queue, so the PNG contains
    // them.
    if (renderer_) SDL_RenderPresent(renderer_);
    return surface_ && IMG_SavePNG(surface_, path.c_str()) == 0;
}

Color TextCanvas::PixelAt(int x, int y) const {
    // Outside the surface the answer is transparent black.
    if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return Color{0, 0, 0, 0};
    const auto* row = static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch;
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_GetRGBA(reinterpret_cast<const Uint32*>(row)[x], surface_->format, &r, &g, &b, &a);
    return Color{r, g, b, a};
}

int TextCanvas::CountInk(const RectF& rect, Color background) const {
    if (!surface_) return 0;
    // Edges are cut to whole pixels and clipped to the surface: x 1.5 with width 3 covers columns
    // 1 to 3. Alpha plays no part in the comparison.
    const int x0 = std::max(0, static_cast<int>(rect.x)), y0 = std::max(0, static_cast<int>(rect.y));
    const int x1 = std::min(surface_->w, static_cast<int>(rect.x + rect.w));
    const int y1 = std::min(surface_->h, static_cast<int>(rect.y + rect.h));
    int ink = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const Color c = PixelAt(x, y);
            if (c.r != background.r || c.g != background.g || c.b != background.b) ++ink;
        }
    return ink;
}

}  // namespace dv
