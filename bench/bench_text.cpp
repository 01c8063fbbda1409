// 120 cached labels drawn through the text layer against bare SDL_RenderCopy of the
// same rendered runs, with the software renderer at 1280x720.
#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/text/FontLibrary.h"
#include "platform/text/TextCanvas.h"
#include "platform/text/TextRenderer.h"

namespace {

// 4 columns of 30 rows make the 120 labels. The last column starts at 24 + 3 * 310 = 954 and ends
// at 1254, and the last row ends at 24 + 30 * 22 = 684, so all of them fit in 1280x720.
constexpr int kColumns = 4, kRows = 30;
constexpr float kWidth = 300, kHeight = 22;
constexpr dv::Color kText{0xF4, 0xF6, 0xFF, 255};

// Each label has its own number, so no two share a rendered run: column 2, row 5 gives "Coin 66"
// at x 644, y 134. Both benchmarks take their labels from here, which keeps their texts and places
// equal.
std::vector<dv::DrawText> Labels() {
    std::vector<dv::DrawText> labels;
    for (int c = 0; c < kColumns; ++c) {
        for (int r = 0; r < kRows; ++r) {
            dv::DrawText text{"Coin " + std::to_string(c * kRows + r + 1) + ": 12.5K $",
                              dv::RectF{24 + static_cast<float>(c) * (kWidth + 10),
                                        24 + static_cast<float>(r) * kHeight, kWidth, kHeight},
                              dv::TextStyle{}, ""};
            text.style.size = 18;
            text.style.hAlign = dv::HAlign::Left;
            text.style.color = kText;
            labels.push_back(text);
        }
    }
    return labels;
}

void OurText(benchmark::State& state) {
    dv::FontLibrary fonts;
    dv::TextCanvas canvas(1280, 720);
    dv::TextRenderer renderer(canvas.Renderer(), fonts);
    const auto labels = Labels();
    for (auto _ : state) {
        renderer.BeginFrame();
        for (const auto& label : labels) renderer.Draw(label, 1, 0, 0);
    }
}
BENCHMARK(OurText)->Unit(benchmark::kMicrosecond);

struct Bare {
    SDL_Texture* texture;
    SDL_Rect dst;
};

void BareCopy(benchmark::State& state) {
    dv::FontLibrary fonts;
    dv::TextCanvas canvas(1280, 720);
    dv::TextRenderer renderer(canvas.Renderer(), fonts);
    std::vector<Bare> bare;
    for (const auto& label : Labels()) {
        // The size the text layer settles on for the same label, so both draw the same pixels.
        TTF_Font* font = fonts.Get(dv::FontFace::Latin, 18, false);
        // Rendered in white because the colour modulation in the loop multiplies into it: white
        // times kText gives kText exactly.
        SDL_Surface* surface = TTF_RenderUTF8_Blended(font, label.text.c_str(), SDL_Color{255, 255, 255, 255});
        SDL_Texture* texture = SDL_CreateTextureFromSurface(canvas.Renderer(), surface);
        // The measured height centres the run in its 22-pixel row: a run 18 high starts 2 pixels
        // below the top of the label.
        const dv::SizeF size = renderer.Measure(label);
        bare.push_back(
            {texture, SDL_Rect{static_cast<int>(label.rect.x), static_cast<int>(label.rect.y + (kHeight - size.h) / 2),
                               surface->w, surface->h}});
        SDL_FreeSurface(surface);
    }
    for (auto _ : state) {
        for (const Bare& b : bare) {
            // Modulation is set before every copy, so its cost is part of the measured time.
            SDL_SetTextureColorMod(b.texture, kText.r, kText.g, kText.b);
            SDL_SetTextureAlphaMod(b.texture, kText.a);
            SDL_RenderCopy(canvas.Renderer(), b.texture, nullptr, &b.dst);
        }
    }
    // The textures belong to the canvas's renderer, so they go before the canvas does.
    for (const Bare& b : bare) SDL_DestroyTexture(b.texture);
}
BENCHMARK(BareCopy)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
