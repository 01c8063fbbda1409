#pragma once

#include <vector>

#include "core/ActionResult.h"

namespace dv {

class FormulaRecalculation;
class GameDataController;
class ItemData;
class Item;

// What buying an item does to the game, apart from the screens: the money, the owned and
// selected items, the draw lists, and the two options that widen a purchase. Everything a
// purchase changes is saved together.
class ItemPurchase {
public:
    // Buying from this item on is followed by an interstitial.
    static constexpr int kFirstItemWithInterstitial = 4;
    // Items this far above the active one show their hidden picture and no title.
    static constexpr int kVisibleItemsAhead = 3;

    ItemPurchase(GameDataController& data, const ItemData& items, FormulaRecalculation& formula)
        : data_(data), items_(items), formula_(formula) {}

    // The highest owned item, 1 when none is owned.
    static int GetActiveItemId(const std::vector<bool>& purchasedItemList);
    static bool IsHiddenVariant(int itemIndex, int activeItemId) {
        return itemIndex > activeItemId + kVisibleItemsAhead;
    }
    static bool ShowsInterstitial(int itemIndex) { return itemIndex >= kFirstItemWithInterstitial; }

    // The purchase of an item for a miner (0 is the player): paid, offered as the miner's
    // mining item, its draw list rebuilt, widened as the options say, then the coin amounts
    // and the set of mined coins recomputed. Its price is the item's own. An item already
    // owned, or a miner not hired, cannot be bought.
    ActionResult BuyItem(int workerId, const Item& item, ActionMode mode = ActionMode::Execute);
    // The item after the one the miner mines with, as BuyItem buys it; MaximumReached after
    // the last item.
    ActionResult BuyNextItem(int workerId, ActionMode mode = ActionMode::Execute);
    // The same item for every other hired worker that mines with a lower one, while the
    // money lasts; its price is what they cost together.
    ActionResult UpgradeOtherWorkers(const Item& item);
    // Every item below the player's mining item that the player lacks, cheapest skipped
    // when unaffordable, in index order; its price is what they cost together.
    ActionResult BuyPreviousItems();
    // The options that widen a purchase: the player's lower items bought along, and the
    // item of one worker bought for the others. Each press flips and saves one of them.
    bool IsBuyPreviousItemsOn() const;
    ActionResult SwitchBuyPreviousItems();
    bool IsWorkerMaxUpgradeOn() const;
    ActionResult SwitchWorkerMaxUpgrade();
    // After a purchase: the coin amounts and the set of mined coins.
    void RecalculateAfterPurchase();

private:
    // Pays, marks owned and offers as mining item; draw lists are the caller's.
    void GiveItem(int workerId, int itemIndex, double price);
    // After a refused save: every draw list from the items the save still holds.
    void RebuildDrawLists();

    GameDataController& data_;
    const ItemData& items_;
    FormulaRecalculation& formula_;
};

}  // namespace dv
