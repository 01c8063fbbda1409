#include "platform/sdl/SdlFrameRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/sdl/ImageCache.h"
#include "platform/text/TextRenderer.h"

namespace dv {

namespace {

// The bars beside a letterboxed canvas: the clear colour, darker.
constexpr float kBarShade = 0.6f;
// Corner textures per radius pair; a scaling animation can ask for many, so the cache
// starts over past this many instead of growing.
constexpr std::size_t kMostCornerTextures = 64;

SDL_Rect ToSdl(int x, int y, int w, int h) { return SDL_Rect{x, y, w, h}; }

std::uint8_t Shade(std::uint8_t channel) { return static_cast<std::uint8_t>(channel * kBarShade); }

// A runaway animation may hand over NaN or huge sizes: keep pixel maths in int range.
constexpr float kFarthestPixel = 1 << 20;

int PixelEdge(float value) {
    if (!std::isfinite(value)) {
        return 0;
    }
    return static_cast<int>(std::lround(std::clamp(value, -kFarthestPixel, kFarthestPixel)));
}

// The software renderer scales a picture that crosses the output's edge through a surface of
// the picture's whole size, so a runaway size would ask for terabytes. Past this many canvas
// sides only the part over what is shown is scaled.
constexpr int kCanvasesScaledWhole = 4;

// Crops a scaled copy to the part of its target inside what is shown, and its source to match.
// False when nothing of it is shown.
bool CropToShown(const SDL_Rect& shown, SDL_Rect& source, SDL_Rect& target) {
    SDL_Rect part;
    if (SDL_IntersectRect(&shown, &target, &part) == SDL_FALSE) {
        return false;
    }
    const double perX = static_cast<double>(source.w) / target.w;
    const double perY = static_cast<double>(source.h) / target.h;
    const int x0 = static_cast<int>(std::floor((part.x - target.x) * perX));
    const int y0 = static_cast<int>(std::floor((part.y - target.y) * perY));
    const int x1 = static_cast<int>(std::ceil((part.x + part.w - target.x) * perX));
    const int y1 = static_cast<int>(std::ceil((part.y + part.h - target.y) * perY));
    source = SDL_Rect{source.x + x0, source.y + y0, std::max(1, x1 - x0), std::max(1, y1 - y0)};
    target = part;
    return true;
}

// Anti-aliased coverage of a pixel at distance d from the centre by a disc of radius r.
float Coverage(float radius, float distance) { return std::clamp(radius - distance + 0.5f, 0.0f, 1.0f); }

}  // namespace

SdlFrameRenderer::SdlFrameRenderer(SDL_Renderer* renderer, ImageCache& images) : renderer_(renderer), images_(images) {
    clips_.reserve(8);
}

SdlFrameRenderer::~SdlFrameRenderer() {
    for (auto& [key, texture] : corners_) {
        SDL_DestroyTexture(texture);
    }
}

void SdlFrameRenderer::Draw(const DrawList& list, const std::optional<RectF>& area) {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    box_ = Letterbox::ForOutput(width, height);
    canvas_ = ToPixels(RectF{0, 0, Letterbox::kCanvasWidth, Letterbox::kCanvasHeight});
    area_ = canvas_;
    if (area) {
        const PixelRect part = ToPixels(*area);
        const int x0 = std::max(part.x, canvas_.x), y0 = std::max(part.y, canvas_.y);
        const int x1 = std::min(part.x + part.w, canvas_.x + canvas_.w);
        const int y1 = std::min(part.y + part.h, canvas_.y + canvas_.h);
        area_ = {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    }
    Clear(list.clear, width, height, !CoversArea(list));
    if (text_ != nullptr) {
        text_->BeginFrame();
    }
    for (const auto& command : list.commands) {
        std::visit([this](const auto& c) { DrawCommand(c); }, command);
    }
}

// Screens begin with their opaque background: clearing under it would paint every pixel twice.
bool SdlFrameRenderer::CoversArea(const DrawList& list) const {
    const auto* first = list.commands.empty() ? nullptr : std::get_if<DrawRect>(&list.commands.front());
    if (first == nullptr || first->color.a != 255 || std::lround(first->radius * box_.scale) > 0) {
        return false;
    }
    const bool seeThroughBorder = first->borderWidth > 0 && first->border.a > 0 && first->border.a < 255;
    if (seeThroughBorder) {
        return false;
    }
    const PixelRect rect = ToPixels(first->rect);
    return rect.x <= area_.x && rect.y <= area_.y && rect.x + rect.w >= area_.x + area_.w &&
           rect.y + rect.h >= area_.y + area_.h;
}

void SdlFrameRenderer::Clear(Color clear, int outputWidth, int outputHeight, bool canvas) {
    clips_.clear();
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    const bool whole = area_.x == canvas_.x && area_.y == canvas_.y && area_.w == canvas_.w && area_.h == canvas_.h;
    const bool bars = whole && (canvas_.x > 0 || canvas_.y > 0 || canvas_.w < outputWidth || canvas_.h < outputHeight);
    if (bars) {
        SDL_SetRenderDrawColor(renderer_, Shade(clear.r), Shade(clear.g), Shade(clear.b), 255);
        SDL_RenderClear(renderer_);
    }
    if (canvas) {
        SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, 255);
        const SDL_Rect all = ToSdl(area_.x, area_.y, area_.w, area_.h);
        SDL_RenderFillRect(renderer_, &all);
    }
    // Nothing drawn on the canvas spills onto the bars.
    ApplyClip();
}

SdlFrameRenderer::PixelRect SdlFrameRenderer::ToPixels(const RectF& rect) const {
    const float x0 = rect.x * box_.scale + box_.offsetX;
    const float y0 = rect.y * box_.scale + box_.offsetY;
    const float x1 = (rect.x + rect.w) * box_.scale + box_.offsetX;
    const float y1 = (rect.y + rect.h) * box_.scale + box_.offsetY;
    const int left = PixelEdge(x0), top = PixelEdge(y0);
    return {left, top, PixelEdge(x1) - left, PixelEdge(y1) - top};
}

void SdlFrameRenderer::DrawCommand(const DrawRect& command) {
    const PixelRect rect = ToPixels(command.rect);
    if (rect.w <= 0 || rect.h <= 0 || ClippedAway()) {
        return;
    }
    const int radius = std::min({static_cast<int>(std::lround(command.radius * box_.scale)), rect.w / 2, rect.h / 2});
    const bool bordered = command.border.a > 0 && command.borderWidth > 0;
    if (!bordered) {
        FillRounded(rect, radius, command.color);
        return;
    }
    const int width =
        std::clamp(static_cast<int>(std::lround(command.borderWidth * box_.scale)), 1, std::min(rect.w, rect.h) / 2);
    StrokeRounded(rect, radius, width, command.border);
    const PixelRect inner{rect.x + width, rect.y + width, rect.w - 2 * width, rect.h - 2 * width};
    FillRounded(inner, std::max(0, radius - width), command.color);
}

void SdlFrameRenderer::FillPlain(PixelRect rect, Color color) {
    if (rect.w <= 0 || rect.h <= 0) {
        return;
    }
    SDL_SetRenderDrawBlendMode(renderer_, color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    const SDL_Rect sdl = ToSdl(rect.x, rect.y, rect.w, rect.h);
    SDL_RenderFillRect(renderer_, &sdl);
}

// Corners from a cached disc, the rest as three rectangles that do not overlap, so a
// translucent colour blends once everywhere. The corners go last: blending them right
// after the fills beside them is measurably faster than the other way round.
void SdlFrameRenderer::FillRounded(PixelRect rect, int radius, Color color) {
    if (color.a == 0 || rect.w <= 0 || rect.h <= 0) {
        return;
    }
    if (radius <= 0) {
        FillPlain(rect, color);
        return;
    }
    FillPlain({rect.x + radius, rect.y, rect.w - 2 * radius, rect.h}, color);
    FillPlain({rect.x, rect.y + radius, radius, rect.h - 2 * radius}, color);
    FillPlain({rect.x + rect.w - radius, rect.y + radius, radius, rect.h - 2 * radius}, color);
    DrawCorners(CornerTexture(radius, 0), rect, radius, color);
}

// The ring's pieces do not overlap either, also when the border is wider than the radius.
void SdlFrameRenderer::StrokeRounded(PixelRect rect, int radius, int width, Color color) {
    const int beside = std::min(width, radius);     // rows level with the corners
    const int below = std::max(0, width - radius);  // rows under them, across the whole width
    const int edge = std::max(radius, width);
    FillPlain({rect.x + radius, rect.y, rect.w - 2 * radius, beside}, color);
    FillPlain({rect.x + radius, rect.y + rect.h - beside, rect.w - 2 * radius, beside}, color);
    FillPlain({rect.x, rect.y + radius, rect.w, below}, color);
    FillPlain({rect.x, rect.y + rect.h - width, rect.w, below}, color);
    FillPlain({rect.x, rect.y + edge, width, rect.h - 2 * edge}, color);
    FillPlain({rect.x + rect.w - width, rect.y + edge, width, rect.h - 2 * edge}, color);
    if (radius > 0) {
        DrawCorners(CornerTexture(radius, std::max(0, radius - width)), rect, radius, color);
    }
}

void SdlFrameRenderer::DrawCorners(SDL_Texture* corners, PixelRect rect, int radius, Color color) {
    if (corners == nullptr) {
        return;
    }
    SDL_SetTextureColorMod(corners, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(corners, color.a);
    const int right = rect.x + rect.w - radius;
    const int bottom = rect.y + rect.h - radius;
    const SDL_Rect sources[4] = {ToSdl(0, 0, radius, radius), ToSdl(radius, 0, radius, radius),
                                 ToSdl(0, radius, radius, radius), ToSdl(radius, radius, radius, radius)};
    const SDL_Rect targets[4] = {ToSdl(rect.x, rect.y, radius, radius), ToSdl(right, rect.y, radius, radius),
                                 ToSdl(rect.x, bottom, radius, radius), ToSdl(right, bottom, radius, radius)};
    for (int i = 0; i < 4; ++i) {
        SDL_RenderCopy(renderer_, corners, &sources[i], &targets[i]);
    }
}

SDL_Texture* SdlFrameRenderer::CornerTexture(int radius, int innerRadius) {
    const auto key = std::make_pair(radius, innerRadius);
    if (auto found = corners_.find(key); found != corners_.end()) {
        return found->second;
    }
    if (corners_.size() >= kMostCornerTextures) {
        for (auto& [unused, texture] : corners_) {
            SDL_DestroyTexture(texture);
        }
        corners_.clear();
    }
    const int size = 2 * radius;
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(size) * size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float distance = std::hypot(static_cast<float>(x) + 0.5f - static_cast<float>(radius),
                                              static_cast<float>(y) + 0.5f - static_cast<float>(radius));
            float alpha = Coverage(static_cast<float>(radius), distance);
            if (innerRadius > 0) {
                alpha -= Coverage(static_cast<float>(innerRadius), distance);
            }
            const auto a = static_cast<std::uint32_t>(std::lround(std::clamp(alpha, 0.0f, 1.0f) * 255));
            pixels[static_cast<std::size_t>(y) * size + x] = (a << 24) | 0xFFFFFFu;
        }
    }
    SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, size, size);
    if (texture != nullptr) {
        SDL_UpdateTexture(texture, nullptr, pixels.data(), size * 4);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
    corners_[key] = texture;
    return texture;
}

void SdlFrameRenderer::DrawCommand(const DrawImage& command) {
    const PixelRect rect = ToPixels(command.rect);
    const float fill = std::clamp(command.fill, 0.0f, 1.0f);
    if (rect.w <= 0 || rect.h <= 0 || fill <= 0 || command.color.a == 0 || ClippedAway()) {
        return;
    }
    // A picture larger than the canvas is only partly seen: no need for more detail than the canvas has.
    SDL_Texture* texture = images_.Get(command.resource, std::min(rect.w, canvas_.w), std::min(rect.h, canvas_.h));
    if (texture == nullptr) {
        return;
    }
    int textureWidth = 0, textureHeight = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &textureWidth, &textureHeight);
    const int sourceWidth = std::max(1, static_cast<int>(std::lround(static_cast<float>(textureWidth) * fill)));
    const int targetWidth = static_cast<int>(std::lround(static_cast<float>(rect.w) * fill));
    // A turned picture shows its own left part at the right of the rect.
    const bool sourceFromRight = command.fillFromRight != command.flipped;
    SDL_Rect source = ToSdl(sourceFromRight ? textureWidth - sourceWidth : 0, 0, sourceWidth, textureHeight);
    SDL_Rect target =
        ToSdl(command.fillFromRight ? rect.x + rect.w - targetWidth : rect.x, rect.y, targetWidth, rect.h);
    const int wholeScaledAtMost = kCanvasesScaledWhole * std::max(canvas_.w, canvas_.h);
    // Cropping counts from the source's left, which a turned picture shows at the right.
    if (!command.flipped && (target.w > wholeScaledAtMost || target.h > wholeScaledAtMost)) {
        const PixelRect& clip = clips_.empty() ? area_ : clips_.back();
        if (!CropToShown(ToSdl(clip.x, clip.y, clip.w, clip.h), source, target)) {
            return;
        }
    }
    SDL_SetTextureColorMod(texture, command.color.r, command.color.g, command.color.b);
    SDL_SetTextureAlphaMod(texture, command.color.a);
    // An opaque picture shown opaque covers what is under it: a plain copy, no blending.
    const bool covers = command.color.a == 255 && images_.IsOpaque(texture);
    SDL_SetTextureBlendMode(texture, covers ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    if (command.flipped) {
        SDL_RenderCopyEx(renderer_, texture, &source, &target, 0, nullptr, SDL_FLIP_HORIZONTAL);
        return;
    }
    SDL_RenderCopy(renderer_, texture, &source, &target);
}

void SdlFrameRenderer::DrawCommand(const DrawText& command) {
    if (text_ == nullptr || ClippedAway()) {
        return;
    }
    text_->Draw(command, box_.scale, box_.offsetX, box_.offsetY);
}

void SdlFrameRenderer::DrawCommand(const PushClip& command) {
    const PixelRect wanted = ToPixels(command.rect);
    const PixelRect& outer = clips_.empty() ? area_ : clips_.back();
    const int x0 = std::max(wanted.x, outer.x);
    const int y0 = std::max(wanted.y, outer.y);
    const int x1 = std::min(wanted.x + wanted.w, outer.x + outer.w);
    const int y1 = std::min(wanted.y + wanted.h, outer.y + outer.h);
    clips_.push_back({x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)});
    ApplyClip();
}

void SdlFrameRenderer::DrawCommand(const PopClip&) {
    if (!clips_.empty()) {
        clips_.pop_back();
    }
    ApplyClip();
}

bool SdlFrameRenderer::ClippedAway() const {
    const PixelRect& clip = clips_.empty() ? area_ : clips_.back();
    return clip.w <= 0 || clip.h <= 0;
}

void SdlFrameRenderer::ApplyClip() {
    const PixelRect& clip = clips_.empty() ? area_ : clips_.back();
    if (clip.w <= 0 || clip.h <= 0) {
        return;  // nothing is drawn until this clip is popped
    }
    const SDL_Rect sdl = ToSdl(clip.x, clip.y, clip.w, clip.h);
    SDL_RenderSetClipRect(renderer_, &sdl);
}

}  // namespace dv
