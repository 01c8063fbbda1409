#pragma once

#include <vector>

#include "platform/ui/DrawList.h"
#include "platform/ui/NodeRef.h"

namespace dv {

// Where the main screen's coins may fall, on the canvas: the room between the side cards,
// under the top bar and above the navigation, less the places no coin may cover.
struct CoinDropArea {
    RectF room;
    // Fixed parts of the room's picture (its window).
    std::vector<RectF> clearRects;
    // Nodes kept clear wherever the layout puts them (the mining pads and their labels).
    std::vector<NodeRef> clearNodes;
};

}  // namespace dv
