#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/Controller.h"
#include "platform/ui/NodeRef.h"
#include "rewards/AdvController.h"

namespace dv {

class Clock;
class CryptaData;
class GameSoundsController;
class InsertedItemController;
class InsertedItems;
class ItemData;
class Node;
struct ScreenContext;

// The slots screen: one entry per item the player owns, each with its battery slot. Every
// redraw first completes the removals that have ended, so a removal that ran out while the
// game was closed or the screen was not shown is completed the moment the slots are seen.
class InsertedItemListController : public Controller, public InsertedItemListView {
public:
    static constexpr const char* kNodeName = "InsertedItemList";
    static constexpr const char* kEntries = "Entries";

    // What the slots open; the batteries' screens own both popups and the shell hands them in.
    struct SlotPopups {
        std::function<void(int itemLevel)> showInsertBattery;
        std::function<void()> showNoBatteryAvail;
    };
    // What the entries read and change.
    struct Rules {
        InsertedItems& inserted;
        const ItemData& items;
        CryptaData& crypta;
        AdvController& adv;
        GameSoundsController& sounds;
        const Clock& clock;
    };

    InsertedItemListController(const Rules& rules, NodeRef entries, SlotPopups popups)
        : rules_(rules), entries_(entries), popups_(std::move(popups)) {
        rules_.adv.SetInsertedItemList(this);
    }
    ~InsertedItemListController() override;

    // The screen, filling parent.
    static InsertedItemListController& Build(Node& parent, ScreenContext& context, SlotPopups popups);

    void OnShown() override;
    // Redraws at once, or in the frame's deferred step when called while the tree is busy.
    void DrawInsertedItemList() override;
    void UpdateRemoveList();

    const Rules& GetRules() const { return rules_; }
    const SlotPopups& Popups() const { return popups_; }
    void SetPopups(SlotPopups popups) { popups_ = std::move(popups); }
    std::vector<InsertedItemController*> Entries() const;

private:
    void Redraw();

    Rules rules_;
    NodeRef entries_;
    SlotPopups popups_;
};

}  // namespace dv
