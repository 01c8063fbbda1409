/*
 * Loads a picture through SDL_image and copies it into a plain vector of colours, top row first.
 */
#include "platform/sdl/PngFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <memory>

namespace dv {

std::optional<PngPixels> ReadPng(const std::string& path) {
    // The deleters free both surfaces on each return path.
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> loaded(IMG_Load(path.c_str()), SDL_FreeSurface);
    if (!loaded) return std::nullopt;
    // RGBA32 names a byte order, not a packed integer, so p[0] to p[3] are red, green, blue and
    // alpha on any machine.
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
        SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!surface) return std::nullopt;
    PngPixels png;
    png.width = surface->w;
    png.height = surface->h;
    png.pixels.reserve(static_cast<std::size_t>(png.width) * png.height);
    for (int y = 0; y < png.height; ++y) {
        const auto* row =
            static_cast<const std::uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch;
        for (int x = 0; x < png.width; ++x) {
            const std::uint8_t* p = row + x * 4;
            png.pixels.push_back(Color{p[0], p[1], p[2], p[3]});
        }
    }
    return png;
}

}  // namespace dv
