#pragma once

#include <cstddef>
#include <string_view>

#include "core/ActionResult.h"
#include "kit/MessagePopupController.h"

namespace dv {

class GameSoundsController;
class Node;

// The message popups every screen of the main frame carries, hidden, on their own layer
// above the overlay, so they stand in front of a panel that refuses an action too.
class MessagePopups {
public:
    static constexpr const char* kLayerName = "MessagePopups";

    // Node names, each the popup's controller name without "Controller".
    static constexpr const char* kNotEnoughMoney = "PopupNotEnoughMoney";
    static constexpr const char* kNotEnoughCrystals = "PopupNotEnoughCrystals";
    static constexpr const char* kNotEnoughCrystalsShort = "NotEnoughCrystals";
    static constexpr const char* kNotEnoughResources = "PopupNotEnoughResources";
    static constexpr const char* kNotEnoughPoints = "PopupNotEnoughPoints";
    static constexpr const char* kCantHireNewWorker = "PopupCantHireNewWorker";
    static constexpr const char* kMaxUpgradeReached = "PopupMaxUpgradeReached";
    static constexpr const char* kNextLevelNotEnoughMoney = "PopupNextLevelNotEnoughMoney";
    static constexpr const char* kLabNotAvail = "PopupLabNotAvail";
    static constexpr const char* kLessThenTen = "LessThenTen";
    static constexpr const char* kNoAdvAvail = "PopupNoAdvAvail";
    static constexpr const char* kAdvLoading = "PopupAdvLoading";
    // Under each popup's text: what a refused action lacks, hidden unless it lacks something.
    static constexpr const char* kShortfall = "Window/Shortfall";

    struct Entry {
        const char* name;
        MessagePopupKind kind;
        CloseSound closeSound;
        const char* titleKey;
        const char* textKey;
    };
    static const Entry kTable[];
    static const std::size_t kCount;

    // Builds the layer with every popup hidden; call it after the overlay.
    static Node& Build(Node& sceneRoot, GameSoundsController& sounds);

    // The popup of the screen the node is on, or null.
    static Node* Find(const Node& anyNode, std::string_view name);
    // Makes the popup visible, as a screen that refuses an action does. False when the
    // screen has no such popup.
    static bool Show(const Node& anyNode, std::string_view name);
    // The same, telling under the text what the refused action lacks and how much of it.
    static bool ShowRefusal(const Node& anyNode, std::string_view name, const ActionResult& refused);
    // The front-most visible one of the layer that Build made, or null.
    static Node* TopShown(const Node& layer);
};

}  // namespace dv
