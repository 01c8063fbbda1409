#pragma once

#include <vector>

namespace dv {

class FormulaRecalculation;
class GameDataController;
class ItemData;
class Item;

// What buying an item does to the game, apart from the screens: the money, the owned and
// selected items, the draw lists, and the two options that widen a purchase. The shop's
// buy button runs it only while the price was covered when its panel was drawn, so it
// does not test the money for the bought item itself.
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

    // Pays the item for the worker (0 is the player), offers it as the worker's mining
    // item, rebuilds that worker's draw list, then widens the purchase as the options say.
    void BuyItem(int workerId, const Item& item);
    // The same item for every other hired worker that mines with a lower one, while the
    // money lasts.
    void UpgradeOtherWorkers(const Item& item);
    // Every item below the player's mining item that the player lacks, cheapest skipped
    // when unaffordable, in index order.
    void BuyPreviousItems();
    // After a purchase: the coin amounts and the set of mined coins.
    void RecalculateAfterPurchase();

private:
    // Pays, marks owned and offers as mining item; draw lists are the caller's.
    void GiveItem(int workerId, int itemIndex, double price);

    GameDataController& data_;
    const ItemData& items_;
    FormulaRecalculation& formula_;
};

}  // namespace dv
