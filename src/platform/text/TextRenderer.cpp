/*
 * Turns DrawText commands into SDL texture copies. Both Measure and Draw build a LayoutRequest and
 * hand it to the TextCache, which returns the laid-out block and, for drawing, its run textures.
 * Draw asks in window pixels and adds the offset afterwards, while Measure asks at scale 1 and so
 * answers in canvas units. BeginFrame passes the frame tick on to the same cache.
 */
#include "platform/text/TextRenderer.h"

#include <SDL2/SDL.h>

#include <cmath>

#include "platform/text/FontLibrary.h"
#include "platform/text/TextCache.h"

namespace dv {

namespace {

// Sizes are multiplied by scale before layout, so glyphs are laid out at their final size instead
// of being stretched. A language named by the text wins over the renderer's own.
LayoutRequest RequestFor(const DrawText& text, const std::string& language, float scale) {
    LayoutRequest request;
    request.text = text.text;
    request.pixelSize = text.style.size * scale;
    request.width = std::round(text.rect.w * scale);
    request.height = std::round(text.rect.h * scale);
    request.hAlign = text.style.hAlign;
    request.vAlign = text.style.vAlign;
    request.wrap = text.style.wrap;
    request.shrinkToFit = text.style.shrinkToFit;
    request.bold = text.style.bold;
    request.minPixelSize = text.style.minSize * scale;
    request.language = text.language.empty() ? language : text.language;
    return request;
}

int Round(float v) { return static_cast<int>(std::lround(v)); }

// Stands in for a box side when the rect has no width or height, so that nothing is cut in that
// direction.
constexpr int kUnbounded = 1 << 24;

}  // namespace

TextRenderer::TextRenderer(SDL_Renderer* renderer, FontLibrary& fonts)
    : renderer_(renderer), cache_(std::make_unique<TextCache>(renderer, fonts)) {}

TextRenderer::~TextRenderer() = default;

void TextRenderer::SetLanguage(const std::string& code) { language_ = code; }

void TextRenderer::BeginFrame() { cache_->BeginFrame(); }

std::size_t TextRenderer::CachedRunCount() const { return cache_->RunCount(); }

SizeF TextRenderer::Measure(const DrawText& text) {
    if (text.text.empty()) return {};
    const CachedText& cached = cache_->Get(RequestFor(text, language_, 1), false);
    return SizeF{cached.block.width, cached.block.height};
}

void TextRenderer::Draw(const DrawText& text, float scale, float offsetX, float offsetY) {
    if (text.text.empty() || text.style.color.a == 0) return;
    const LayoutRequest request = RequestFor(text, language_, scale);
    const CachedText& cached = cache_->Get(request, true);
    const int left = Round(text.rect.x * scale + offsetX), top = Round(text.rect.y * scale + offsetY);
    // Shrinking went as far as it may; what still overflows is cut at the rect.
    const bool cut = request.shrinkToFit && !cached.block.fits;
    const auto side = [](float length) { return length > 0 ? Round(length) : kUnbounded; };
    const SDL_Rect box{left, top, side(request.width), side(request.height)};
    const Color& color = text.style.color;
    for (std::size_t i = 0; i < cached.textures.size(); ++i) {
        RunTexture* run = cached.textures[i].get();
        // A run without a texture gives an empty Drawn and is skipped. The index still advances,
        // because textures[i] belongs to block.runs[i].
        const RunTexture::Drawn drawn = run ? run->In(color) : RunTexture::Drawn{};
        if (!drawn.texture) continue;
        const PlacedRun& placed = cached.block.runs[i];
        SDL_Rect dst{left + Round(placed.x), top + Round(placed.y), run->w, run->h};
        SDL_Rect src{0, 0, run->w, run->h};
        if (cut) {
            SDL_Rect visible;
            if (!SDL_IntersectRect(&dst, &box, &visible)) continue;
            // The source moves by as much as the target was trimmed, so the glyphs keep their
            // scale. A run at x 90, 30 wide, in a box ending at 100 copies only its first 10
            // columns.
            src = SDL_Rect{visible.x - dst.x, visible.y - dst.y, visible.w, visible.h};
            dst = visible;
        }
        SDL_SetTextureAlphaMod(drawn.texture, drawn.alphaMod);
        SDL_RenderCopy(renderer_, drawn.texture, &src, &dst);
    }
}

}  // namespace dv
