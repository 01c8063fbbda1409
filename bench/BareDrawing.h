/*
 * Turns a draw list into a flat vector of fills, copies and clip changes, then replays that vector
 * with plain SDL calls. The costly work, such as building corner textures, looking up images and
 * rendering text, happens in the BarePlan constructor, so Draw only sets state and issues calls.
 * The constructor walks the commands in order and keeps a stack of clip rectangles, which decides
 * both what is dropped as out of sight and which clip a pop restores. A plan refers to the Drawing
 * whose renderer made its textures, so the Drawing must outlive it.
 */
#pragma once

// What the frame benchmarks share: the drawing target, and the bare side — one frame's
// draw list turned once into ready SDL calls, as hand-written drawing of the same
// rectangles, pictures and texts would make them.
#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "platform/sdl/HeadlessTarget.h"
#include "platform/sdl/ImageCache.h"
#include "platform/sdl/SdlFrameRenderer.h"
#include "platform/text/FontLibrary.h"
#include "platform/text/TextRenderer.h"
#include "platform/text/Utf8.h"
#include "platform/ui/DrawList.h"

namespace bench {

// Everything a frame is drawn with, shared by our side and the bare side.
struct Drawing {
    dv::HeadlessTarget target{[](const std::string&) {}};
    dv::FontLibrary fonts;
    // Members are built in declaration order, so target and fonts must stay above this line, which
    // uses both.
    dv::TextRenderer text{target.Renderer(), fonts};
    Drawing() { target.Frame().SetTextRenderer(&text); }
};

// Does nothing unless DV_BENCH_SHOTS is set. With the value "out" and the name "cards" the picture
// goes to out/cards.png.
inline void SaveShot(const dv::HeadlessTarget& target, const std::string& name) {
    if (const char* folder = std::getenv("DV_BENCH_SHOTS")) target.SavePng(std::string(folder) + "/" + name + ".png");
}

// ---- the bare side: one frame's draw list turned into ready SDL calls ----

struct Fill {
    SDL_Rect rect;
    SDL_Color color;
};
struct Copy {
    SDL_Texture* texture;
    SDL_Rect source, target;
    SDL_Color color;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
};
// When on is false the rectangle is ignored and clipping is switched off.
struct Clip {
    bool on;
    SDL_Rect rect;
};
using BareOp = std::variant<Fill, Copy, Clip>;

inline SDL_Rect Pixels(const dv::RectF& r) {
    const int x = static_cast<int>(std::lround(r.x)), y = static_cast<int>(std::lround(r.y));
    return SDL_Rect{x, y, static_cast<int>(std::lround(r.x + r.w)) - x, static_cast<int>(std::lround(r.y + r.h)) - y};
}

inline SDL_Color Sdl(dv::Color c) { return SDL_Color{c.r, c.g, c.b, c.a}; }

class BarePlan {
public:
    BarePlan(Drawing& drawing, const dv::DrawList& list) : drawing_(drawing), clear_(Sdl(list.clear)) {
        for (const dv::DrawCommand& command : list.commands) {
            // Hand-written drawing of a scrolled list would not draw the rows out of sight.
            if (const auto* rect = std::get_if<dv::DrawRect>(&command); rect && Seen(rect->rect)) AddRect(*rect);
            if (const auto* image = std::get_if<dv::DrawImage>(&command); image && Seen(image->rect)) AddImage(*image);
            if (const auto* text = std::get_if<dv::DrawText>(&command); text && Seen(text->rect)) AddText(*text);
            if (const auto* push = std::get_if<dv::PushClip>(&command)) {
                SDL_Rect clip = Pixels(push->rect);
                // A nested clip can only shrink its parent, so the top of the stack already
                // accounts for the outer clips.
                if (!clips_.empty()) SDL_IntersectRect(&clips_.back(), &clip, &clip);
                clips_.push_back(clip);
                ops_.push_back(Clip{true, clips_.back()});
            }
            if (std::holds_alternative<dv::PopClip>(command)) {
                // Needs an earlier push, since pop_back on an empty vector is undefined. SDL keeps
                // one clip rectangle and no stack, so the outer one has to be sent again.
                clips_.pop_back();
                ops_.push_back(clips_.empty() ? Clip{false, {}} : Clip{true, clips_.back()});
            }
        }
    }
    ~BarePlan() {
        // Holds the corner and text textures made here. Image textures come from the target's
        // image cache and are not destroyed by the plan.
        for (SDL_Texture* texture : owned_) SDL_DestroyTexture(texture);
    }

    void Draw() const {
        SDL_Renderer* renderer = drawing_.target.Renderer();
        // Fills obey the clip, so it must be off before the clear or a leftover clip would keep
        // part of the old frame.
        SDL_RenderSetClipRect(renderer, nullptr);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, clear_.r, clear_.g, clear_.b, 255);
        SDL_RenderFillRect(renderer, nullptr);
        for (const BareOp& op : ops_) {
            if (const auto* fill = std::get_if<Fill>(&op)) {
                // An opaque fill needs no blending.
                SDL_SetRenderDrawBlendMode(renderer, fill->color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
                SDL_SetRenderDrawColor(renderer, fill->color.r, fill->color.g, fill->color.b, fill->color.a);
                SDL_RenderFillRect(renderer, &fill->rect);
            } else if (const auto* copy = std::get_if<Copy>(&op)) {
                // Tint, alpha and blend mode stick to a texture, and one corner texture can serve
                // several colours, so they are set again for each copy.
                SDL_SetTextureColorMod(copy->texture, copy->color.r, copy->color.g, copy->color.b);
                SDL_SetTextureAlphaMod(copy->texture, copy->color.a);
                SDL_SetTextureBlendMode(copy->texture, copy->blend);
                SDL_RenderCopy(renderer, copy->texture, &copy->source, &copy->target);
            } else if (const auto* clip = std::get_if<Clip>(&op)) {
                SDL_RenderSetClipRect(renderer, clip->on ? &clip->rect : nullptr);
            }
        }
        SDL_RenderPresent(renderer);
    }

private:
    // Without a clip everything counts as seen, even what lies outside the target.
    bool Seen(const dv::RectF& rect) const {
        const SDL_Rect pixels = Pixels(rect);
        return clips_.empty() || SDL_HasIntersection(&clips_.back(), &pixels);
    }

    // A white disc, or a ring when inner > 0, with soft edges.
    SDL_Texture* Round(int radius, int inner) {
        // One texture per pair of radii. The first request inserts a null entry, which the code
        // below fills through this reference.
        auto& cached = rounds_[{radius, inner}];
        if (cached != nullptr) return cached;
        const int size = 2 * radius;
        std::vector<Uint32> pixels(static_cast<std::size_t>(size) * size);
        const auto outer = static_cast<float>(radius);
        const auto hole = static_cast<float>(inner);
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                // Distance from the pixel's centre to the disc's centre, turned into coverage
                // across a one-pixel edge. With radius 8, pixel (1, 3) lies 7.91 away, so coverage
                // is 0.59 and alpha 152.
                const float d = std::hypot(static_cast<float>(x) + 0.5f - outer, static_cast<float>(y) + 0.5f - outer);
                float a = std::clamp(outer - d + 0.5f, 0.0f, 1.0f);
                if (inner > 0) a *= std::clamp(d - hole + 0.5f, 0.0f, 1.0f);
                // Colour stays white even where alpha is zero, so the tint set in Draw gives the
                // exact colour and soft edges do not darken.
                pixels[y * size + x] = (static_cast<Uint32>(std::lround(a * 255)) << 24) | 0xFFFFFF;
            }
        cached = SDL_CreateTexture(drawing_.target.Renderer(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, size,
                                   size);
        SDL_UpdateTexture(cached, nullptr, pixels.data(), size * 4);
        SDL_SetTextureBlendMode(cached, SDL_BLENDMODE_BLEND);
        owned_.push_back(cached);
        return cached;
    }

    // The round texture is 2r by 2r, and each r by r quarter goes unscaled to its own corner. With
    // r = 8 the bottom right quarter starts at (8, 8) in the texture.
    void Corners(SDL_Texture* round, const SDL_Rect& p, int r, SDL_Color color) {
        ops_.push_back(Copy{round, {0, 0, r, r}, {p.x, p.y, r, r}, color});
        ops_.push_back(Copy{round, {r, 0, r, r}, {p.x + p.w - r, p.y, r, r}, color});
        ops_.push_back(Copy{round, {0, r, r, r}, {p.x, p.y + p.h - r, r, r}, color});
        ops_.push_back(Copy{round, {r, r, r, r}, {p.x + p.w - r, p.y + p.h - r, r, r}, color});
    }

    void AddRect(const dv::DrawRect& rect) {
        const SDL_Rect p = Pixels(rect.rect);
        // Limits the radius to half the shorter side so that corners cannot overlap: a 40 by 20
        // box with radius 99 gets 10.
        const int r = std::min({static_cast<int>(std::lround(rect.radius)), p.w / 2, p.h / 2});
        const SDL_Color color = Sdl(rect.color);
        if (r <= 0) {
            ops_.push_back(Fill{p, color});
        } else {
            Corners(Round(r, 0), p, r, color);
            // A full-height middle and two side strips between the corners. They must not overlap,
            // or a translucent colour would be blended twice. A 100 by 40 box with r = 8 gives 84
            // by 40 and twice 8 by 24.
            ops_.push_back(Fill{{p.x + r, p.y, p.w - 2 * r, p.h}, color});
            ops_.push_back(Fill{{p.x, p.y + r, r, p.h - 2 * r}, color});
            ops_.push_back(Fill{{p.x + p.w - r, p.y + r, r, p.h - 2 * r}, color});
        }
        const int width = static_cast<int>(std::lround(rect.borderWidth));
        if (rect.border.a == 0 || width <= 0) return;
        const SDL_Color border = Sdl(rect.border);
        const int corner = std::max(r, width);
        // With r = 8 and width 2 the ring's inner radius is 6. A border at least as wide as the
        // radius gives zero or less, which Round draws as a full disc.
        if (r > 0) Corners(Round(r, r - width), p, r, border);
        ops_.push_back(Fill{{p.x + corner, p.y, p.w - 2 * corner, width}, border});
        ops_.push_back(Fill{{p.x + corner, p.y + p.h - width, p.w - 2 * corner, width}, border});
        ops_.push_back(Fill{{p.x, p.y + corner, width, p.h - 2 * corner}, border});
        ops_.push_back(Fill{{p.x + p.w - width, p.y + corner, width, p.h - 2 * corner}, border});
    }

    void AddImage(const dv::DrawImage& image) {
        const SDL_Rect p = Pixels(image.rect);
        SDL_Texture* texture = drawing_.target.Images().Get(image.resource, p.w, p.h);
        if (texture == nullptr) return;
        int w = 0, h = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
        // Fill crops from the right instead of squeezing: a 200 pixel wide box at 0.25 shows 50
        // pixels, taken from the left quarter of the texture.
        const int shown = static_cast<int>(std::lround(static_cast<float>(p.w) * std::clamp(image.fill, 0.0f, 1.0f)));
        // Hand-written drawing would not blend an opaque backdrop either.
        const bool covers = image.color.a == 255 && drawing_.target.Images().IsOpaque(texture);
        ops_.push_back(Copy{texture,
                            {0, 0, static_cast<int>(std::lround(static_cast<float>(w) * image.fill)), h},
                            {p.x, p.y, shown, p.h},
                            Sdl(image.color),
                            covers ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND});
    }

    void AddText(const dv::DrawText& text) {
        const std::u32string chars = dv::DecodeUtf8(text.text);
        // The first character above a space picks the font face for the whole string. Text with no
        // such character adds no op.
        const auto first = std::find_if(chars.begin(), chars.end(), [](char32_t c) { return c > U' '; });
        if (first == chars.end()) return;
        const auto chain = dv::FontLibrary::ForLanguage(text.language.empty() ? "en" : text.language).chain;
        const dv::FontFace face = drawing_.fonts.FaceFor(chain, *first);
        TTF_Font* font = drawing_.fonts.Get(face, static_cast<int>(std::lround(text.style.size)), text.style.bold);
        if (font == nullptr) return;
        // Rendered in its own colour, as hand-written drawing would: no colour mod per copy.
        SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.text.c_str(), Sdl(text.style.color));
        if (surface == nullptr) return;
        SDL_Texture* texture = SDL_CreateTextureFromSurface(drawing_.target.Renderer(), surface);
        const int w = surface->w, h = surface->h;
        SDL_FreeSurface(surface);
        owned_.push_back(texture);
        const SDL_Rect p = Pixels(text.rect);
        // The text keeps its rendered size, so it can spill out of its box. Text 60 wide in a box
        // 100 wide at x = 20 starts at 20, 60 or 40 for left, right or centred.
        const int x = text.style.hAlign == dv::HAlign::Left    ? p.x
                      : text.style.hAlign == dv::HAlign::Right ? p.x + p.w - w
                                                               : p.x + (p.w - w) / 2;
        const int y = text.style.vAlign == dv::VAlign::Top      ? p.y
                      : text.style.vAlign == dv::VAlign::Bottom ? p.y + p.h - h
                                                                : p.y + (p.h - h) / 2;
        ops_.push_back(Copy{texture, {0, 0, w, h}, {x, y, w, h}, SDL_Color{255, 255, 255, 255}});
    }

    Drawing& drawing_;
    SDL_Color clear_;
    std::vector<BareOp> ops_;
    std::vector<SDL_Rect> clips_;
    std::vector<SDL_Texture*> owned_;
    // Lookup only: the same textures are listed in owned_, which is what the destructor walks.
    std::map<std::pair<int, int>, SDL_Texture*> rounds_;
};

}  // namespace bench
