#pragma once

#include <string>
#include <vector>

#include "core/ActionResult.h"

namespace dv {

class Clock;
class FormulaRecalculation;
class GameDataController;
class ItemData;

// One battery slot of an item the player owns.
struct InsertedSlot {
    int itemLevel = 0;
    // 0 when the slot is empty.
    int batteryLevel = 0;
    // The stored end of a running removal, empty when none runs.
    std::string removeEndTime;

    bool HoldsBattery() const { return batteryLevel != 0; }
    bool IsRemoving() const { return HoldsBattery() && !removeEndTime.empty(); }
};

// The batteries sitting in the player's items and their eight-hour removal. A battery being
// taken out stays in its item, boost and all, until the removal is completed; completing it
// puts the battery back into the stock at its level. Every change is saved together, and
// the items' battery marks and the mining amounts follow every change of a slot.
class InsertedItems {
public:
    InsertedItems(GameDataController& data, const Clock& clock, ItemData& items, FormulaRecalculation& formula)
        : data_(data), clock_(clock), items_(items), formula_(formula) {}

    static int GetWaitTime();

    // The slots of the items the player owns, in index order; workers' items have none here.
    std::vector<InsertedSlot> GetInsertedItemList() const;
    // Every battery in stock, over all levels.
    int GetPlayerHasBatteryAmount() const;

    // Starts taking the battery out of one of the player's items. Unavailable for an item
    // not owned, an empty slot or a removal already running.
    ActionResult StartBatteryRemoval(int itemLevel, ActionMode mode = ActionMode::Execute);
    // Completes every removal whose end has come, the first step of every redraw of the slots.
    // Unavailable when none has ended.
    ActionResult UpdateRemoveList();
    // The countdown of an item's removal ran out: that removal is completed whatever the
    // stored end says, since the countdown started from it.
    ActionResult RemoveProcessIsOver(int itemLevel);
    // A watched video halves what is left of an item's removal, or under a minute completes
    // it. Unavailable when no removal runs there.
    ActionResult RemoveInstantly(int itemLevel);

private:
    // Inside a commit: the slot's battery back into the stock, the slot and its removal cleared.
    void ReturnBattery(int itemLevel, const std::vector<int>& inserted);
    // After a slot emptied: the items' battery marks and the mining amounts.
    void RefreshBatteries();
    const InsertedSlot* FindSlot(const std::vector<InsertedSlot>& slots, int itemLevel) const;

    GameDataController& data_;
    const Clock& clock_;
    ItemData& items_;
    FormulaRecalculation& formula_;
};

}  // namespace dv
