#pragma once

#include "kit/Look.h"

namespace dv {

class InterfaceController;
class Node;

// The top bar of every screen of the main frame: money and active crystals on the
// left; the player's level (the way to the upgrades), the gift, the language and the
// settings on the right. The centre stays open so the room's window shows between the two.
class TopBar {
public:
    static constexpr const char* kNodeName = "TopBar";
    static constexpr const char* kGiftButton = "GiftButton";
    // At the end of the money and crystal counters: the offers of more for a video.
    static constexpr const char* kMoreMoneyButton = "MoreMoneyButton";
    static constexpr const char* kMoreEnergyButton = "MoreEnergyButton";
    static constexpr const char* kSettingsButton = "SettingsButton";
    // The current language's flag: one press to the language popup.
    static constexpr const char* kLanguageButton = "LanguageButton";
    static constexpr const char* kLevelButton = "LevelButton";
    // Under the bar while progress cannot be saved, and once when it can again.
    static constexpr const char* kSaveWarning = "SaveWarning";
    static constexpr float kHeight = look::kTopBarHeight;

    static Node& Build(Node& sceneRoot, InterfaceController& controller);
    // Gives the bar's buttons the frame's popups they open, once those are built.
    static void Connect(Node& bar, const Node& popups);
};

}  // namespace dv
