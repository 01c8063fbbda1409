// The frame renderer against bare SDL calls drawing the same 60 rows (bordered rounded
// panel, coin picture, progress bar) with the software renderer at 1280x720.
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <variant>
#include <vector>

#include "platform/sdl/HeadlessTarget.h"
#include "platform/sdl/ImageCache.h"
#include "platform/sdl/SdlFrameRenderer.h"

namespace {

// Across, 4 columns of 300 with a step of 310 start at 24 and end at 1254, inside the 1280 width.
// Down, 15 rows with a step of 48 put the last row at 696 to 740, so the 720-high clip cuts its
// lower 20 pixels.
constexpr int kColumns = 4;
constexpr int kRows = 15;
constexpr float kRowWidth = 300, kRowHeight = 44, kGap = 4;
constexpr int kRadius = 14, kBorder = 2, kBarRadius = 6;
constexpr dv::Color kPanel{0x1F, 0x27, 0x45, 255}, kEdge{0x3A, 0x47, 0x80, 255};
constexpr dv::Color kTrack{0x2C, 0x37, 0x63, 255}, kGold{0xF5, 0xB8, 0x3D, 255};
constexpr const char* kCoin = "Images/Crypta/coin_btc";

struct Row {
    dv::RectF panel, icon, track, bar;
};

std::vector<Row> Layout() {
    std::vector<Row> rows;
    for (int c = 0; c < kColumns; ++c) {
        for (int r = 0; r < kRows; ++r) {
            const float x = 24 + static_cast<float>(c) * (kRowWidth + 10),
                        y = 24 + static_cast<float>(r) * (kRowHeight + kGap);
            // The bar shares the track's origin and height and grows with the row number, from 0.2
            // of 230 (46 wide) in row 0 to 0.9 (207 wide) in row 14. Even the shortest stays wider
            // than its two 6-pixel corners.
            rows.push_back({{x, y, kRowWidth, kRowHeight},
                            {x + 6, y + 6, 32, 32},
                            {x + 48, y + 16, 230, 12},
                            {x + 48, y + 16, 230 * (0.2f + 0.05f * static_cast<float>(r)), 12}});
        }
    }
    return rows;
}

dv::DrawList Frame() {
    dv::DrawList list;
    list.commands.push_back(dv::PushClip{{0, 0, 1280, 720}});
    for (const Row& row : Layout()) {
        // Commands paint in list order, so the panel has to come before the icon, and the track
        // before the bar that lies on it.
        list.commands.push_back(dv::DrawRect{row.panel, kPanel, kRadius, kEdge, kBorder});
        list.commands.push_back(dv::DrawImage{kCoin, row.icon, dv::Color{}, 1});
        list.commands.push_back(dv::DrawRect{row.track, kTrack, kBarRadius});
        list.commands.push_back(dv::DrawRect{row.bar, kGold, kBarRadius});
    }
    list.commands.push_back(dv::PopClip{});
    return list;
}

void OurFrame(benchmark::State& state) {
    dv::HeadlessTarget target([](const std::string&) {});
    // Built once outside the loop, so the timing covers rendering the list and not making it.
    const dv::DrawList list = Frame();
    for (auto _ : state) {
        target.Render(list);
    }
}
BENCHMARK(OurFrame)->Unit(benchmark::kMicrosecond);

// Same pixels by hand: corner discs made once, every rectangle worked out before the loop.
SDL_Texture* Disc(SDL_Renderer* renderer, int radius, int inner) {
    // Coverage comes from the distance d between a pixel's centre and the disc's centre, with a
    // ramp one pixel wide at the edge. An inner radius above 0 subtracts a smaller disc and leaves
    // a ring: for 14 and 12, d = 13 gives 1 - 0 = 1, and d = 12 gives 1 - 0.5 = 0.5.
    const int size = 2 * radius;
    std::vector<Uint32> pixels(static_cast<std::size_t>(size) * size);
    const auto outer = static_cast<float>(radius);
    const auto hole = static_cast<float>(inner);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float d = std::hypot(static_cast<float>(x) + 0.5f - outer, static_cast<float>(y) + 0.5f - outer);
            float a = std::clamp(outer - d + 0.5f, 0.0f, 1.0f);
            if (inner > 0) a -= std::clamp(hole - d + 0.5f, 0.0f, 1.0f);
            // Coverage goes into the alpha byte over plain white, so one texture can take on
            // different colours through the colour mod.
            pixels[y * size + x] = (static_cast<Uint32>(std::lround(std::clamp(a, 0.0f, 1.0f) * 255)) << 24) | 0xFFFFFF;
        }
    }
    SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, size, size);
    SDL_UpdateTexture(t, nullptr, pixels.data(), size * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
}

// Records copies and fills in paint order without drawing anything; the timed loop replays them.
// Textures are borrowed pointers and must outlive the replay.
struct Bare {
    struct Copy {
        SDL_Texture* texture;
        SDL_Rect source, target;
        dv::Color color;
    };
    struct Fill {
        SDL_Rect rect;
        dv::Color color;
    };
    std::vector<std::variant<Copy, Fill>> calls;

    // Each quadrant of the 2 * radius square texture lands unscaled in the matching corner of r.
    void Corners(SDL_Texture* t, SDL_Rect r, int radius, dv::Color color) {
        const int right = r.x + r.w - radius, bottom = r.y + r.h - radius;
        calls.push_back(Copy{t, {0, 0, radius, radius}, {r.x, r.y, radius, radius}, color});
        calls.push_back(Copy{t, {radius, 0, radius, radius}, {right, r.y, radius, radius}, color});
        calls.push_back(Copy{t, {0, radius, radius, radius}, {r.x, bottom, radius, radius}, color});
        calls.push_back(Copy{t, {radius, radius, radius, radius}, {right, bottom, radius, radius}, color});
    }
    // The three fills and four corners meet without overlapping. A 296x40 panel with radius 12
    // gets a 272x40 middle and two 12x16 sides; for the 12-high track with radius 6 the sides have
    // height 0. Width and height must be at least 2 * radius.
    void Rounded(SDL_Texture* disc, SDL_Rect r, int radius, dv::Color color) {
        Corners(disc, r, radius, color);
        calls.push_back(Fill{{r.x + radius, r.y, r.w - 2 * radius, r.h}, color});
        calls.push_back(Fill{{r.x, r.y + radius, radius, r.h - 2 * radius}, color});
        calls.push_back(Fill{{r.x + r.w - radius, r.y + radius, radius, r.h - 2 * radius}, color});
    }
    void Ring(SDL_Texture* ring, SDL_Rect r, int radius, int w, dv::Color color) {
        Corners(ring, r, radius, color);
        calls.push_back(Fill{{r.x + radius, r.y, r.w - 2 * radius, w}, color});
        calls.push_back(Fill{{r.x + radius, r.y + r.h - w, r.w - 2 * radius, w}, color});
        calls.push_back(Fill{{r.x, r.y + radius, w, r.h - 2 * radius}, color});
        calls.push_back(Fill{{r.x + r.w - w, r.y + radius, w, r.h - 2 * radius}, color});
    }
};

// Rounds the edges and takes the size from their difference, so rectangles sharing an edge still
// meet. With x = 72 and width 57.5, the right edge 129.5 becomes 130 and the width 58.
SDL_Rect Pixels(dv::RectF r) {
    const int x0 = static_cast<int>(std::lround(r.x)), y0 = static_cast<int>(std::lround(r.y));
    return {x0, y0, static_cast<int>(std::lround(r.x + r.w)) - x0, static_cast<int>(std::lround(r.y + r.h)) - y0};
}

void BareFrame(benchmark::State& state) {
    dv::HeadlessTarget target([](const std::string&) {});
    SDL_Renderer* renderer = target.Renderer();
    SDL_Texture* coin = target.Images().Get(kCoin, 32, 32);
    SDL_Texture* panel = Disc(renderer, kRadius - kBorder, 0);
    SDL_Texture* ring = Disc(renderer, kRadius, kRadius - kBorder);
    SDL_Texture* bar = Disc(renderer, kBarRadius, 0);
    Bare bare;
    for (const Row& row : Layout()) {
        const SDL_Rect p = Pixels(row.panel);
        bare.Ring(ring, p, kRadius, kBorder, kEdge);
        // Inset by the border with a radius smaller by the same amount, so the fill's corners
        // follow the ring's inner edge.
        bare.Rounded(panel, {p.x + kBorder, p.y + kBorder, p.w - 2 * kBorder, p.h - 2 * kBorder}, kRadius - kBorder,
                     kPanel);
        bare.calls.push_back(Bare::Copy{coin, {0, 0, 32, 32}, Pixels(row.icon), dv::Color{}});
        bare.Rounded(bar, Pixels(row.track), kBarRadius, kTrack);
        bare.Rounded(bar, Pixels(row.bar), kBarRadius, kGold);
    }
    const SDL_Rect all{0, 0, 1280, 720};
    for (auto _ : state) {
        SDL_RenderSetClipRect(renderer, nullptr);
        // Fills overwrite instead of blending, which suits the opaque colours used here; textures
        // keep their own blend mode.
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, 0x14, 0x1A, 0x2E, 255);
        SDL_RenderFillRect(renderer, &all);
        SDL_RenderSetClipRect(renderer, &all);
        for (const auto& call : bare.calls) {
            if (const auto* copy = std::get_if<Bare::Copy>(&call)) {
                // The mods stay on a texture, and the track and the bar share one disc, so the
                // colour is set again before each copy.
                SDL_SetTextureColorMod(copy->texture, copy->color.r, copy->color.g, copy->color.b);
                SDL_SetTextureAlphaMod(copy->texture, copy->color.a);
                SDL_RenderCopy(renderer, copy->texture, &copy->source, &copy->target);
            } else {
                const auto& fill = std::get<Bare::Fill>(call);
                SDL_SetRenderDrawColor(renderer, fill.color.r, fill.color.g, fill.color.b, fill.color.a);
                SDL_RenderFillRect(renderer, &fill.rect);
            }
        }
        // SDL may queue draw calls until the present, so it belongs inside the timed loop.
        SDL_RenderPresent(renderer);
    }
    // Only the discs made here are destroyed; the coin was obtained from the target's image cache.
    SDL_DestroyTexture(panel);
    SDL_DestroyTexture(ring);
    SDL_DestroyTexture(bar);
}
BENCHMARK(BareFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
