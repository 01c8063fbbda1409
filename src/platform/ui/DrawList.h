#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace dv {

// What one frame draws, on the 1280x720 reference canvas. The node tree emits it;
// the SDL side (or a test) consumes it. Keeping it plain data lets headless tests
// inspect a frame and lets the renderer be swapped per platform.

struct Color {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    bool operator==(const Color&) const = default;
};

struct RectF {
    float x = 0, y = 0, w = 0, h = 0;
    bool Contains(float px, float py) const { return px >= x && py >= y && px < x + w && py < y + h; }
    bool operator==(const RectF&) const = default;
};

// Start is the line's own beginning: the left edge, or the right one for a line that opens
// in a right-to-left script. Left and Right are fixed, for labels placed beside a picture.
enum class HAlign { Left, Center, Right, Start };
enum class VAlign { Top, Middle, Bottom };

struct TextStyle {
    float size = 22;  // pixels on the canvas
    Color color{};
    HAlign hAlign = HAlign::Center;
    VAlign vAlign = VAlign::Middle;
    bool wrap = false;        // break into lines at the rect's width
    bool shrinkToFit = true;  // shrink the size before anything is cut
    bool bold = false;
    float minSize = 0;  // the smallest size shrinking may reach; 0: the usual share of size
    bool operator==(const TextStyle&) const = default;
};

struct DrawRect {
    RectF rect;
    Color color;
    float radius = 0;          // rounded corners
    Color border{0, 0, 0, 0};  // a = 0: no border
    float borderWidth = 0;
};

struct DrawImage {
    std::string resource;  // "Images/Crypta/coin_btc" -> assets/Images/Crypta/coin_btc.svg|.png
    RectF rect;
    Color color;                 // multiplies the picture; a is the opacity
    float fill = 1;              // 0..1 of the width shown, for bars
    bool fillFromRight = false;  // the shown part starts at the right edge
    bool flipped = false;        // drawn turned round left to right
};

struct DrawText {
    std::string text;  // UTF-8, already translated
    RectF rect;
    TextStyle style;
    std::string language;  // language code whose font chain to use; empty: the current one
};

struct PushClip {
    RectF rect;
};
struct PopClip {};

using DrawCommand = std::variant<DrawRect, DrawImage, DrawText, PushClip, PopClip>;

struct DrawList {
    Color clear{0x14, 0x1A, 0x2E, 255};  // the room background
    std::vector<DrawCommand> commands;
};

}  // namespace dv
