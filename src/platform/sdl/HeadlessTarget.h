#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/sdl/MediaLog.h"
#include "platform/ui/DrawList.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace dv {

class ImageCache;
class SdlFrameRenderer;

// Draws frames offscreen with the software renderer into an ARGB8888 surface, 1280x720
// unless told otherwise: no window and no video driver, so every machine gets the same pixels.
class HeadlessTarget {
public:
    explicit HeadlessTarget(LogSink log = StderrLog(), int width = 1280, int height = 720);
    ~HeadlessTarget();
    HeadlessTarget(const HeadlessTarget&) = delete;
    HeadlessTarget& operator=(const HeadlessTarget&) = delete;

    // With an area, only that part of the canvas is drawn anew over the last frame.
    void Render(const DrawList& list, const std::optional<RectF>& area = std::nullopt);
    // Writes the last frame as a PNG; false (with a log line) when it cannot be written.
    bool SavePng(const std::string& path) const;
    // The colour of one pixel of the last frame; transparent black outside the surface.
    Color PixelAt(int x, int y) const;
    int Width() const;
    int Height() const;

    SDL_Renderer* Renderer() const { return renderer_; }
    SdlFrameRenderer& Frame() { return *frame_; }
    ImageCache& Images() { return *images_; }

private:
    LogSink log_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<ImageCache> images_;
    std::unique_ptr<SdlFrameRenderer> frame_;
};

}  // namespace dv
