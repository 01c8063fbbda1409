#pragma once

namespace dv {

class Node;
struct ScreenContext;

// The coolers tab of the upgrade screen: the nine cooler cards, three by three, and the
// payment popup their upgrade buttons open.
class CoolerPanel {
public:
    static constexpr const char* kGrid = "CoolerList";

    // The cards fill `panel`; the popup goes under `popupParent`, where the shop itself
    // returns when it closes, so the overlay gives both back to the same place.
    static Node& Build(Node& panel, Node& popupParent, ScreenContext& context);
};

}  // namespace dv
