/*
 * Renders draw lists into an offscreen target and checks single pixels, log lines and the picture
 * cache. A test fills a DrawList with commands in canvas units, passes it to Render and reads the
 * result back with PixelAt in output pixels; at the default 1280 x 720 the two coincide. The
 * fixture points the asset lookup at the test data and collects what the target logs, so an empty
 * log is part of several expectations. Text needs a TextRenderer attached to the frame first, and
 * the last test checks the asset name lookup without a target.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>

#include "media/MediaTestSupport.h"
#include "platform/sdl/AssetPaths.h"
#include "platform/sdl/HeadlessTarget.h"
#include "platform/sdl/ImageCache.h"
#include "platform/sdl/SdlFrameRenderer.h"
#include "platform/text/FontLibrary.h"
#include "platform/text/TextRenderer.h"

namespace dv {
namespace {

// What the tests expect wherever a DrawList keeps its default clear colour and nothing is drawn
// over it.
constexpr Color kClear{0x14, 0x1A, 0x2E, 255};
constexpr Color kPanel{0x2C, 0x37, 0x63, 255};
constexpr Color kBorder{0x3A, 0x47, 0x80, 255};
constexpr Color kRed{238, 56, 36, 255};

// Asks for a clear lead of green over red and blue instead of one exact shade, so smoothing or
// scaling of the picture does not matter.
bool IsGreen(Color c) { return c.g > c.r + 60 && c.g > c.b + 60; }

// One of each command: a bordered panel, a picture, a half-filled bar and a clipped rect.
DrawList SampleFrame() {
    DrawList list;
    list.commands.push_back(DrawRect{{100, 100, 200, 120}, kPanel, 20, kBorder, 4});
    // The last value is the share of the picture shown from the left: 1 shows it whole, 0.5 makes
    // it a half-filled bar.
    list.commands.push_back(DrawImage{"media/badge", {400, 100, 128, 128}, Color{}, 1});
    list.commands.push_back(DrawImage{"media/badge", {600, 100, 128, 128}, Color{}, 0.5f});
    list.commands.push_back(DrawImage{"media/badge", {400, 300, 128, 128}, Color{255, 255, 255, 0}, 1});
    list.commands.push_back(PushClip{{800, 100, 100, 100}});
    // Reaches past the clip on all four sides: x 750 to 1050 and y 50 to 350 shrink to 800 to 900
    // and 100 to 200.
    list.commands.push_back(DrawRect{{750, 50, 300, 300}, kRed});
    list.commands.push_back(PopClip{});
    return list;
}

class HeadlessRender : public testing::Test {
protected:
    // Set before a test body runs, so a target created there already finds the test pictures.
    test::AssetsDirOverride assets_{DV_TEST_DATA_DIR};
    // The sink keeps a pointer to this object. As a fixture member it outlives the targets, which
    // are locals of the test bodies.
    test::LogLines log_;
};

TEST_F(HeadlessRender, DrawsRoundedPanelsPicturesBarsAndClips) {
    HeadlessTarget target(log_.Sink());
    target.Render(SampleFrame());
    ASSERT_EQ(target.Width(), 1280);
    ASSERT_EQ(target.Height(), 720);

    EXPECT_EQ(target.PixelAt(50, 50), kClear);
    EXPECT_EQ(target.PixelAt(200, 160), kPanel);
    // The panel covers x 100 to 300 and y 100 to 220 with a border 4 wide, so x 101 lies in the
    // left strip and y 218 in the bottom one.
    EXPECT_EQ(target.PixelAt(101, 160), kBorder);
    EXPECT_EQ(target.PixelAt(200, 218), kBorder);
    EXPECT_EQ(target.PixelAt(100, 100), kClear) << "the corner is rounded off";
    EXPECT_EQ(target.PixelAt(299, 219), kClear);

    EXPECT_TRUE(IsGreen(target.PixelAt(440, 180)));
    // The bar spans x 600 to 728 and is cut at 664, so 640 is on the shown side and 688 on the
    // hidden one.
    EXPECT_TRUE(IsGreen(target.PixelAt(640, 180))) << "left half of the bar is shown";
    EXPECT_EQ(target.PixelAt(688, 180), kClear) << "right half of the bar is not";
    EXPECT_EQ(target.PixelAt(440, 380), kClear) << "a fully transparent picture draws nothing";

    EXPECT_EQ(target.PixelAt(850, 150), kRed);
    // This point and the next lie inside the red rectangle, so it is the clip alone that keeps
    // them clear.
    EXPECT_EQ(target.PixelAt(760, 150), kClear) << "outside the clip";
    EXPECT_EQ(target.PixelAt(850, 250), kClear) << "below the clip";
    EXPECT_TRUE(log_.lines.empty());
    EXPECT_TRUE(target.SavePng("/tmp/digvault-media-sample.png"));
}

TEST_F(HeadlessRender, WiderOutputGetsDarkerBarsAndNothingSpillsOntoThem) {
    // At 720 high the scale stays 1, which leaves (1600 - 1280) / 2 = 160 pixels of bar on each
    // side.
    HeadlessTarget target(log_.Sink(), 1600, 720);
    DrawList list;
    // Unclipped it would reach from output x 60 to 1540 and so cover both bar samples, at 100 and
    // 1500.
    list.commands.push_back(DrawRect{{-100, 0, 1480, 720}, kRed});  // wider than the canvas
    list.commands.push_back(DrawRect{{0, 0, 10, 10}, kPanel});
    target.Render(list);
    // The cast drops the fraction: green 26 * 0.6 = 15.6 becomes 15. The comparison is exact, so
    // rounding here would fail the test.
    const Color bar{static_cast<std::uint8_t>(kClear.r * 0.6f), static_cast<std::uint8_t>(kClear.g * 0.6f),
                    static_cast<std::uint8_t>(kClear.b * 0.6f), 255};
    EXPECT_EQ(target.PixelAt(100, 360), bar);
    EXPECT_EQ(target.PixelAt(1500, 360), bar);
    EXPECT_EQ(target.PixelAt(165, 5), kPanel) << "the canvas origin sits after the left bar";
    EXPECT_EQ(target.PixelAt(800, 360), kRed);
    // The last canvas column: 160 + 1279 = 1439.
    EXPECT_EQ(target.PixelAt(1439, 360), kRed);
}

TEST_F(HeadlessRender, TranslucentPanelBlendsOnceEverywhere) {
    HeadlessTarget target(log_.Sink());
    DrawList list;
    // Over black, white at alpha 128 gives about 128 when blended once and about 192 when blended
    // twice, far outside the tolerance of 2.
    list.clear = Color{0, 0, 0, 255};
    list.commands.push_back(
        DrawRect{{100, 100, 200, 100}, Color{255, 255, 255, 128}, 14, Color{255, 255, 255, 128}, 3});
    target.Render(list);
    // Corner strip, middle, side strip and border must not be drawn twice over each other.
    const Color samples[] = {target.PixelAt(200, 150), target.PixelAt(105, 150), target.PixelAt(120, 110),
                             target.PixelAt(200, 101), target.PixelAt(101, 150)};
    for (const Color& c : samples) {
        EXPECT_NEAR(c.r, 128, 2);
    }
}

// An opaque picture is copied without blending, yet shown faded it still lets through what
// is under it; a picture with see-through parts always blends.
TEST_F(HeadlessRender, OpaquePictureCoversButFadedStillBlends) {
    HeadlessTarget target(log_.Sink());
    DrawList list;
    // Lies under all three pictures, so red in a sample means that the picture let it through.
    list.commands.push_back(DrawRect{{0, 0, 640, 200}, kRed});
    list.commands.push_back(DrawImage{"media/backdrop", {100, 50, 64, 64}, Color{}, 1});
    list.commands.push_back(DrawImage{"media/backdrop", {300, 50, 64, 64}, Color{255, 255, 255, 128}, 1});
    list.commands.push_back(DrawImage{"media/badge", {500, 50, 128, 128}, Color{}, 1});
    target.Render(list);
    // The backdrop has the panel colour near its top and the border colour further down; 10 and 50
    // pixels into it are sampled.
    EXPECT_EQ(target.PixelAt(132, 60), kPanel);
    EXPECT_EQ(target.PixelAt(132, 100), kBorder);
    const Color faded = target.PixelAt(332, 60);
    // Alpha 128 is about half, so the result is the mean of both colours: for red (238 + 44) / 2 =
    // 141.
    EXPECT_NEAR(faded.r, (kRed.r + kPanel.r) / 2, 2);
    EXPECT_NEAR(faded.b, (kRed.b + kPanel.b) / 2, 2);
    EXPECT_EQ(target.PixelAt(501, 51), kRed) << "the badge's see-through corner";

    ImageCache& images = target.Images();
    // The cache is asked for the same sizes the pictures were drawn at above.
    EXPECT_TRUE(images.IsOpaque(images.Get("media/backdrop", 64, 64)));
    EXPECT_FALSE(images.IsOpaque(images.Get("media/badge", 128, 128)));
    EXPECT_TRUE(log_.lines.empty());
}

// A frame that starts with an opaque background is not cleared first; whatever its first
// rectangle, nothing of the frame before may show through.
TEST_F(HeadlessRender, NothingOfTheLastFrameShowsThroughTheNext) {
    const Color seeThrough{255, 255, 255, 128};
    const DrawRect firsts[] = {
        {{0, 0, 1280, 720}, kPanel},                        // covers: no clear needed
        {{-10, -10, 1300, 740}, kPanel, 0, kBorder, 4},     // covers with an opaque border
        {{0, 0, 1280, 720}, kPanel, 0, seeThrough, 4},      // its border blends over the clear
        {{0, 0, 1280, 720}, kPanel, 30},                    // rounded corners show the clear
        {{0, 0, 1280, 700}, kPanel},                        // leaves a strip
        {{0, 0, 1280, 720}, Color{0x2C, 0x37, 0x63, 200}},  // see-through
    };
    DrawList dirty;
    // White clear and red rectangle both differ from the colours of the next frame, so leftovers
    // of either show up as differing pixels.
    dirty.clear = Color{255, 255, 255, 255};
    dirty.commands.push_back(DrawRect{{0, 0, 1280, 720}, kRed});
    for (const DrawRect& first : firsts) {
        DrawList next;
        next.commands.push_back(first);
        next.commands.push_back(DrawImage{"media/badge", {400, 100, 128, 128}, Color{}, 1});
        // Both targets end on the same frame, but fresh has drawn nothing before it; its pixels
        // are the reference for reused.
        HeadlessTarget reused(log_.Sink()), fresh(log_.Sink());
        reused.Render(dirty);
        reused.Render(next);
        fresh.Render(next);
        int differing = 0;
        // A step of 3 keeps the pixel reads down and still hits the 4 pixel border and the 20
        // pixel strip left at the bottom.
        for (int y = 0; y < 720; y += 3)
            for (int x = 0; x < 1280; x += 3) differing += reused.PixelAt(x, y) != fresh.PixelAt(x, y);
        EXPECT_EQ(differing, 0) << first.rect.w << "x" << first.rect.h << " radius " << first.radius;
    }
}

TEST_F(HeadlessRender, TextIsDrawnByTheTextLayerOnceOneIsAttached) {
    HeadlessTarget target(log_.Sink());
    DrawList list = SampleFrame();
    TextStyle style;
    style.size = 36;
    style.color = Color{0xF4, 0xF6, 0xFF, 255};
    // The text box is the area that bright() counts: x 100 to 500, y 400 to 480.
    list.commands.push_back(DrawText{"DigVault 1.5K $", {100, 400, 400, 80}, style, "en"});
    // The text colour has red 244 and the clear colour 20, so a limit of 200 picks out
    // well-covered text pixels. The sample picture that reaches into this area is fully
    // transparent and adds none.
    auto bright = [&] {
        int count = 0;
        for (int y = 400; y < 480; ++y) {
            for (int x = 100; x < 500; ++x) {
                count += target.PixelAt(x, y).r > 200 ? 1 : 0;
            }
        }
        return count;
    };
    target.Render(list);
    EXPECT_EQ(bright(), 0) << "no text layer yet: text is skipped";

    // Declared after the target and before the text renderer, so the text layer goes first, then
    // the fonts, and the SDL renderer it draws with goes last.
    FontLibrary fonts;
    TextRenderer text(target.Renderer(), fonts);
    // The frame is handed a plain pointer, so the text renderer has to stay alive through the
    // Render below.
    target.Frame().SetTextRenderer(&text);
    target.Render(list);
    // A loose lower bound, since the exact count depends on the font's shapes and smoothing.
    EXPECT_GT(bright(), 200);
    target.SavePng("/tmp/digvault-media-text.png");
}

TEST_F(HeadlessRender, APictureGrowingEveryFrameKeepsAFewTextures) {
    HeadlessTarget target(log_.Sink());
    // 97 sizes, one per frame. Whole numbers this small are exact in a float, so the loop does end
    // on 160.
    for (float size = 64; size <= 160; size += 1) {
        DrawList list;
        list.commands.push_back(DrawImage{"media/badge", {100, 100, size, size}, Color{}, 1});
        target.Render(list);
    }
    // A texture kept for each size would give 97 here; old sizes have to be dropped along the way.
    EXPECT_LE(target.Images().TextureCount(), 6u);
    // At the last size one badge unit is 160 / 64 = 2.5 pixels, so (20, 40) lands at (50, 100).
    EXPECT_TRUE(IsGreen(target.PixelAt(100 + 50, 100 + 100)));  // (20, 40) of the 64-unit badge
    EXPECT_EQ(target.PixelAt(100 + 159, 100 + 2), kClear) << "drawn at its last size, corner outside the disc";
}

TEST_F(HeadlessRender, RunawaySizesDrawNothingHarmfulAndThePictureSurvives) {
    HeadlessTarget target(log_.Sink());
    // Comparisons with NaN are false, so a plain range check can let it pass; the huge values
    // cover numbers far beyond what fits an int.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float huge = 1e12f;
    DrawList bad;
    bad.commands.push_back(DrawImage{"media/badge", {nan, 0, 100, 100}, Color{}, 1});
    bad.commands.push_back(DrawImage{"media/badge", {-huge, -huge, 2 * huge, 2 * huge}, Color{}, 1});
    bad.commands.push_back(DrawRect{{0, 0, huge, nan}, kRed, huge, kBorder, huge});
    bad.commands.push_back(PushClip{{nan, nan, nan, nan}});
    bad.commands.push_back(PopClip{});
    // No pixel of this frame is checked. What counts is that the call returns, logs nothing and
    // leaves the badge and the clip usable for the next frame.
    target.Render(bad);
    DrawList good;
    good.commands.push_back(DrawImage{"media/badge", {400, 100, 128, 128}, Color{}, 1});
    target.Render(good);
    EXPECT_TRUE(IsGreen(target.PixelAt(440, 180)));
    EXPECT_TRUE(log_.lines.empty());
}

TEST_F(HeadlessRender, APictureManyCanvasesLargeShowsThePartOfItOverTheCanvas) {
    HeadlessTarget target(log_.Sink());
    // 10000 px across: the badge's green below its tick, at (32, 50) of 64, lands mid-canvas.
    const float side = 10000, perUnit = side / 64;
    DrawList list;
    // One badge unit is 156.25 pixels here, so the canvas shows about 8 by 5 units around (32,
    // 50). That is all green, hence the samples at the centre and near two opposite corners.
    list.commands.push_back(DrawImage{"media/badge", {640 - 32 * perUnit, 360 - 50 * perUnit, side, side}, Color{}, 1});
    target.Render(list);
    for (const auto& [x, y] : {std::pair{640, 360}, std::pair{2, 2}, std::pair{1277, 717}}) {
        SCOPED_TRACE(testing::Message() << x << "," << y);
        EXPECT_TRUE(IsGreen(target.PixelAt(x, y)));
    }
}

TEST_F(HeadlessRender, MissingPictureWarnsOnceAndDrawsNothing) {
    HeadlessTarget target(log_.Sink());
    DrawList list;
    list.commands.push_back(DrawImage{"Images/Nowhere/nothing", {0, 0, 1280, 720}, Color{}, 1});
    target.Render(list);
    // The second frame asks for the same missing name again and must not add a second warning.
    target.Render(list);
    ASSERT_EQ(log_.lines.size(), 1u);
    EXPECT_NE(log_.lines[0].find("Images/Nowhere/nothing"), std::string::npos);
    EXPECT_EQ(target.PixelAt(640, 360), kClear);
}

TEST_F(HeadlessRender, UnreadablePictureIsReportedAtMostOnceAndDrawsNothing) {
    const auto dir = std::filesystem::temp_directory_path() / "digvault-media-bad";
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "broken.svg") << "this is not a picture";
    // Creating the stream is enough: it leaves a file of zero bytes, a different failure from the
    // text posing as an SVG.
    std::ofstream empty(dir / "empty.png");
    // Replaces the fixture's folder for the rest of this test. It goes out of scope before the
    // fixture's override, so the old values come back in the right order.
    test::AssetsDirOverride here(dir);
    HeadlessTarget target(log_.Sink());
    DrawList list;
    list.commands.push_back(DrawImage{"broken", {0, 0, 640, 720}, Color{}, 1});
    list.commands.push_back(DrawImage{"empty.png", {640, 0, 640, 720}, Color{}, 1});
    target.Render(list);
    target.Render(list);
    // At most one line per broken picture, although each was asked for in two frames.
    EXPECT_LE(log_.lines.size(), 2u);
    EXPECT_EQ(target.PixelAt(320, 360), kClear);
    EXPECT_EQ(target.PixelAt(960, 360), kClear);
}

TEST_F(HeadlessRender, ScreenshotReadsBackAsAPngPicture) {
    const auto dir = std::filesystem::temp_directory_path() / "digvault-media-shot";
    std::filesystem::create_directories(dir);
    {
        // The inner scope ends this target before the asset folder changes, so the picture is
        // loaded by a separate target with its own cache.
        HeadlessTarget target(log_.Sink());
        target.Render(SampleFrame());
        ASSERT_TRUE(target.SavePng((dir / "shot.png").string()));
    }
    test::AssetsDirOverride here(dir);
    HeadlessTarget again(log_.Sink());
    DrawList list;
    // Drawn at the size it was saved in, so the pixels map one to one and the sample points of the
    // first frame hold again.
    list.commands.push_back(DrawImage{"shot.png", {0, 0, 1280, 720}, Color{}, 1});
    again.Render(list);
    EXPECT_EQ(again.PixelAt(200, 160), kPanel);
    EXPECT_EQ(again.PixelAt(850, 150), kRed);
}

TEST_F(HeadlessRender, WritingAScreenshotWhereItCannotGoIsReported) {
    HeadlessTarget target(log_.Sink());
    target.Render(SampleFrame());
    EXPECT_FALSE(target.SavePng("/nonexistent-folder/shot.png"));
    // Failure is told twice over: by the return value and by exactly one log line.
    EXPECT_EQ(log_.lines.size(), 1u);
}

TEST(AssetPaths, ResolvesNamesInsideTheAssetsFolderOnly) {
    test::AssetsDirOverride assets(DV_TEST_DATA_DIR);
    // A name without an extension gets .svg; one that has it, as checked below, is found as it is.
    EXPECT_EQ(ImageFileFor("media/badge"), std::filesystem::path(DV_TEST_DATA_DIR) / "media/badge.svg");
    EXPECT_TRUE(AssetExists("media/badge"));
    EXPECT_TRUE(AssetExists("media/badge.svg"));
    EXPECT_FALSE(AssetExists("media/nothing"));
    EXPECT_FALSE(AssetExists(""));
    // A name that climbs out of the folder and, below, an absolute path both count as absent.
    EXPECT_FALSE(AssetExists("../data/media/badge"));
    EXPECT_FALSE(AssetExists("/etc/hostname"));
    EXPECT_FALSE(AssetExists("media"));  // a folder is no picture
}

}  // namespace
}  // namespace dv
