#pragma once

#include <functional>

namespace dv {

class GameUpgradeData;
class Node;
class RoomNavigation;

// The lab ("lab"), until its shop is built: the nine permanent upgrades with the levels
// owned, and the way to a new run, which is where the crystals to buy them come from.
class LabScene {
public:
    static constexpr const char* kSceneName = "lab";
    static constexpr const char* kPanel = "LabPanel";
    static constexpr const char* kUpgrades = "LabUpgrades";
    static constexpr const char* kLevelParam = "level";

    // Adds the button that leads to a new run under the panel and returns it for the lab to place.
    using NewRunButton = std::function<Node&(Node& panel)>;

    // The panel under parent; its close button leads home.
    static void Build(Node& parent, const GameUpgradeData& lab, RoomNavigation& navigation,
                      const NewRunButton& newRunButton);
};

}  // namespace dv
