/*
 * Decodes a picture file into a vector of colours, converting it to ARGB8888 first so that each
 * pixel is one 32-bit value.
 */
#include "platform/sdl/PngPixels.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

namespace dv {

std::optional<PngPixels> ReadPngPixels(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (loaded == nullptr) return std::nullopt;
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    // The converted surface is a separate copy, so the loaded one can go before the result is
    // checked.
    SDL_FreeSurface(loaded);
    if (surface == nullptr) return std::nullopt;
    PngPixels image;
    image.width = surface->w;
    image.height = surface->h;
    image.pixels.reserve(static_cast<std::size_t>(surface->w) * surface->h);
    for (int y = 0; y < surface->h; ++y) {
        const auto* row =
            static_cast<const std::uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch;
        for (int x = 0; x < surface->w; ++x) {
            std::uint32_t pixel = 0;
            // Copies the pixel as a whole integer; SDL_GetRGBA then splits it by the surface's
            // format, independent of byte order.
            std::memcpy(&pixel, row + x * 4, sizeof pixel);
            Color color;
            SDL_GetRGBA(pixel, surface->format, &color.r, &color.g, &color.b, &color.a);
            image.pixels.push_back(color);
        }
    }
    SDL_FreeSurface(surface);
    return image;
}

}  // namespace dv
