/*
 * Draws real text onto a canvas and judges the result by its pixels. Each test builds a
 * FontLibrary, a TextCanvas and a TextRenderer on that canvas, passes DrawText values to Draw, and
 * then counts or compares pixels in and around the text's rect. The tests about reuse read the
 * renderer's count of cached runs, with BeginFrame marking where one frame ends and the next
 * starts. The two tests that go through scripts and languages also save their canvas as a PNG in
 * the temporary directory.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "core/GameParams.h"
#include "platform/JsonLocalization.h"
#include "platform/text/FontLibrary.h"
#include "platform/text/TextCanvas.h"
#include "platform/text/TextRenderer.h"

namespace dv {
namespace {

// Both clears the canvas and tells CountInk what is not ink, so the two uses must share one value:
// with differing colours the empty canvas would itself count as ink.
const Color kBackground{0x14, 0x1A, 0x2E, 255};

struct Sample {
    const char* language;
    const char* text;
};

// One line per script family; the PNG is there to be looked at.
const Sample kSamples[] = {
    {"en", "Start mining: 1,250 coins"}, {"vi", "Tiếng Việt: Bắt đầu đào"},
    {"el", "Ελληνικά: Έναρξη"},          {"kk", "Қазақ: Бастау"},
    {"ar", "المستوى 12 من BTC"},         {"hi", "स्तर 5: क्रिप्टो खनन शुरू करें"},
    {"ja", "マイニング開始 Level 3"},    {"ko", "채굴 시작 5개"},
    {"cn", "开始挖矿 100 个币"},
};

TEST(TextRender, EveryScriptDrawsInkIntoItsRect) {
    FontLibrary fonts;
    // One row of 60 for each sample: nine samples make a canvas 540 high.
    TextCanvas canvas(640, 60 * static_cast<int>(std::size(kSamples)));
    canvas.Clear(kBackground);
    // Locals are destroyed in reverse order, so the renderer goes before the canvas and the fonts
    // it was built from. Keep the three declared in this order.
    TextRenderer renderer(canvas.Renderer(), fonts);
    float y = 0;
    for (const Sample& sample : kSamples) {
        DrawText text{sample.text, RectF{10, y, 620, 60}, TextStyle{}, sample.language};
        text.style.size = 32;
        text.style.color = Color{0xF4, 0xF6, 0xFF, 255};
        renderer.Draw(text, 1, 0, 0);
        // EXPECT lets the loop go on after a failing script, so the other rows are still drawn and
        // the PNG is still saved for a look.
        EXPECT_GT(canvas.CountInk(text.rect, kBackground), 200) << sample.language;
        y += 60;
    }
    const auto path = std::filesystem::temp_directory_path() / "digvault-text-scripts.png";
    EXPECT_TRUE(canvas.SavePng(path.string()));
}

TEST(TextRender, EveryLanguageDrawsItsStartScreenTexts) {
    FontLibrary fonts;
    JsonLocalization texts;
    constexpr float kRow = 40;
    TextCanvas canvas(1280, static_cast<int>(kRow * GameParams::languages.size()));
    canvas.Clear(kBackground);
    TextRenderer renderer(canvas.Renderer(), fonts);
    float y = 0;
    for (const Language& language : GameParams::languages) {
        texts.SetLanguage(std::string(language.code));
        // The language is set twice because the two objects do not share it: the first call picks
        // the words, this one tells the renderer, since the texts below carry an empty language of
        // their own.
        renderer.SetLanguage(std::string(language.code));
        float x = 0;
        for (const char* key : {"LANGUAGE_TITLE", "START_GAME", "LANGUAGE_DONE", "LOADING"}) {
            // The title gets the wide first column and the other three keys 260 each: 500 + 3 *
            // 260 = 1280, the full canvas. The rect is 8 narrower than its column, which keeps
            // neighbouring texts apart.
            const float width = x == 0 ? 500 : 260;
            DrawText text{texts.Translate(key), RectF{x, y, width - 8, kRow}, TextStyle{}, ""};
            renderer.Draw(text, 1, 0, 0);
            EXPECT_GT(canvas.CountInk(text.rect, kBackground), 50) << language.code << " " << key;
            x += width;
        }
        y += kRow;
    }
    const auto path = std::filesystem::temp_directory_path() / "digvault-text-languages.png";
    EXPECT_TRUE(canvas.SavePng(path.string()));
}

TEST(TextRender, ColourComesFromTheTextureAndUnchangedTextsAreNotRenderedAgain) {
    FontLibrary fonts;
    TextCanvas canvas(400, 100);
    TextRenderer renderer(canvas.Renderer(), fonts);
    DrawText text{"Gold 1,250 $", RectF{0, 0, 400, 100}, TextStyle{}, ""};
    text.style.size = 48;
    // More colours than a run keeps textures for, each shown twice: a colour that was
    // given back and asked for again still draws in that colour.
    const Color colours[] = {{0xF5, 0xB8, 0x3D, 255}, {0x4F, 0xD1, 0xE8, 255}, {0xE8, 0x4F, 0x5A, 255},
                             {0x5A, 0xE8, 0x4F, 255}, {0x9B, 0x59, 0xB6, 255}, {0xFF, 0xFF, 0xFF, 255}};
    for (int pass = 0; pass < 2; ++pass) {
        for (Color color : colours) {
            canvas.Clear(kBackground);
            text.style.color = color;
            renderer.Draw(text, 1, 0, 0);
            // Counts only pixels equal to the colour in every channel. Smoothed glyph edges are
            // mixed with the background and do not match, so the size of 48 matters: it gives
            // strokes thick enough for over 100 solid pixels.
            int exact = 0;
            for (int y = 0; y < 100; ++y)
                for (int x = 0; x < 400; ++x) exact += canvas.PixelAt(x, y) == color;
            EXPECT_GT(exact, 100) << "solid glyph pixels take the text's colour, pass " << pass;
        }
    }
    const std::size_t runs = renderer.CachedRunCount();
    // Twelve draws in six colours leave a single cached run, so colour must not be part of what
    // tells runs apart.
    EXPECT_EQ(runs, 1u);
    text.rect.x = 50;  // moving a text reuses its rendering too
    renderer.Draw(text, 1, 0, 0);
    EXPECT_EQ(renderer.CachedRunCount(), runs);
}

// A translucent text blends once, whether it is drawn the first time (a fade's frame) or
// again and again at the same opacity.
TEST(TextRender, TranslucentTextBlendsItsColourOnceFrameAfterFrame) {
    FontLibrary fonts;
    TextCanvas canvas(400, 100);
    TextRenderer renderer(canvas.Renderer(), fonts);
    DrawText text{"Gold 1,250 $", RectF{0, 0, 400, 100}, TextStyle{}, ""};
    text.style.size = 48;
    text.style.color = Color{0xF5, 0xB8, 0x3D, 128};
    // Expected result of one blend, in whole numbers. Red: 20 + (245 - 20) * 128 / 255 = 20 + 112
    // = 132; green comes to 105 and blue to 53.
    const auto half = [](int over, int under) { return under + (over - under) * 128 / 255; };
    const Color blended{static_cast<std::uint8_t>(half(0xF5, kBackground.r)),
                        static_cast<std::uint8_t>(half(0xB8, kBackground.g)),
                        static_cast<std::uint8_t>(half(0x3D, kBackground.b)), 255};
    // A tolerance of 2 allows for different rounding in the blend, yet still catches a second one:
    // blending red again over 132 gives 188, and applying the opacity twice gives about 76.
    const auto near = [](Color a, Color b) {
        return std::abs(a.r - b.r) <= 2 && std::abs(a.g - b.g) <= 2 && std::abs(a.b - b.b) <= 2;
    };
    for (int frame = 0; frame < 3; ++frame) {
        renderer.BeginFrame();
        // Needed in each frame: without it the translucent text would blend over its own previous
        // picture and grow more solid from frame to frame.
        canvas.Clear(kBackground);
        renderer.Draw(text, 1, 0, 0);
        int solid = 0;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 400; ++x) solid += near(canvas.PixelAt(x, y), blended);
        EXPECT_GT(solid, 100) << "frame " << frame;
    }
}

TEST(TextRender, TextsNotDrawnForAWhileGiveTheirTexturesBack) {
    FontLibrary fonts;
    TextCanvas canvas(400, 100);
    TextRenderer renderer(canvas.Renderer(), fonts);
    DrawText kept{"Kept", RectF{0, 0, 200, 50}, TextStyle{}, ""};
    DrawText dropped{"Dropped", RectF{200, 0, 200, 50}, TextStyle{}, ""};
    // Drawn once, before the first BeginFrame, and never again, so its run goes unused for all
    // 2000 frames while the other text is drawn in each of them. One run left at the end means the
    // idle one was dropped and the busy one kept.
    renderer.Draw(dropped, 1, 0, 0);
    for (int frame = 0; frame < 2000; ++frame) {
        renderer.BeginFrame();
        renderer.Draw(kept, 1, 0, 0);
    }
    EXPECT_EQ(renderer.CachedRunCount(), 1u);
}

TEST(TextRender, ScaleDrawsSharperNotBlurredAndMeasureIsInCanvasUnits) {
    FontLibrary fonts;
    TextCanvas canvas(800, 200);
    canvas.Clear(kBackground);
    TextRenderer renderer(canvas.Renderer(), fonts);
    DrawText text{"Start", RectF{0, 0, 200, 50}, TextStyle{}, ""};
    // Left alignment puts the first glyph at the rect's left edge, so the drawn text should span
    // from the offset to the offset plus twice the measured width.
    text.style.hAlign = HAlign::Left;
    const SizeF size = renderer.Measure(text);
    EXPECT_GT(size.w, 30);
    EXPECT_LT(size.w, 200);
    // Scale 2 with an offset of 100 to the right. The size measured above is unscaled, so the
    // checks below double it themselves.
    renderer.Draw(text, 2, 100, 0);
    // At twice the scale the text lands at the offset and twice as wide.
    EXPECT_EQ(canvas.CountInk(RectF{0, 0, 100, 100}, kBackground), 0);
    // Looks for ink in the last 12 pixels before the expected end and for none from 4 pixels past
    // it. With a measured width of 70 the end is at 240, so ink must lie in 228 to 240 and nothing
    // in 244 to 344.
    EXPECT_GT(canvas.CountInk(RectF{100 + size.w * 2 - 12, 0, 12, 100}, kBackground), 0);
    EXPECT_EQ(canvas.CountInk(RectF{100 + size.w * 2 + 4, 0, 100, 100}, kBackground), 0);
}

TEST(TextRender, TextThatCannotShrinkFurtherIsCutAtItsRect) {
    FontLibrary fonts;
    TextCanvas canvas(400, 100);
    canvas.Clear(kBackground);
    TextRenderer renderer(canvas.Renderer(), fonts);
    // The rect covers 100 to 140 across and 30 to 50 down, far too narrow for this label at any
    // readable size.
    DrawText text{"An extremely long label that cannot possibly fit in here", RectF{100, 30, 40, 20}, TextStyle{}, ""};
    renderer.Draw(text, 1, 0, 0);
    EXPECT_GT(canvas.CountInk(text.rect, kBackground), 0);
    // The strips left and right of the rect are checked over the full canvas height, so a glyph
    // that crosses either side by even one pixel fails the test.
    EXPECT_EQ(canvas.CountInk(RectF{0, 0, 100, 100}, kBackground), 0);
    EXPECT_EQ(canvas.CountInk(RectF{140, 0, 260, 100}, kBackground), 0);
}

}  // namespace
}  // namespace dv
