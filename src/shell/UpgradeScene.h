#pragma once

namespace dv {

class Node;
struct ScreenContext;

// The "upgrade" screen: the main frame with the upgrade shop open over it.
class UpgradeScene {
public:
    static constexpr const char* kShops = "Shops";

    static void Build(Node& sceneRoot, ScreenContext& context);
};

}  // namespace dv
