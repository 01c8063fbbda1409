/*
 * Turns a request into positioned runs. Build splits the text into paragraphs and direction,
 * script and face runs once, then lays them out at a pixel size, repeating at smaller sizes while
 * shrinking is allowed and the block does not fit. BuildAtSize breaks paragraphs into lines,
 * BuildLine measures and orders the runs of each, and Align gives them their final places.
 * Breaking and placing both measure through MeasurePiece, so the widths used to choose a break
 * come from the same shaping as those used to draw.
 */
#include "platform/text/TextLayout.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "platform/text/LineBreaker.h"
#include "platform/text/RunSplitter.h"
#include "platform/text/Utf8.h"

namespace dv {

namespace {

// Shrinking stops here; below it a label is cut rather than made unreadable.
constexpr float kSmallestShare = 0.56f;
constexpr float kSmallestPixels = 14;
// Glyphs rarely fill the line's ascent and descent, so a line may overhang its rect by this share.
constexpr float kHeightSlack = 0.25f;

// There is always at least one paragraph, even for empty text, and "a\n\nb" gives three with an
// empty one in the middle. Dropping carriage returns makes "\r\n" a single break.
std::vector<std::u32string> SplitParagraphs(const std::string& text) {
    std::vector<std::u32string> paragraphs(1);
    for (char32_t c : DecodeUtf8(text)) {
        if (c == U'\n') {
            paragraphs.emplace_back();
        } else if (c == U'\t') {
            paragraphs.back().push_back(U' ');
        } else if (c != U'\r') {
            paragraphs.back().push_back(c);
        }
    }
    return paragraphs;
}

// Unicode's rule L2: from the highest level down, reverse every stretch at that level or above.
void ReorderVisually(std::vector<PlacedRun>& runs, std::vector<float>& ascents, std::vector<int>& levels) {
    if (levels.empty()) return;
    const int highest = *std::max_element(levels.begin(), levels.end());
    // With no odd level this stays above highest, so the loop below does not run and left-to-right
    // lines keep their order.
    int lowestOdd = highest + 1;
    for (int level : levels)
        if (level % 2 == 1) lowestOdd = std::min(lowestOdd, level);
    // Runs X Y Z at levels 1 2 2 become X Z Y in the pass for level 2, then Y Z X in the pass for
    // level 1. Ascents and levels are reversed along with the runs, since later passes and Align
    // pair them by index.
    for (int level = highest; level >= lowestOdd; --level) {
        for (std::size_t i = 0; i < levels.size();) {
            if (levels[i] < level) {
                ++i;
                continue;
            }
            std::size_t j = i;
            while (j < levels.size() && levels[j] >= level) ++j;
            std::reverse(runs.begin() + i, runs.begin() + j);
            std::reverse(ascents.begin() + i, ascents.begin() + j);
            std::reverse(levels.begin() + i, levels.begin() + j);
            i = j;
        }
    }
}

// The monochrome emoji face draws a skin tone as a swatch beside the person, which reads as a
// box: the person is shown alone. A tone on its own keeps its swatch.
std::u32string ShapedText(std::u32string_view piece, FontFace face) {
    std::u32string text(piece);
    // The empty check also keeps begin() + 1 valid below.
    if (face != FontFace::Emoji || text.empty()) return text;
    const auto isTone = [](char32_t c) { return c >= 0x1F3FB && c <= 0x1F3FF; };
    text.erase(std::remove_if(text.begin() + 1, text.end(), isTone), text.end());
    return text;
}

// A start-aligned line that opens in Arabic reads from the right edge.
HAlign Resolved(HAlign align, bool rightToLeft) {
    if (align != HAlign::Start) return align;
    return rightToLeft ? HAlign::Right : HAlign::Left;
}

}  // namespace

// The font object keeps these settings from one call to the next, so they must be set again before
// each run is measured or rendered. Otherwise a run would be shaped with the direction and script
// of the one before.
void TextLayout::PrepareFont(TtfFont* font, bool rightToLeft, Script script) {
    TTF_SetFontDirection(font, rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    TTF_SetFontScriptName(font, ScriptTag(script));
}

// Size 40 may shrink to 22.4, size 20 stops at 14 rather than 11.2, and size 12 does not shrink
// because it is already under the 14 pixel limit.
float TextLayout::SmallestSize(float pixelSize) {
    return std::min(pixelSize, std::max(kSmallestPixels, pixelSize * kSmallestShare));
}

TextBlock TextLayout::Build(const LayoutRequest& request) {
    const LanguageFonts language = FontLibrary::ForLanguage(request.language);
    std::vector<Paragraph> paragraphs;
    for (auto& text : SplitParagraphs(request.text)) {
        auto runs = splitter_.Split(text, language);
        // Must come before the next line moves the text away. The runs hold indices rather than
        // pointers, so they survive the move.
        const bool rightToLeft = RunSplitter::OpensRightToLeft(text);
        paragraphs.push_back(Paragraph{std::move(text), std::move(runs), rightToLeft});
    }
    int pixelSize = std::max(1, static_cast<int>(std::lround(request.pixelSize)));
    TextBlock block = BuildAtSize(paragraphs, request, pixelSize);
    // BuildAtSize does not judge the fit, so without shrinking the block keeps its default value
    // of fits.
    if (!request.shrinkToFit) return block;
    const float floor = request.minPixelSize > 0 ? request.minPixelSize : SmallestSize(static_cast<float>(pixelSize));
    // Rounded up so that the whole-pixel size never falls under the floor: 22.4 becomes 23.
    const int smallest = std::min(pixelSize, static_cast<int>(std::ceil(floor)));
    while (!Fits(block, request) && pixelSize > smallest) {
        // Steps down by about 6%, at least one pixel, without passing the smallest size: 40 goes
        // to 37, 34, 31, 29, 27, 25, 23. Lines are broken afresh each time, as smaller text may
        // need fewer of them.
        pixelSize =
            std::max(smallest, std::min(pixelSize - 1, static_cast<int>(static_cast<float>(pixelSize) * 0.94f)));
        block = BuildAtSize(paragraphs, request, pixelSize);
    }
    block.fits = Fits(block, request);
    return block;
}

TextBlock TextLayout::BuildAtSize(const std::vector<Paragraph>& paragraphs, const LayoutRequest& request,
                                  int pixelSize) {
    std::vector<Line> lines;
    for (const Paragraph& paragraph : paragraphs) {
        std::vector<LineSpan> spans{LineSpan{0, paragraph.text.size()}};
        if (request.wrap && request.width > 0) {
            spans = LineBreaker::Break(paragraph.text, request.width, [&](std::size_t start, std::size_t end) {
                return Width(paragraph, start, end, pixelSize, request.bold);
            });
        }
        // Break returns nothing for an empty or all-space paragraph. An empty span still gives it
        // a line, so blank lines take up height.
        if (spans.empty()) spans.push_back(LineSpan{});
        for (const LineSpan& span : spans) {
            lines.push_back(BuildLine(paragraph, span.start, span.end, pixelSize, request.bold));
            lines.back().rightToLeft = paragraph.rightToLeft;
            if (lines.back().runs.empty()) EmptyLineMetrics(lines.back(), request, pixelSize);
        }
    }
    TextBlock block;
    block.pixelSize = pixelSize;
    block.lines = static_cast<int>(lines.size());
    Align(block, lines, request);
    return block;
}

TextLayout::Line TextLayout::BuildLine(const Paragraph& paragraph, std::size_t start, std::size_t end, int pixelSize,
                                       bool bold) {
    Line line;
    std::vector<int> levels;
    for (const TextRun& run : paragraph.runs) {
        // A run may cross a line break, so only its overlap with the line is taken: run [2, 9) on
        // line [5, 12) gives [5, 9).
        const std::size_t from = std::max(run.start, start), to = std::min(run.end, end);
        if (from >= to) continue;
        PlacedRun placed;
        MeasurePiece(paragraph, run, from, to, pixelSize, bold, &placed);
        TtfFont* font = fonts_.Get(run.face, pixelSize, bold);
        // Skipped before anything is pushed, so that runs, ascents and levels stay the same
        // length.
        if (!font) continue;
        const float ascent = static_cast<float>(TTF_FontAscent(font));
        line.ascent = std::max(line.ascent, ascent);
        // SDL_ttf reports the descent as a negative number below the baseline, so it is negated
        // into a height.
        line.descent = std::max(line.descent, static_cast<float>(-TTF_FontDescent(font)));
        line.runs.push_back(std::move(placed));
        line.ascents.push_back(ascent);
        levels.push_back(run.level);
    }
    ReorderVisually(line.runs, line.ascents, levels);
    // Positions are handed out only after reordering, since x must grow in visual order while the
    // runs were collected in logical order.
    for (PlacedRun& run : line.runs) {
        run.x = line.width;
        line.width += run.w;
    }
    return line;
}

// Adds pieces in logical order, which is enough here because reordering does not change the sum.
float TextLayout::Width(const Paragraph& paragraph, std::size_t start, std::size_t end, int pixelSize, bool bold) {
    float width = 0;
    for (const TextRun& run : paragraph.runs) {
        const std::size_t from = std::max(run.start, start), to = std::min(run.end, end);
        if (from < to) width += MeasurePiece(paragraph, run, from, to, pixelSize, bold, nullptr);
    }
    return width;
}

// Returns the width of one piece and, when placed is given, fills it with x and y still 0 for
// BuildLine and Align to set. A missing font or failed measurement counts as width 0 and leaves
// placed as it was.
float TextLayout::MeasurePiece(const Paragraph& paragraph, const TextRun& run, std::size_t start, std::size_t end,
                               int pixelSize, bool bold, PlacedRun* placed) {
    TtfFont* font = fonts_.Get(run.face, pixelSize, bold);
    if (!font) return 0;
    std::string text = EncodeUtf8(ShapedText(std::u32string_view(paragraph.text).substr(start, end - start), run.face));
    PrepareFont(font, run.RightToLeft(), run.script);
    int w = 0, h = 0;
    if (TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return 0;
    if (placed) {
        *placed = PlacedRun{std::move(text), run.face, run.script, run.RightToLeft(),     bold,
                            pixelSize,       0,        0,          static_cast<float>(w), static_cast<float>(h)};
    }
    return static_cast<float>(w);
}

// Takes the height from the first face in the chain that loads, so a blank line is as tall as text
// in that face. If none loads, the line has no height.
void TextLayout::EmptyLineMetrics(Line& line, const LayoutRequest& request, int pixelSize) {
    const LanguageFonts language = FontLibrary::ForLanguage(request.language);
    for (FontFace face : language.chain) {
        if (TtfFont* font = fonts_.Get(face, pixelSize, request.bold)) {
            line.ascent = static_cast<float>(TTF_FontAscent(font));
            line.descent = static_cast<float>(-TTF_FontDescent(font));
            return;
        }
    }
}

// A width or height of 0 or less sets no limit. Half a pixel of extra width is tolerated, and a
// quarter of the average line height may overhang: two lines totalling 60 pixels fit a height of
// 52.5.
bool TextLayout::Fits(const TextBlock& block, const LayoutRequest& request) {
    const float lineHeight = block.lines > 0 ? block.height / static_cast<float>(block.lines) : 0;
    const bool widthFits = request.width <= 0 || block.width <= request.width + 0.5f;
    const bool heightFits = request.height <= 0 || block.height - kHeightSlack * lineHeight <= request.height;
    return widthFits && heightFits;
}

void TextLayout::Align(TextBlock& block, std::vector<Line>& lines, const LayoutRequest& request) {
    for (const Line& line : lines) {
        block.width = std::max(block.width, line.width);
        block.height += line.ascent + line.descent;
    }
    // Without a given width the widest line becomes the box, so centred or right-aligned lines
    // line up against each other.
    const float boxWidth = request.width > 0 ? request.width : block.width;
    const float boxHeight = request.height > 0 ? request.height : block.height;
    float top = 0;
    // A block taller than its box gets a negative top and overhangs equally on both sides: 24 in a
    // box of 20 starts at -2.
    if (request.vAlign == VAlign::Middle) top = (boxHeight - block.height) / 2;
    if (request.vAlign == VAlign::Bottom) top = boxHeight - block.height;
    for (Line& line : lines) {
        const HAlign align = Resolved(request.hAlign, line.rightToLeft);
        float left = 0;
        if (align == HAlign::Center) left = (boxWidth - line.width) / 2;
        if (align == HAlign::Right) left = boxWidth - line.width;
        for (std::size_t i = 0; i < line.runs.size(); ++i) {
            line.runs[i].x += left;
            // Puts faces of different sizes on one baseline: in a line with ascent 20, a run with
            // ascent 14 starts 6 pixels lower.
            line.runs[i].y = top + line.ascent - line.ascents[i];
            block.runs.push_back(std::move(line.runs[i]));
        }
        top += line.ascent + line.descent;
    }
}

}  // namespace dv
