/*
 * Shows what each battery in stock would do for an item, and puts the chosen one into it. The
 * offers and their bonus lines are only read from the current data, so the insertion checks
 * everything again before it changes anything. Stock and slot then change in one commit, and the
 * item data and mining amounts are refreshed after it succeeds.
 */
#include "batteries/BatteryInsertion.h"

#include "core/FormulaRecalculation.h"
#include "core/GameDataController.h"
#include "items/InsertBonusData.h"
#include "items/ItemData.h"

namespace dv {

namespace {

constexpr int kBitcoinId = 1;

}  // namespace

std::vector<InsertOffer> BatteryInsertion::GetInsertOffers(int itemLevel) const {
    std::vector<InsertOffer> offers;
    for (int level = 1; level <= ItemData::kMaxBatteryLevel; ++level) {
        const int amount = data_.GetBatteryAmount(level);
        if (amount > 0) offers.push_back({level, amount, GetBonusLines(itemLevel, level)});
    }
    return offers;
}

std::vector<InsertBonusLine> BatteryInsertion::GetBonusLines(int itemLevel, int batteryLevel) const {
    std::vector<InsertBonusLine> lines;
    const Item* item = items_.GetItem(itemLevel);
    if (!item) return lines;
    const InsertBonusData::Bonus& bonus = bonuses_.GetInsertBonusAmount(batteryLevel);
    // Every coin counts for the position, Bitcoin included.
    int position = 0;
    for (const CoinWeight& coin : item->GetMiningCoins()) {
        // The position goes up before either skip, so a coin left out still uses up its place.
        // With coins 5, 1, 7 and bonuses 2, 3, 4 for positions 1 to 3, the lines are 5 with 2 and
        // 7 with 4.
        const auto found = bonus.find(++position);
        if (found == bonus.end() || coin.cryptaId == kBitcoinId) continue;
        lines.push_back({coin.cryptaId, found->second});
    }
    return lines;
}

ActionResult BatteryInsertion::InsertBatteryInItem(int itemLevel, int batteryLevel, ActionMode mode) {
    if (!items_.GetItem(itemLevel) || !data_.IsItemPurchased(0, itemLevel)) return {ActionOutcome::Unavailable};
    // A saved level of 0 means the slot is empty.
    if (ItemData::SavedBatteryLevel(data_.GetInsertedItemList(), itemLevel) != 0) return {ActionOutcome::Unavailable};
    if (batteryLevel < 1 || batteryLevel > ItemData::kMaxBatteryLevel || data_.GetBatteryAmount(batteryLevel) <= 0)
        return {ActionOutcome::Unavailable};
    // A test stops here, after the same checks as a real insertion, so both refuse for the same
    // reasons.
    if (mode == ActionMode::Test) return {};
    const bool saved = data_.Commit([&] {
        data_.UpdateBatteryList(batteryLevel, -1);
        data_.UpdateInsertedItemList(itemLevel, batteryLevel);
        // A removal left over from a damaged save must not take the new battery out.
        data_.UpdateRemoveList(itemLevel, "");
    });
    if (!saved) return {ActionOutcome::NotSaved};
    items_.UpdateItemsListDataBatteries();
    formula_.RecalculateMiningAmounts();
    return {};
}

}  // namespace dv
