#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/ui/DrawList.h"
#include "platform/ui/Vec2.h"

namespace dv {

class Localization;

// Where a node sits inside its parent: anchors are fractions of the parent's rect
// (0,0 top-left, 1,1 bottom-right), offsets are canvas pixels added to the anchored
// corners. The pivot (fraction of the node's own rect) is the centre of scaling.
struct Placement {
    Vec2 anchorMin{0, 0};
    Vec2 anchorMax{1, 1};
    Vec2 offsetMin{0, 0};
    Vec2 offsetMax{0, 0};
    Vec2 pivot{0.5f, 0.5f};
};

// A label: plain text, or a translation key with named {parameters}. Keys are
// translated when drawn, so a change of language shows at the next frame.
struct TextPart {
    std::string text;
    std::string key;
    std::map<std::string, std::string> params;
    TextStyle style;
    // Drawn with this language's fonts and direction; empty: the current language's.
    // A language's own name in a list of languages needs its own script's faces.
    std::string language{};
};

// What a label shows now: its key translated with its parameters, or its plain text.
std::string ShownText(const TextPart& text, const Localization& localization);

struct ImagePart {
    std::string resource;  // "Images/Crypta/coin_btc"
    Color color{};
    float fill = 1;  // 0..1 of the width shown, for bars; from the right when mirrored
    bool raycastTarget = true;
    // An arrow whose meaning is a way to go ("next", "back"): turned round when mirrored.
    // Arrows of rising and falling prices are not.
    bool pointsTheWay = false;
};

// A rounded rectangle drawn behind the node's picture and text.
struct BackgroundPart {
    Color color{};
    float radius = 0;
    Color border{0, 0, 0, 0};
    float borderWidth = 0;
    bool raycastTarget = true;
};

// One replaceable action. The looks tint the node's own background and picture.
struct ButtonPart {
    static constexpr float kPressedDarken = 0.12f;
    static constexpr float kHoverLighten = 0.06f;

    std::function<void()> action;
    bool interactable = true;
    bool hovered = false;  // kept by the input step
    bool pressed = false;
};

// A clipped vertical list: the node's active children are stacked top to bottom,
// each as tall as its own offsets say, and scrolled by wheel or drag.
struct ScrollListPart {
    float spacing = 0;
    float padding = 0;
    float scrollY = 0;        // 0 shows the top
    float contentHeight = 0;  // kept by the layout
};

}  // namespace dv
