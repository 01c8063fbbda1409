/*
 * Carries out item purchases: it checks the miner and the money, then changes money, ownership,
 * mining item and draw lists inside one Commit. The options for other workers and for previous
 * items run within that same Commit, so a widened purchase is saved or refused as a whole. The
 * draw lists live in the formula object and not in the save, which is why a refused save is
 * followed by rebuilding them. Coin amounts and the set of mined coins are recomputed once, after
 * a successful save.
 */
#include "items/ItemPurchase.h"

#include <algorithm>

#include "core/FormulaRecalculation.h"
#include "core/GameDataController.h"
#include "items/Item.h"
#include "items/ItemData.h"

namespace dv {

namespace {

// How the two options are stored.
constexpr int kOn = 1;
constexpr int kOff = 0;

ActionResult Saved(bool saved) { return {saved ? ActionOutcome::Done : ActionOutcome::NotSaved}; }

}  // namespace

// Searches from the end, so the first hit is the highest. The counter is one above the element and
// thus already the item index: for {true, false, true, false} it stops at 3.
int ItemPurchase::GetActiveItemId(const std::vector<bool>& purchasedItemList) {
    for (std::size_t i = purchasedItemList.size(); i > 0; --i)
        if (purchasedItemList[i - 1]) return static_cast<int>(i);
    return 1;
}

ActionResult ItemPurchase::BuyItem(int workerId, const Item& item, ActionMode mode) {
    GameDataController& data = data_;
    const double price = item.GetPrice();
    // The upper bound is inclusive because miner 0 is the player: with 3 hired workers the ids 0
    // to 3 are valid. The range is checked before the id is used for the ownership lookup.
    if (workerId < 0 || workerId > data.GetWorkersAmount() || data.IsItemPurchased(workerId, item.GetIndex()))
        return {ActionOutcome::Unavailable, price};
    const ActionResult paying = ActionResult::Paying(price, data.GetPlayerMoney(), Currency::Money);
    // A test ends here with the answer a real purchase would start from, and nothing has changed.
    if (!paying.IsDone() || mode == ActionMode::Test) return paying;
    const bool saved = data.Commit([&] {
        // Has to come first: the draw list and both options below work from the new mining item
        // and the money that is left.
        GiveItem(workerId, item.GetIndex(), price);
        formula_.UpdateMiningFormula(workerId);
        // At most one option widens a purchase: this one needs a worker as buyer, the next one the
        // player.
        if (IsWorkerMaxUpgradeOn() && workerId != 0) UpgradeOtherWorkers(item);
        if (IsBuyPreviousItemsOn() && workerId == 0) BuyPreviousItems();
    });
    if (!saved) {
        RebuildDrawLists();
        return {ActionOutcome::NotSaved, price};
    }
    RecalculateAfterPurchase();
    return {ActionOutcome::Done, price};
}

ActionResult ItemPurchase::BuyNextItem(int workerId, ActionMode mode) {
    if (workerId < 0 || workerId > data_.GetWorkersAmount()) return {ActionOutcome::Unavailable, 0};
    // Counts from the item the miner mines with, not from the highest owned one. From item 52 the
    // lookup of 53 gives null.
    const Item* next = items_.GetItem(data_.GetWorkerLevel(workerId) + 1);
    if (!next) return {ActionOutcome::MaximumReached, 0};
    return BuyItem(workerId, *next, mode);
}

ActionResult ItemPurchase::UpgradeOtherWorkers(const Item& item) {
    GameDataController& data = data_;
    const std::vector<int> selected = data.GetItemSelectedByWorkersList();
    // A damaged save may list more miners than were hired: nobody pays for those.
    const std::size_t miners = std::min(selected.size(), static_cast<std::size_t>(data.GetWorkersAmount()) + 1);
    double paid = 0;
    const bool saved = data.Commit([&] {
        for (std::size_t j = 1; j < miners; ++j) {
            // Money is read again for each worker because GiveItem lowers it: with 250 and a price
            // of 100, two workers are upgraded and a third is passed over. The buyer already mines
            // with this item and is skipped.
            if (item.GetPrice() > data.GetPlayerMoney() || selected[j] >= item.GetIndex()) continue;
            const int workerId = static_cast<int>(j);
            GiveItem(workerId, item.GetIndex(), item.GetPrice());
            formula_.UpdateMiningFormula(workerId);
            paid += item.GetPrice();
        }
    });
    if (!saved) {
        RebuildDrawLists();
        return {ActionOutcome::NotSaved, paid};
    }
    return {ActionOutcome::Done, paid};
}

ActionResult ItemPurchase::BuyPreviousItems() {
    GameDataController& data = data_;
    const std::vector<int> selected = data.GetItemSelectedByWorkersList();
    const int playerItem = selected.empty() ? 1 : selected.front();
    const std::vector<bool> owned = data.GetPurchasedItemList(0);
    double paid = 0;
    const bool saved = data.Commit([&] {
        for (const auto& [index, item] : items_.GetItemList()) {
            // The map is sorted by index, so no later item can be below the player's.
            if (index >= playerItem) break;
            const auto element = static_cast<std::size_t>(index - 1);
            if (element < owned.size() && owned[element]) continue;
            // Skips instead of stopping, since a later item can be cheaper: 31 costs less than 30.
            if (item.GetPrice() > data.GetPlayerMoney()) continue;
            GiveItem(0, index, item.GetPrice());
            paid += item.GetPrice();
        }
    });
    formula_.UpdateMiningFormula(0);
    return {saved ? ActionOutcome::Done : ActionOutcome::NotSaved, paid};
}

bool ItemPurchase::IsBuyPreviousItemsOn() const { return data_.IsBuyPreviousItemsEnabled() == kOn; }

ActionResult ItemPurchase::SwitchBuyPreviousItems() {
    // A stored value other than 1 counts as off, so the first press writes 1.
    const int switched = IsBuyPreviousItemsOn() ? kOff : kOn;
    return Saved(data_.Commit([&] { data_.SetBuyPreviousItem(switched); }));
}

bool ItemPurchase::IsWorkerMaxUpgradeOn() const { return data_.GetIsWorkerMaxUpgradeEnabled() == kOn; }

ActionResult ItemPurchase::SwitchWorkerMaxUpgrade() {
    const int switched = IsWorkerMaxUpgradeOn() ? kOff : kOn;
    return Saved(data_.Commit([&] { data_.SetIsWorkerMaxUpgradeEnabled(switched); }));
}

void ItemPurchase::RebuildDrawLists() {
    for (int workerId = 0; workerId <= data_.GetWorkersAmount(); ++workerId) formula_.UpdateMiningFormula(workerId);
}

void ItemPurchase::RecalculateAfterPurchase() {
    formula_.RecalculateMiningAmounts();
    formula_.UpdateMiningCoinsList();
}

// Checks neither money nor ownership, so callers do that first. It must run inside a Commit, or
// the payment and the item could be saved apart.
void ItemPurchase::GiveItem(int workerId, int itemIndex, double price) {
    GameDataController& data = data_;
    data.UpdatePlayerMoneyBy(-price);
    data.UpdatePurchasedItemList(workerId, itemIndex, true);
    data.UpdateItemSelectedByWorker(workerId, itemIndex);
}

}  // namespace dv
