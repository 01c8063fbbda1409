#pragma once

#include <map>
#include <string>
#include <vector>

#include "items/Item.h"

namespace dv {

class CoolerData;
class GameDataController;
class GameUpgradeData;
class Localization;

// The 52 mining items. Empty until loaded, which reads the coolers and the lab: the
// start-up loads those first.
class ItemData {
public:
    static constexpr int kItemCount = 52;
    // Batteries come in levels 1 to this.
    static constexpr int kMaxBatteryLevel = 9;

    ItemData(const GameDataController& data, const Localization& localization, const GameUpgradeData& lab,
             const CoolerData& coolers);

    const std::map<int, Item>& GetItemList() const { return itemList_; }
    // Null outside 1..52.
    const Item* GetItem(int level) const;

    void UpdateItemsListData();
    void UpdateItemsListDataBatteries();
    void UpdateItemsListDataPrice();
    void TranslateItemsList();

    // The battery level saved in an item's slot, 0 for none or for a level that does not exist.
    static int SavedBatteryLevel(const std::vector<int>& inserted, int index);

    static std::vector<bool> GetDefaultPurchasedItemList();
    static std::vector<int> GetDefaultInsertedItemList();
    static std::vector<std::string> GetDefaultRemoveItemList();
    static std::vector<int> GetItemSelectedByWorkersDefaultList();

private:
    void ItemsListData();
    double GetItemReduction() const;

    const GameDataController& data_;
    const Localization& localization_;
    const GameUpgradeData& lab_;
    const CoolerData& coolers_;
    std::map<int, Item> itemList_;
};

}  // namespace dv
