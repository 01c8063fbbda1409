#pragma once

namespace dv {

class Node;
class RoomNavigation;
struct ScreenContext;

// The lab ("lab"), until its shop is built: the nine permanent upgrades with the levels
// owned, and the way to a new run, which is where the crystals to buy them come from.
class LabScene {
public:
    static constexpr const char* kSceneName = "lab";
    static constexpr const char* kPanel = "LabPanel";
    static constexpr const char* kUpgrades = "LabUpgrades";
    static constexpr const char* kLevelParam = "level";

    // The panel under parent; its close button leads home.
    static void Build(Node& parent, ScreenContext& context, RoomNavigation& navigation);
};

}  // namespace dv
