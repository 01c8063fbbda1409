#pragma once

namespace dv {

class Node;
struct ScreenContext;

// The "batteries" room: the main frame with the battery shop open over it, its tabs the
// upgrades of the stock, the sets bought with crystals, and the slots of the player's items.
class BatteryScene {
public:
    static constexpr const char* kSceneName = "batteries";
    static constexpr const char* kShops = "Shops";
    static constexpr const char* kShopNode = "BatteryShop";
    static constexpr const char* kHelpPopup = "BatteryHelpPopup";

    static void Build(Node& sceneRoot, ScreenContext& context);
};

}  // namespace dv
