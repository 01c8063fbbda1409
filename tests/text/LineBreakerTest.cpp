/*
 * Tests line breaking and text layout in two layers. BreakMonospaced gives LineBreaker::Break a
 * made-up width for each code point, so its rules can be checked by counting. The LayoutAtWidth
 * tests then build real text with TextLayout, where widths depend on the fonts, so they mostly
 * compare edges and limits with a small tolerance. Several of them change one LayoutRequest
 * between builds, and fields set earlier stay in force, so the order of their statements matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/text/FontLibrary.h"
#include "platform/text/LineBreaker.h"
#include "platform/text/TextLayout.h"
#include "platform/text/Utf8.h"

namespace dv {
namespace {

// Every code point 10 px wide: the breaking rules without any font.
std::vector<std::string> BreakMonospaced(const char* text, float width) {
    // The spans count code points, so the text is decoded first; counted in bytes, each Japanese
    // character would be three units wide.
    const std::u32string codePoints = DecodeUtf8(text);
    std::vector<std::string> lines;
    // The end is exclusive, as in the spans, so start 4 and end 9 measure 50 px.
    const auto widthOf = [](std::size_t start, std::size_t end) { return 10.0f * static_cast<float>(end - start); };
    for (const LineSpan& span : LineBreaker::Break(codePoints, width, widthOf))
        lines.push_back(EncodeUtf8(codePoints.substr(span.start, span.end - span.start)));
    return lines;
}

// Widths are in pixels at 10 for each code point, so 100 holds ten of them. Spaces at a break
// belong to neither line.
struct BreakCase {
    const char* text;
    float width;
    std::vector<std::string> lines;
};

TEST(LineBreaker, BreaksAtSpacesAndBetweenCjkCharacters) {
    // "the quick" takes 90 of 100 px and " brown" would make it 150, so the line ends there. A
    // line may fill its width exactly: "$ 12.5K" is 70 in 70. In the first Japanese case five
    // characters fit, but the sixth is 。, so お moves down with it. U+200B is counted as 10 px here
    // and stays in the text, which makes the first part of the path exactly 150.
    const std::vector<BreakCase> cases = {
        {"the quick brown fox", 100, {"the quick", "brown fox"}},
        {"  spaces   between  ", 100, {"spaces", "between"}},
        // A word wider than the line gets a line of its own rather than being split.
        {"a cryptocurrency b", 50, {"a", "cryptocurrency", "b"}},
        // Numbers never wrap, with or without their currency.
        {"pay 1 000 000 now", 60, {"pay", "1 000 000", "now"}},
        {"worth $ 12.5K", 70, {"worth", "$ 12.5K"}},
        {"sold 12.5K $", 60, {"sold", "12.5K $"}},
        {"Bravo !", 50, {"Bravo !"}},
        // Japanese breaks anywhere, but never before 。 or after 「.
        {"あいうえお。かきくけこ", 50, {"あいうえ", "お。かきく", "けこ"}},
        {"あいう「えお」", 40, {"あいう", "「えお」"}},
        // A path wraps only where it is marked to.
        {"/home/\u200Bplayer/\u200Bcrash.txt", 150, {"/home/\u200Bplayer/\u200B", "crash.txt"}},
        {"", 100, {}},
    };
    for (const BreakCase& c : cases) EXPECT_EQ(BreakMonospaced(c.text, c.width), c.lines) << c.text;
}

// Real fonts: every line fits, no text is lost, right-to-left lines read from the right.
class LayoutAtWidth : public ::testing::Test {
protected:
    // Shrinking is off, so a long text has to wrap at 24 px and cannot pass by getting smaller.
    TextBlock Wrap(const char* language, const char* text, float width) {
        LayoutRequest request;
        request.text = text;
        request.language = language;
        request.pixelSize = 24;
        request.width = width;
        request.wrap = true;
        request.shrinkToFit = false;
        request.hAlign = HAlign::Right;
        return layout.Build(request);
    }
    static std::string Joined(const TextBlock& block) {
        std::string all;
        for (const PlacedRun& run : block.runs) all += run.text;
        return all;
    }

    // Spaces are dropped because those at line breaks are not placed. Sorting removes the order
    // but keeps repeats, so a letter lost or drawn twice still shows.
    static std::u32string Letters(const std::string& text) {
        std::u32string letters = DecodeUtf8(text);
        std::erase(letters, U' ');
        std::sort(letters.begin(), letters.end());
        return letters;
    }

    FontLibrary fonts;
    // Must stay below fonts, which it is built from.
    TextLayout layout{fonts};
};

TEST_F(LayoutAtWidth, LongTextsWrapWithinTheWidth) {
    const struct {
        const char* language;
        const char* text;
    } texts[] = {
        {"en", "Your workers kept mining while you were away and found many coins"},
        {"ja", "あなたが留守の間も作業員は採掘を続けてたくさんのコインを見つけました"},
        {"ar", "واصل العمال التعدين أثناء غيابك ووجدوا الكثير من العملات"},
    };
    for (const auto& t : texts) {
        const TextBlock block = Wrap(t.language, t.text, 240);
        // Three lines prove that the text really wrapped; the half pixel in the limits below
        // allows for rounding.
        EXPECT_GE(block.lines, 3) << t.language;
        EXPECT_LE(block.width, 240.5f) << t.language;
        for (const PlacedRun& run : block.runs) EXPECT_LE(run.x + run.w, 240.5f) << t.language;
        // Right-to-left lines reorder their runs, so compare the letters, not their order.
        EXPECT_EQ(Letters(Joined(block)), Letters(t.text)) << t.language;
    }
}

TEST_F(LayoutAtWidth, RightToLeftLinesPlaceTheFirstWordRightmostAndKeepNumbersLeftToRight) {
    // The width is far more than needed, so everything stays on one line and only the order of the
    // runs is tested.
    const TextBlock block = Wrap("ar", "المستوى 12 من BTC", 1000);
    ASSERT_EQ(block.lines, 1);
    ASSERT_EQ(block.runs.size(), 4u);
    // Visual order, left to right: BTC, من, 12, المستوى.
    EXPECT_EQ(block.runs[0].text, "BTC");
    EXPECT_EQ(block.runs[2].text, "12");
    EXPECT_FALSE(block.runs[2].rightToLeft);
    // The space after the word stays in the word's own run, as it does for the emoji run in the
    // next test.
    EXPECT_EQ(block.runs[3].text, "المستوى ");
    // The runs are stored from left to right, so an index tells a run's place on the line.
    for (std::size_t i = 1; i < block.runs.size(); ++i) EXPECT_GT(block.runs[i].x, block.runs[i - 1].x);
}

// Start is a line's own beginning: Arabic starts at the right, numbers and Latin names at the left.
TEST_F(LayoutAtWidth, MonochromeEmojiDropTheSkinToneSwatchButNotALoneTone) {
    // The tone right after the thumb is left out of the run's text, while the one after "ok" has
    // no emoji to colour and stays. The change of font between emoji and Latin text makes three
    // runs.
    const TextBlock block = Wrap("en", "\U0001F44D\U0001F3FD ok \U0001F3FD", 1000);
    ASSERT_EQ(block.runs.size(), 3u);
    EXPECT_EQ(block.runs[0].text, "\U0001F44D ");
    EXPECT_EQ(block.runs[0].face, FontFace::Emoji);
    EXPECT_EQ(block.runs[2].text, "\U0001F3FD");
}

TEST_F(LayoutAtWidth, StartAlignedLinesBeginOnTheSideTheirScriptReadsFrom) {
    struct Case {
        const char* language;
        const char* text;
        HAlign align;
        bool atRightEdge;
    };
    // With Start the text decides, not the language: "Bitcoin" begins at the left in Arabic, and
    // an Arabic word begins at the right in English. Left and Right hold whatever the script.
    const Case cases[] = {
        {"ar", "عملاتك", HAlign::Start, true},      {"ar", "عملاتك", HAlign::Left, false},
        {"ar", "1.0e+15 $", HAlign::Start, false},  {"ar", "38.8", HAlign::Start, false},
        {"ar", "Bitcoin", HAlign::Start, false},    {"en", "عربى", HAlign::Start, true},
        {"en", "Your coins", HAlign::Start, false}, {"en", "Your coins", HAlign::Right, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + ": " + c.text);
        LayoutRequest request;
        request.text = c.text;
        request.language = c.language;
        request.width = 600;
        request.hAlign = c.align;
        const TextBlock block = layout.Build(request);
        ASSERT_FALSE(block.runs.empty());
        const PlacedRun& last = block.runs.back();
        // Both edges are checked, so text left floating in the middle would fail whichever side
        // was expected.
        EXPECT_EQ(std::abs(last.x + last.w - 600) < 1, c.atRightEdge);
        EXPECT_EQ(block.runs.front().x < 1, !c.atRightEdge);
    }
    // An amount keeps its unit and its sign where they were in a right-to-left language.
    for (const char* amount : {"1.7K $",
                               "\xC3\xB7"
                               "3"}) {
        // A single left-to-right run means the unit or sign was not split off and moved to the
        // other side. The second amount is ÷3, its literal divided so that the 3 is not read as
        // part of the hex escape.
        const TextBlock money = Wrap("ar", amount, 600);
        ASSERT_EQ(money.runs.size(), 1u) << amount;
        EXPECT_FALSE(money.runs[0].rightToLeft) << amount;
    }
}

TEST_F(LayoutAtWidth, ShrinksBeforeCuttingAndNeverGrows) {
    LayoutRequest request;
    request.text = "A long item name to shrink";
    request.pixelSize = 24;
    request.width = 200;
    request.height = 40;
    // Shrinking has not been asked for, so this also shows that it is on by default.
    const TextBlock shrunk = layout.Build(request);
    EXPECT_LT(shrunk.pixelSize, 24);
    EXPECT_LE(shrunk.width, 200.5f);
    EXPECT_EQ(shrunk.lines, 1);

    // Too long even at the floor: it stops there and says it does not fit.
    request.text = "A very long item name that must shrink and shrink again";
    const TextBlock floored = layout.Build(request);
    // The size is a whole number, so the floor is rounded up; rounding down would go below it.
    EXPECT_EQ(floored.pixelSize, static_cast<int>(std::ceil(TextLayout::SmallestSize(24))));
    EXPECT_FALSE(floored.fits);

    request.text = "Start";
    // Short text keeps the size asked for, even with room to spare.
    EXPECT_EQ(layout.Build(request).pixelSize, 24);

    request.text = "A very long item name that must shrink";
    request.shrinkToFit = false;
    // With shrinking off the size stays, though this text is longer than the first one, which had
    // to shrink.
    EXPECT_EQ(layout.Build(request).pixelSize, 24);
}

TEST_F(LayoutAtWidth, WrappedTextShrinksUntilItsLinesFitTheHeight) {
    LayoutRequest request;
    request.text = "Your workers kept mining while you were away and found many coins";
    request.pixelSize = 24;
    request.width = 200;
    request.height = 70;
    request.wrap = true;
    const TextBlock block = layout.Build(request);
    EXPECT_LT(block.pixelSize, 24);
    EXPECT_LE(block.width, 200.5f);
    // The height divided by the lines is one line's height, and a quarter of that may stick out.
    // Three lines of 25 px are 75 high and pass, since the limit is then 76.25.
    EXPECT_LE(block.height, 70 + 0.25f * block.height / static_cast<float>(block.lines));
}

TEST_F(LayoutAtWidth, AlignsLinesInTheRect) {
    LayoutRequest request;
    request.text = "Start";
    request.width = 400;
    request.height = 100;
    request.hAlign = HAlign::Left;
    request.vAlign = VAlign::Top;
    const TextBlock left = layout.Build(request);
    ASSERT_EQ(left.runs.size(), 1u);
    EXPECT_EQ(left.runs[0].x, 0);
    EXPECT_EQ(left.runs[0].y, 0);
    request.hAlign = HAlign::Right;
    request.vAlign = VAlign::Bottom;
    const TextBlock right = layout.Build(request);
    EXPECT_FLOAT_EQ(right.runs[0].x + right.runs[0].w, 400);
    // The single run's y is the top of the block, so adding the block's height must reach the
    // bottom of the rect.
    EXPECT_FLOAT_EQ(right.height + right.runs[0].y, 100);
    request.hAlign = HAlign::Center;
    request.vAlign = VAlign::Middle;
    const TextBlock centred = layout.Build(request);
    // Equal margins mean twice x plus the width gives 400: a run 60 wide would start at 170.
    EXPECT_FLOAT_EQ(centred.runs[0].x * 2 + centred.runs[0].w, 400);
}

TEST_F(LayoutAtWidth, LineBreaksInTheTextStartNewLines) {
    LayoutRequest request;
    // The \r\n counts as one break, so three breaks make four lines; counted as two it would give
    // five. The empty third line adds to the lines but has no run, which leaves three runs.
    request.text = "one\ntwo\r\n\nfour";
    const TextBlock block = layout.Build(request);
    EXPECT_EQ(block.lines, 4);
    EXPECT_EQ(block.runs.size(), 3u);
}

}  // namespace
}  // namespace dv
