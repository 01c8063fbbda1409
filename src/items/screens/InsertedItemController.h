#pragma once

#include "items/InsertedItems.h"
#include "platform/ui/Controller.h"
#include "platform/ui/NodeRef.h"
#include "rewards/AdvController.h"

namespace dv {

class InsertedItemListController;
class Item;
class Node;

// One item's entry on the slots screen: its picture, level and coins, and its slot, which
// offers exactly one thing: a battery to insert, the no-battery popup, taking the battery
// out, or the running removal with its countdown and a video to hasten it.
class InsertedItemController : public Controller {
public:
    static constexpr float kEntryHeight = 96;
    static constexpr const char* kAddBatteryBtn = "AddBatteryButton";
    static constexpr const char* kNoBatteryAvailBtn = "NoBatteryAvailButton";
    static constexpr const char* kRemoveBatteryBtn = "RemoveBatteryButton";
    static constexpr const char* kRemoveProcess = "RemoveProcess";
    static constexpr const char* kCountdown = "Countdown";
    static constexpr const char* kHastenBtn = "RemoveInstantlyButton";

    struct Nodes {
        NodeRef icon, title, level, coinLines, slot, addBatteryBtn, noBatteryAvailBtn, removeBatteryBtn, removeProcess,
            countdown, hasten;
    };

    InsertedItemController(InsertedItemListController& list, const Item& item, InsertedSlot slot, int batteriesInStock,
                           Nodes nodes)
        : list_(list), item_(item), slot_(std::move(slot)), batteriesInStock_(batteriesInStock), nodes_(nodes) {}

    // An entry under parent, its four slot controls hidden, ready for UpdateInsertedItemData.
    static Node& BuildEntry(Node& parent, int itemLevel, Nodes& nodes);

    void UpdateInsertedItemData();
    void UpdateUpgradeButton();
    void ShowInsertBatteryPopup();
    void ShowNoBatteryAvailPopup();
    // Starts the removal of the battery in the slot.
    void StartBatteryUpgradeProcess();
    void RemoveInstantly();
    void RemoveProcessIsOver();

    int GetItemLevel() const { return slot_.itemLevel; }
    int GetInsertedBatteryLevel() const { return slot_.batteryLevel; }
    // The resource drawn in the slot.
    static std::string SlotPicture(int batteryLevel);

private:
    void DrawCoinLines(Node& lines);

    InsertedItemListController& list_;
    const Item& item_;
    InsertedSlot slot_;
    int batteriesInStock_;
    Nodes nodes_;
    AdvRequester requester_;
};

}  // namespace dv
