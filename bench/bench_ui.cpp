// One whole frame of the node tree (updates, layout, emit, draw with the software renderer
// at 1280x720) for a screen of 60 list rows, each a rounded panel with a coin picture and
// two texts, beside bare SDL calls drawing the same rectangles, pictures and cached texts.
#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/Clock.h"
#include "platform/Localization.h"
#include "platform/Scheduler.h"
#include "platform/sdl/HeadlessTarget.h"
#include "platform/sdl/ImageCache.h"
#include "platform/sdl/SdlFrameRenderer.h"
#include "platform/text/FontLibrary.h"
#include "platform/text/TextRenderer.h"
#include "platform/ui/UiRuntime.h"

namespace {

constexpr int kColumns = 4;
constexpr int kRowsPerColumn = 15;
// Fifteen rows with their gaps take 15 * 40 + 14 * 4 = 656 pixels, less than the list's 720 - 48 =
// 672, so every row is fully visible and BareFrame needs no scrolling or clipping.
constexpr float kColumnWidth = 300, kRowHeight = 40, kGap = 4, kMargin = 24;
constexpr float kRadius = 14, kIcon = 32;
constexpr dv::Color kPanel{0x1F, 0x27, 0x45, 255};
constexpr dv::Color kText{0xF4, 0xF6, 0xFF, 255};
constexpr dv::Color kGold{0xF5, 0xB8, 0x3D, 255};
constexpr const char* kCoin = "Images/Crypta/coin_btc";

std::string NameOf(int row) { return "Coin " + std::to_string(row + 1); }
// Depends on the row alone: row 5 gives 85.5K, and row 59 gives 3.9K because 1003 wraps at 1000.
// Both sides thus show the same amounts in every frame.
std::string AmountOf(int row) { return std::to_string(row * 17 % 1000) + "." + std::to_string(row % 10) + "K"; }

// Rewrites its amount every frame, as screens refresh their figures.
class RowController : public dv::Controller {
public:
    explicit RowController(int row) : row_(row) {}
    // The text written equals the one already there, so this measures the lookup and the
    // assignment without asking for newly rendered text. It relies on the row having a child named
    // "Amount".
    void Update(double) override { GetNode().Find("Amount")->SetLabel(AmountOf(row_)); }

private:
    int row_;
};

// Runs when the registered scene is loaded. Sizes and offsets here are repeated as plain numbers
// in BareFrame; change both together or the two sides no longer draw the same picture.
void BuildScreen(dv::Node& root) {
    for (int c = 0; c < kColumns; ++c) {
        dv::Node& list = root.CreateChild("List" + std::to_string(c));
        list.SetRect(kMargin + static_cast<float>(c) * (kColumnWidth + 10), kMargin, kColumnWidth, 720 - 2 * kMargin);
        list.SetScrollList({kGap});
        for (int r = 0; r < kRowsPerColumn; ++r) {
            const int index = c * kRowsPerColumn + r;
            dv::Node& row = list.CreateChild("Row");
            // All rows get position 0, 0; their places come from the list, spaced by kGap.
            // BareFrame has to work out the same places itself.
            row.SetRect(0, 0, kColumnWidth, kRowHeight);
            row.SetBackground({kPanel, kRadius});
            // Added before the row's children exist, which works because the controller looks up
            // "Amount" only in Update.
            row.AddController<RowController>(index);
            dv::Node& icon = row.CreateChild("Icon");
            icon.SetRect(4, 4, kIcon, kIcon);
            icon.SetPicture(kCoin);
            dv::Node& name = row.CreateChild("Name");
            name.SetRect(44, 0, 150, kRowHeight);
            name.SetText({NameOf(index), "", {}, dv::TextStyle{22, kText, dv::HAlign::Left}, {}});
            dv::Node& amount = row.CreateChild("Amount");
            // The right edge is 196 + 96 = 292, the number from which BareFrame subtracts the text
            // width.
            amount.SetRect(196, 0, 96, kRowHeight);
            amount.SetText({AmountOf(index), "", {}, dv::TextStyle{22, kGold, dv::HAlign::Right}, {}});
        }
    }
}

// Member order matters: text is built from the target's renderer and the fonts, so it must come
// after them, and it is destroyed before them.
struct Drawing {
    dv::HeadlessTarget target{[](const std::string&) {}};
    dv::FontLibrary fonts;
    dv::TextRenderer text{target.Renderer(), fonts};
    // The target is handed the address of a member, so a Drawing has to stay where it was built.
    Drawing() { target.Frame().SetTextRenderer(&text); }
};

// DV_BENCH_SHOTS=folder keeps the last frame of each side, to see that both draw the same.
void SaveShot(const dv::HeadlessTarget& target, const std::string& side) {
    // Without the variable nothing is written. Callers come here after their loop, so saving is
    // never timed.
    if (const char* folder = std::getenv("DV_BENCH_SHOTS"))
        target.SavePng(std::string(folder) + "/bench_ui_" + side + ".png");
}

void OurFrame(benchmark::State& state) {
    Drawing drawing;
    dv::ManualClock clock{dv::DateTime{}};
    dv::Scheduler scheduler{clock};
    dv::KeyLocalization localization;
    dv::UiRuntime ui{clock, scheduler, localization};
    ui.Scenes().Register("bench", BuildScreen);
    ui.Scenes().LoadScene("bench");
    for (auto _ : state) {
        // Time moves by a sixtieth of a second before each step, whatever the real duration, so
        // every run sees the same sequence of frames.
        clock.Advance(1.0 / 60);
        ui.Step();
        // The list is held by reference and rendered before the next Draw call.
        const dv::DrawList& list = ui.Draw();
        drawing.text.BeginFrame();
        drawing.target.Render(list);
    }
    SaveShot(drawing.target, "our");
}
BENCHMARK(OurFrame)->Unit(benchmark::kMicrosecond);

// The tree's own share of OurFrame: updates, layout and emitting, no pixels.
void TreeOnly(benchmark::State& state) {
    dv::ManualClock clock{dv::DateTime{}};
    dv::Scheduler scheduler{clock};
    dv::KeyLocalization localization;
    dv::UiRuntime ui{clock, scheduler, localization};
    ui.Scenes().Register("bench", BuildScreen);
    ui.Scenes().LoadScene("bench");
    for (auto _ : state) {
        clock.Advance(1.0 / 60);
        ui.Step();
        // Reading the command count keeps the compiler from dropping the result. The difference
        // between this benchmark and OurFrame is roughly the cost of drawing.
        benchmark::DoNotOptimize(ui.Draw().commands.size());
    }
}
BENCHMARK(TreeOnly)->Unit(benchmark::kMicrosecond);

// The same pixels by hand: one corner disc, each text rendered once, every rectangle
// worked out before the loop.
struct Copy {
    SDL_Texture* texture;
    // `source` is in the texture's pixels and `target` in the screen's. Disc corners use a quarter
    // of their texture; coins and texts use all of it.
    SDL_Rect source, target;
};
struct Fill {
    SDL_Rect rect;
};

// Makes a white disc with a soft edge, tinted to the panel colour, whose four quarters serve as
// the corners of every panel. The caller destroys the texture.
SDL_Texture* Disc(SDL_Renderer* renderer, int radius) {
    const int size = 2 * radius;
    std::vector<Uint32> pixels(static_cast<std::size_t>(size) * size);
    const auto outer = static_cast<float>(radius);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Measured from the pixel's centre, hence the halves. The disc's centre lies at
            // (radius, radius), so `outer` serves as both centre and radius.
            const float d = std::hypot(static_cast<float>(x) + 0.5f - outer, static_cast<float>(y) + 0.5f - outer);
            // Coverage falls from 1 to 0 across one pixel at the edge: with radius 14, a distance
            // of 13.5 gives 1, 14 gives 0.5 and 14.5 gives 0.
            const float a = std::clamp(outer - d + 0.5f, 0.0f, 1.0f);
            // Alpha goes in the top byte, as ARGB8888 expects, over white that the colour
            // modulation can turn into any colour.
            pixels[y * size + x] = (static_cast<Uint32>(std::lround(a * 255)) << 24) | 0xFFFFFF;
        }
    SDL_Texture* disc = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, size, size);
    // Rows are packed without padding, so the pitch is the width times four bytes.
    SDL_UpdateTexture(disc, nullptr, pixels.data(), size * 4);
    // Without blending, the transparent pixels outside the curve would overwrite the background
    // and leave square corners.
    SDL_SetTextureBlendMode(disc, SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(disc, kPanel.r, kPanel.g, kPanel.b);
    return disc;
}

SDL_Texture* Rendered(SDL_Renderer* renderer, TTF_Font* font, const std::string& text, dv::Color color, int& w,
                      int& h) {
    // The colour is rendered into the glyphs, so the timed loop needs no modulation for texts.
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{color.r, color.g, color.b, color.a});
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    // The size has to be read before the surface is freed; the texture stays valid without it.
    w = surface->w;
    h = surface->h;
    SDL_FreeSurface(surface);
    return texture;
}

void BareFrame(benchmark::State& state) {
    Drawing drawing;
    SDL_Renderer* renderer = drawing.target.Renderer();
    TTF_Font* font = drawing.fonts.Get(dv::FontFace::Latin, 22, false);
    // Comes from the target's image cache, so unlike the disc and the texts it is not destroyed at
    // the end.
    SDL_Texture* coin = drawing.target.Images().Get(kCoin, static_cast<int>(kIcon), static_cast<int>(kIcon));
    const int r = static_cast<int>(kRadius);
    SDL_Texture* disc = Disc(renderer, r);
    std::vector<Copy> copies;
    std::vector<Fill> fills;
    std::vector<SDL_Texture*> texts;
    for (int c = 0; c < kColumns; ++c)
        for (int row = 0; row < kRowsPerColumn; ++row) {
            const int index = c * kRowsPerColumn + row;
            const int x = static_cast<int>(kMargin + static_cast<float>(c) * (kColumnWidth + 10));
            // Stands in for the list's layout: row 2 starts at 24 + 2 * 44 = 112.
            const int y = static_cast<int>(kMargin + static_cast<float>(row) * (kRowHeight + kGap));
            const int w = static_cast<int>(kColumnWidth), h = static_cast<int>(kRowHeight);
            // Each quarter of the disc goes to the matching corner; with a 300-pixel panel and
            // radius 14, the right-hand ones start at x + 286.
            copies.push_back({disc, {0, 0, r, r}, {x, y, r, r}});
            copies.push_back({disc, {r, 0, r, r}, {x + w - r, y, r, r}});
            copies.push_back({disc, {0, r, r, r}, {x, y + h - r, r, r}});
            copies.push_back({disc, {r, r, r, r}, {x + w - r, y + h - r, r, r}});
            // Three fills cover the panel except its corners without overlapping: a middle 272
            // wide and 40 high, and two side strips of 14 by 12.
            fills.push_back({{x + r, y, w - 2 * r, h}});
            fills.push_back({{x, y + r, r, h - 2 * r}});
            fills.push_back({{x + w - r, y + r, r, h - 2 * r}});
            // Must follow the corner copies: the coin starts 4 pixels in and overlaps the 14-pixel
            // corner squares, which would otherwise be drawn over it.
            copies.push_back({coin, {0, 0, 32, 32}, {x + 4, y + 4, 32, 32}});
            int tw = 0, th = 0;
            texts.push_back(Rendered(renderer, font, NameOf(index), kText, tw, th));
            copies.push_back({texts.back(), {0, 0, tw, th}, {x + 44, y + (h - th) / 2, tw, th}});
            texts.push_back(Rendered(renderer, font, AmountOf(index), kGold, tw, th));
            // Right-aligned by its own width: an amount 50 pixels wide starts at x + 242.
            copies.push_back({texts.back(), {0, 0, tw, th}, {x + 292 - tw, y + (h - th) / 2, tw, th}});
        }
    const SDL_Rect all{0, 0, 1280, 720};
    for (auto _ : state) {
        SDL_RenderSetClipRect(renderer, nullptr);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, 0x14, 0x1A, 0x2E, 255);
        SDL_RenderFillRect(renderer, &all);
        // Hand-written drawing would not blend an opaque fill.
        SDL_SetRenderDrawBlendMode(renderer, kPanel.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer, kPanel.r, kPanel.g, kPanel.b, kPanel.a);
        // All fills come before all copies, so that coins and texts end up on top of the panels.
        for (const Fill& fill : fills) SDL_RenderFillRect(renderer, &fill.rect);
        for (const Copy& copy : copies) SDL_RenderCopy(renderer, copy.texture, &copy.source, &copy.target);
        SDL_RenderPresent(renderer);
    }
    SaveShot(drawing.target, "bare");
    // Each text has its own texture, while the one disc is shared by 240 copies and is destroyed
    // once. Both happen before `drawing` takes the renderer down.
    for (SDL_Texture* text : texts) SDL_DestroyTexture(text);
    SDL_DestroyTexture(disc);
}
BENCHMARK(BareFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
