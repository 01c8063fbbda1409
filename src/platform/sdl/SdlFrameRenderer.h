#pragma once

#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "platform/sdl/Letterbox.h"
#include "platform/ui/DrawList.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace dv {

class ImageCache;
class TextRenderer;

// Draws one frame's DrawList with an SDL_Renderer: the canvas letterboxed into the output,
// rounded rectangles from cached corner textures, pictures from the image cache, text
// through the text layer, clips as nested clip rectangles.
class SdlFrameRenderer {
public:
    SdlFrameRenderer(SDL_Renderer* renderer, ImageCache& images);
    ~SdlFrameRenderer();
    SdlFrameRenderer(const SdlFrameRenderer&) = delete;
    SdlFrameRenderer& operator=(const SdlFrameRenderer&) = delete;

    // Text commands are skipped while no text layer is attached.
    void SetTextRenderer(TextRenderer* text) { text_ = text; }

    // Clears, draws every command and leaves presenting to the caller. With an area, only
    // that part of the canvas is cleared and drawn: the output must still hold the last frame.
    void Draw(const DrawList& list, const std::optional<RectF>& area = std::nullopt);
    const Letterbox& CurrentLetterbox() const { return box_; }

private:
    struct PixelRect {
        int x = 0, y = 0, w = 0, h = 0;
    };

    bool CoversArea(const DrawList& list) const;
    void Clear(Color clear, int outputWidth, int outputHeight, bool canvas);
    void DrawCommand(const DrawRect& command);
    void DrawCommand(const DrawImage& command);
    void DrawCommand(const DrawText& command);
    void DrawCommand(const PushClip& command);
    void DrawCommand(const PopClip& clip);

    PixelRect ToPixels(const RectF& rect) const;
    void FillRounded(PixelRect rect, int radius, Color color);
    void StrokeRounded(PixelRect rect, int radius, int width, Color color);
    void FillPlain(PixelRect rect, Color color);
    void DrawCorners(SDL_Texture* corners, PixelRect rect, int radius, Color color);
    SDL_Texture* CornerTexture(int radius, int innerRadius);
    void ApplyClip();
    bool ClippedAway() const;

    SDL_Renderer* renderer_;
    ImageCache& images_;
    TextRenderer* text_ = nullptr;
    Letterbox box_;
    PixelRect canvas_;
    PixelRect area_;  // what this frame draws: the canvas, or the part that changed
    std::vector<PixelRect> clips_;
    // A disc (inner radius 0) or ring of the given radius, white with soft edges.
    std::map<std::pair<int, int>, SDL_Texture*> corners_;
};

}  // namespace dv
