/*
 * Tracks batteries in the player's items through three stored lists: owned items, inserted
 * batteries and removal end times. Starting a removal only stores its end; completing one goes
 * through ReturnBattery inside a commit, then RefreshBatteries. Each operation reads the lists
 * afresh, so no slot state is kept here between calls.
 */
#include "items/InsertedItems.h"

#include <algorithm>
#include <limits>
#include <numeric>

#include "core/FormulaRecalculation.h"
#include "core/GameDataController.h"
#include "core/TimedJob.h"
#include "items/ItemData.h"
#include "platform/Clock.h"

namespace dv {

int InsertedItems::GetWaitTime() { return timedjob::waitTime; }

std::vector<InsertedSlot> InsertedItems::GetInsertedItemList() const {
    const std::vector<bool> owned = data_.GetPurchasedItemList(0);
    const std::vector<int> inserted = data_.GetInsertedItemList();
    const std::vector<std::string> removals = data_.GetRemoveList();
    std::vector<InsertedSlot> slots;
    // The lists run from 0 and item levels from 1: owned flags of true, false, true give slots for
    // items 1 and 3. The removal list may be shorter than the owned one, which reads as no
    // removal.
    for (std::size_t i = 0; i < owned.size() && i < ItemData::kItemCount; ++i) {
        if (!owned[i]) continue;
        const int index = static_cast<int>(i) + 1;
        const int battery = ItemData::SavedBatteryLevel(inserted, index);
        // A removal is only ever stored beside a battery; one left beside an empty slot means nothing.
        const std::string removal = battery != 0 && i < removals.size() ? removals[i] : "";
        slots.push_back({index, battery, removal});
    }
    return slots;
}

int InsertedItems::GetPlayerHasBatteryAmount() const {
    const std::vector<int> stock = data_.GetBatteryList();
    // Summed as long long and capped at the largest int, so a huge stock can't overflow.
    const long long total = std::accumulate(stock.begin(), stock.end(), 0LL);
    return static_cast<int>(std::min<long long>(total, std::numeric_limits<int>::max()));
}

// The result points into the caller's vector, so that vector must outlive it and stay unchanged.
const InsertedSlot* InsertedItems::FindSlot(const std::vector<InsertedSlot>& slots, int itemLevel) const {
    for (const InsertedSlot& slot : slots)
        if (slot.itemLevel == itemLevel) return &slot;
    return nullptr;
}

ActionResult InsertedItems::StartBatteryRemoval(int itemLevel, ActionMode mode) {
    const std::vector<InsertedSlot> slots = GetInsertedItemList();
    const InsertedSlot* slot = FindSlot(slots, itemLevel);
    if (!slot || !slot->HoldsBattery() || slot->IsRemoving()) return {ActionOutcome::Unavailable};
    // Test mode answers whether the removal could start and writes nothing.
    if (mode == ActionMode::Test) return {};
    const std::string end = timedjob::EndTextFrom(clock_.Now());
    if (!data_.Commit([&] { data_.UpdateRemoveList(itemLevel, end); })) return {ActionOutcome::NotSaved};
    return {};
}

ActionResult InsertedItems::UpdateRemoveList() {
    const std::vector<std::string> removals = data_.GetRemoveList();
    // Read before the commit and used for every ended item. Each return clears only its own slot,
    // so the levels of the others still hold.
    const std::vector<int> inserted = data_.GetInsertedItemList();
    const DateTime now = clock_.Now();
    std::vector<int> ended;
    for (std::size_t i = 0; i < removals.size() && i < ItemData::kItemCount; ++i)
        if (!removals[i].empty() && timedjob::IsOver(removals[i], now)) ended.push_back(static_cast<int>(i) + 1);
    if (ended.empty()) return {ActionOutcome::Unavailable};
    if (!data_.Commit([&] {
            for (int itemLevel : ended) ReturnBattery(itemLevel, inserted);
        }))
        return {ActionOutcome::NotSaved};
    RefreshBatteries();
    return {};
}

// Once the slot is cleared, a second call finds no removal and returns Unavailable, so the battery
// isn't returned twice.
ActionResult InsertedItems::RemoveProcessIsOver(int itemLevel) {
    const std::vector<InsertedSlot> slots = GetInsertedItemList();
    const InsertedSlot* slot = FindSlot(slots, itemLevel);
    if (!slot || !slot->IsRemoving()) return {ActionOutcome::Unavailable};
    const std::vector<int> inserted = data_.GetInsertedItemList();
    if (!data_.Commit([&] { ReturnBattery(itemLevel, inserted); })) return {ActionOutcome::NotSaved};
    RefreshBatteries();
    return {};
}

ActionResult InsertedItems::RemoveInstantly(int itemLevel) {
    const std::vector<InsertedSlot> slots = GetInsertedItemList();
    const InsertedSlot* slot = FindSlot(slots, itemLevel);
    if (!slot || !slot->IsRemoving()) return {ActionOutcome::Unavailable};
    const DateTime now = clock_.Now();
    // The new end is worked out first: if it has already come, the removal is completed at once
    // and the shortened end is never stored.
    const std::string end = timedjob::HastenedEndText(slot->removeEndTime, now);
    // Finished by the video: the battery is back in the stock in the same save.
    if (timedjob::IsOver(end, now)) return RemoveProcessIsOver(itemLevel);
    if (!data_.Commit([&] { data_.UpdateRemoveList(itemLevel, end); })) return {ActionOutcome::NotSaved};
    return {};
}

// The level comes from the list read before the commit. With an empty slot there the stock stays
// as it is, but a leftover removal time is still cleared.
void InsertedItems::ReturnBattery(int itemLevel, const std::vector<int>& inserted) {
    const int battery = ItemData::SavedBatteryLevel(inserted, itemLevel);
    if (battery != 0) data_.UpdateBatteryList(battery, 1);
    data_.UpdateRemoveList(itemLevel, "");
    data_.UpdateInsertedItemList(itemLevel, 0);
}

// Called only after a successful commit. Starting or shortening a removal skips it, because the
// battery is still in its item.
void InsertedItems::RefreshBatteries() {
    items_.UpdateItemsListDataBatteries();
    formula_.RecalculateMiningAmounts();
}

}  // namespace dv
