/*
 * Owns a surface, a software renderer that paints into it, and the picture cache and frame
 * renderer built on that renderer. Render fills the surface, while SavePng and PixelAt read the
 * surface itself, so they see whatever the last Render left there. If the renderer could not be
 * created, Render does nothing.
 */
#include "platform/sdl/HeadlessTarget.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "platform/sdl/ImageCache.h"
#include "platform/sdl/SdlFrameRenderer.h"

namespace dv {

HeadlessTarget::HeadlessTarget(LogSink log, int width, int height) : log_(std::move(log)) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface_ != nullptr) {
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
    }
    // A failed surface leaves the renderer null as well, so this one check reports either failure.
    if (renderer_ == nullptr && log_) {
        log_(std::string("cannot draw offscreen: ") + SDL_GetError());
    }
    images_ = std::make_unique<ImageCache>(renderer_, log_);
    frame_ = std::make_unique<SdlFrameRenderer>(renderer_, *images_);
}

HeadlessTarget::~HeadlessTarget() {
    // Order matters: the frame renderer refers to the cache, and both destroy textures that must
    // go before their renderer does.
    frame_.reset();
    images_.reset();
    if (renderer_ != nullptr) {
        SDL_DestroyRenderer(renderer_);
    }
    if (surface_ != nullptr) {
        SDL_FreeSurface(surface_);
    }
}

void HeadlessTarget::Render(const DrawList& list, const std::optional<RectF>& area) {
    if (renderer_ == nullptr) {
        return;
    }
    frame_->Draw(list, area);
    // The software renderer batches its work; present runs it into the surface.
    SDL_RenderPresent(renderer_);
}

bool HeadlessTarget::SavePng(const std::string& path) const {
    if (surface_ != nullptr && IMG_SavePNG(surface_, path.c_str()) == 0) {
        return true;
    }
    if (log_) {
        log_("cannot write screenshot " + path + ": " + IMG_GetError());
    }
    return false;
}

Color HeadlessTarget::PixelAt(int x, int y) const {
    if (surface_ == nullptr || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) {
        return Color{0, 0, 0, 0};
    }
    std::uint32_t pixel = 0;
    const auto* row =
        static_cast<const std::uint8_t*>(surface_->pixels) + static_cast<std::ptrdiff_t>(y) * surface_->pitch;
    // Rows are found by pitch, which may exceed width * 4; within a row each pixel takes 4 bytes.
    std::memcpy(&pixel, row + x * 4, sizeof pixel);
    Color color;
    SDL_GetRGBA(pixel, surface_->format, &color.r, &color.g, &color.b, &color.a);
    return color;
}

int HeadlessTarget::Width() const { return surface_ != nullptr ? surface_->w : 0; }

int HeadlessTarget::Height() const { return surface_ != nullptr ? surface_->h : 0; }

}  // namespace dv
