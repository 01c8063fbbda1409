#pragma once

#include <string>
#include <vector>

#include "platform/text/FontLibrary.h"
#include "platform/text/RunSplitter.h"
#include "platform/ui/DrawList.h"

namespace dv {

// One shaped piece of a line, placed relative to the top-left of the text's rect.
struct PlacedRun {
    std::string text;  // UTF-8 in logical order; the shaper lays right-to-left runs out itself
    FontFace face = FontFace::Latin;
    Script script = Script::Latin;
    bool rightToLeft = false;
    bool bold = false;
    int pixelSize = 0;
    float x = 0, y = 0, w = 0, h = 0;
};

struct TextBlock {
    std::vector<PlacedRun> runs;  // in visual order, line by line
    float width = 0, height = 0;  // of the laid-out text, not of the rect
    int pixelSize = 0;            // after shrinking
    int lines = 0;
    bool fits = true;  // false: too big for the rect even at the smallest size
};

// What to lay out, in device pixels. A zero width or height leaves that side unbounded.
struct LayoutRequest {
    std::string text;
    float pixelSize = 22;
    float width = 0, height = 0;
    HAlign hAlign = HAlign::Center;
    VAlign vAlign = VAlign::Middle;
    bool wrap = false;
    bool shrinkToFit = true;
    bool bold = false;
    float minPixelSize = 0;  // 0: SmallestSize(pixelSize)
    std::string language = "en";
};

class TextLayout {
public:
    explicit TextLayout(FontLibrary& fonts) : fonts_(fonts), splitter_(fonts) {}
    TextBlock Build(const LayoutRequest& request);
    // The smallest size a text of this size may shrink to before it no longer fits: a
    // title stays a title, a caption stays readable.
    static float SmallestSize(float pixelSize);

    // Direction and script are per font in SDL_ttf: set them before every size or render call.
    static void PrepareFont(TtfFont* font, bool rightToLeft, Script script);

private:
    struct Paragraph {
        std::u32string text;
        std::vector<TextRun> runs;
        bool rightToLeft = false;  // opens in a right-to-left script
    };
    struct Line {
        std::vector<PlacedRun> runs;
        std::vector<float> ascents;  // of each run's font, to line the baselines up
        float width = 0, ascent = 0, descent = 0;
        bool rightToLeft = false;
    };

    TextBlock BuildAtSize(const std::vector<Paragraph>& paragraphs, const LayoutRequest& request, int pixelSize);
    Line BuildLine(const Paragraph& paragraph, std::size_t start, std::size_t end, int pixelSize, bool bold);
    float Width(const Paragraph& paragraph, std::size_t start, std::size_t end, int pixelSize, bool bold);
    float MeasurePiece(const Paragraph& paragraph, const TextRun& run, std::size_t start, std::size_t end,
                       int pixelSize, bool bold, PlacedRun* placed);
    void EmptyLineMetrics(Line& line, const LayoutRequest& request, int pixelSize);
    static bool Fits(const TextBlock& block, const LayoutRequest& request);
    static void Align(TextBlock& block, std::vector<Line>& lines, const LayoutRequest& request);

    FontLibrary& fonts_;
    RunSplitter splitter_;
};

}  // namespace dv
