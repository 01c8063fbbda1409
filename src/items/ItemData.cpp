/*
 * Turns a fixed table of 52 rows into the map of items the game reads, adding what depends on the
 * player: the translated title, the reduced price and the battery saved in the item's slot. The
 * full load must come first, because the narrower updates of batteries, prices and titles loop
 * over entries already in the map and do nothing while it is empty. Each of them takes its value
 * again from the table, the base price or the stored list, so running one twice gives the same
 * result. The static functions need no load: they check a saved battery level and give the default
 * lists.
 */
#include "items/ItemData.h"

#include "coolers/CoolerData.h"
#include "core/GameDataController.h"
#include "lab/GameUpgradeData.h"
#include "platform/Localization.h"

namespace dv {

namespace {

// The part of an item that is the same for each player. Price after reduction, translated title
// and battery level are worked out from it in ItemsListData.
struct ItemRow {
    // Runs from 1 to 52 without gaps, in table order. RowOf depends on that, so a new row goes at
    // the end and kItemCount grows with it.
    int index;
    // A key for Localization, not text to show. TranslateItemsList comes back for it, since an
    // Item keeps the translated title and not the key.
    const char* titleKey;
    // Reaches 4.08e140 in the last row, far beyond a float or a 64-bit integer, so prices and
    // money compared with them have to stay double.
    double priceBase;
    // The weights of a row need not add up to 100: item 1 has 50 + 3 = 53, and item 52 has 100
    // from its first six coins plus 33 for coin 1. Code that draws from them cannot take 100 as
    // the total.
    CoinWeights miningCoins;
};

// Index, title key, base price, coin weights in the order they are drawn and boosted.
// Two prices dip on purpose: item 31 is cheaper than 30, item 36 cheaper than 35.
const std::vector<ItemRow>& ItemTable() {
    // Built on the first call and kept until the program ends, so the references that RowOf hands
    // out stay valid.
    static const std::vector<ItemRow> table = {
        {1, "Computer_table_for_mining", 0, {{2, 50}, {3, 3}}},
        {2, "Old_computer_from_90th", 2500, {{2, 70}, {3, 10}, {4, 10}}},
        {3, "Computer_chair", 12500, {{2, 68}, {3, 20}, {4, 10}, {5, 2}}},
        {4, "Sleeping_bed_for_relax", 562500, {{2, 44}, {3, 35}, {4, 15}, {5, 5}, {6, 1}}},
        {5, "Set_of_pencils_for_notes", 2e7, {{2, 5}, {3, 49}, {4, 30}, {5, 10}, {6, 5}, {7, 1}}},
        {6, "Mono_speakers_from_90th", 9.766e8, {{3, 15}, {4, 44}, {5, 25}, {6, 10}, {7, 5}, {8, 1}}},
        {7, "Night_mining_table_lamp", 6e10, {{4, 19}, {5, 40}, {6, 25}, {7, 10}, {8, 5}, {9, 1}}},
        {8, "TV_with_trade_market_channel", 4.13e13, {{5, 14}, {6, 45}, {7, 25}, {8, 10}, {9, 5}, {10, 1}, {1, 0.1f}}},
        {9, "Faster_computer_Intel_2", 2.62e16, {{6, 24}, {7, 35}, {8, 25}, {9, 10}, {10, 5}, {11, 1}, {1, 0.1f}}},
        {10, "Motivation_travel_picture", 8.83e18, {{7, 9}, {8, 50}, {9, 25}, {10, 10}, {11, 5}, {12, 1}, {1, 0.1f}}},
        {11,
         "Lamps_more_light_longer_day",
         1.62e22,
         {{8, 14}, {9, 40}, {10, 30}, {11, 10}, {12, 5}, {13, 1}, {1, 0.2f}}},
        {12,
         "Book_shelf_for_mining_books",
         3.98e25,
         {{9, 20}, {10, 40}, {11, 24}, {12, 10}, {13, 5}, {14, 1}, {1, 0.4f}}},
        {13, "Mining_secrets_season_1", 8.15e27, {{10, 25}, {11, 35}, {12, 25}, {13, 9}, {14, 5}, {15, 1}, {1, 0.8f}}},
        {14,
         "Second_hand_digital_speakers",
         3.48e31,
         {{11, 29}, {12, 30}, {13, 25}, {14, 10}, {15, 5}, {16, 1}, {1, 1.2f}}},
        {15,
         "Small_locker_to_keep_money",
         1.81e35,
         {{12, 20}, {13, 40}, {14, 25}, {15, 10}, {16, 4}, {17, 1}, {1, 1.6f}}},
        {16, "Mining_computer_level_1", 1.82e38, {{13, 19}, {14, 40}, {15, 26}, {16, 10}, {17, 4}, {18, 1}, {1, 2}}},
        {17,
         "Extra_case_for_more_mining",
         1.43e42,
         {{14, 20}, {15, 45}, {16, 20}, {17, 10}, {18, 4}, {19, 1}, {1, 2.5}}},
        {18,
         "Armchair_to_relax_after_work",
         1.32e46,
         {{15, 27}, {16, 38}, {17, 20}, {18, 10}, {19, 4}, {20, 1}, {1, 3}}},
        {19, "Table_in_living_room", 2.67e49, {{16, 30}, {17, 30}, {18, 25}, {19, 10}, {20, 4}, {21, 1}, {1, 3.5}}},
        {20,
         "Locker_to_keep_mining_stuff",
         7.13e49,
         {{17, 35}, {18, 30}, {19, 20}, {20, 10}, {21, 4}, {22, 1}, {1, 4}}},
        {21, "Mining_computer_level_2", 1.65e53, {{18, 40}, {19, 25}, {20, 20}, {21, 10}, {22, 4}, {23, 1}, {1, 4.5}}},
        {22, "Secrtes_of_mining_season_2", 4.5e56, {{19, 30}, {20, 30}, {21, 26}, {22, 9}, {23, 4}, {24, 1}, {1, 5}}},
        {23, "Blue_armchair", 1.4e60, {{20, 20}, {21, 35}, {22, 25}, {23, 15}, {24, 4}, {25, 1}, {1, 5.5}}},
        {24,
         "Movie_projector_evening_cinema",
         4.92e63,
         {{21, 25}, {22, 35}, {23, 25}, {24, 10}, {25, 4}, {26, 1}, {1, 6}}},
        {25, "One_more_money_locker", 1.92e67, {{22, 30}, {23, 20}, {24, 30}, {25, 15}, {26, 4}, {27, 1}, {1, 6.5}}},
        {26, "More_money_more_lockers", 8.29e70, {{23, 20}, {24, 30}, {25, 35}, {26, 10}, {27, 4}, {28, 1}, {1, 7}}},
        {27, "Mining_bookcase", 3.91e74, {{24, 15}, {25, 35}, {26, 30}, {27, 15}, {28, 4}, {29, 1}, {1, 8}}},
        {28,
         "New_generation_mining_computer",
         2.01e78,
         {{25, 10}, {26, 30}, {27, 35}, {28, 20}, {29, 4}, {30, 1}, {1, 9}}},
        {29,
         "Healthy_life_with_extra_oxygen",
         1.11e82,
         {{26, 15}, {27, 30}, {28, 30}, {29, 20}, {30, 4}, {31, 1}, {1, 10}}},
        {30,
         "Mobile_to_check_crypta_rates",
         6.69e85,
         {{27, 15}, {28, 25}, {29, 40}, {30, 15}, {31, 4}, {32, 1}, {1, 11}}},
        {31, "Mining_notebook", 5.89e85, {{28, 10}, {29, 30}, {30, 35}, {31, 20}, {32, 4}, {33, 1}, {1, 12}}},
        {32,
         "Wall_clock_with_market_time",
         6.1e88,
         {{29, 20}, {30, 25}, {31, 34}, {32, 16}, {33, 4}, {34, 1}, {1, 13}}},
        {33, "Set_of_mining_books", 7.06e91, {{30, 23}, {31, 25}, {32, 32}, {33, 15}, {34, 4}, {35, 1}, {1, 14}}},
        {34, "Lamps_in_living_room", 8.96e94, {{31, 20}, {32, 30}, {33, 30}, {34, 15}, {35, 4}, {36, 1}, {1, 15}}},
        {35, "Underground_mining_books", 1.23e98, {{32, 20}, {33, 30}, {34, 30}, {35, 15}, {36, 4}, {37, 1}, {1, 16}}},
        {36,
         "Table_lamp_for_night_mining",
         1.81e97,
         {{33, 20}, {34, 30}, {35, 30}, {36, 15}, {37, 4}, {38, 1}, {1, 17}}},
        {37, "Notebook_for_extra_mining", 8.53e99, {{34, 20}, {35, 30}, {36, 30}, {37, 15}, {38, 4}, {39, 1}, {1, 18}}},
        {38, "New_generation_mobile", 4.08e102, {{35, 20}, {36, 30}, {37, 30}, {38, 15}, {39, 4}, {40, 1}, {1, 19}}},
        {39, "Super_strong_mining_case", 1.98e105, {{36, 20}, {37, 30}, {38, 30}, {39, 15}, {40, 4}, {41, 1}, {1, 20}}},
        {40, "Mining_touchpad", 9.74e107, {{37, 20}, {38, 30}, {39, 30}, {40, 15}, {41, 4}, {42, 1}, {1, 21}}},
        {41, "Healthy_life", 4.84e110, {{38, 20}, {39, 30}, {40, 30}, {41, 15}, {42, 4}, {43, 1}, {1, 22}}},
        {42, "Powerfull_music_speakers", 2.43e113, {{39, 20}, {40, 30}, {41, 30}, {42, 15}, {43, 4}, {44, 1}, {1, 23}}},
        {43, "Lamp_in_living_room", 1.23e116, {{40, 20}, {41, 30}, {42, 30}, {43, 15}, {44, 4}, {45, 1}, {1, 24}}},
        {44, "Mining_nano_notebook", 6.34e118, {{41, 20}, {42, 30}, {43, 30}, {44, 15}, {45, 4}, {46, 1}, {1, 25}}},
        {45,
         "Mining_mobile_future_generation",
         3.28e121,
         {{42, 20}, {43, 30}, {44, 30}, {45, 15}, {46, 4}, {47, 1}, {1, 26}}},
        {46,
         "Mining_secrtes_from_top_miners",
         1.71e124,
         {{43, 20}, {44, 30}, {45, 30}, {46, 15}, {47, 4}, {48, 1}, {1, 27}}},
        {47,
         "Mining_secrtes_from_top_miners_2",
         9.01e126,
         {{44, 20}, {45, 30}, {46, 30}, {47, 15}, {48, 4}, {49, 1}, {1, 28}}},
        {48, "Decoration", 4.78e129, {{45, 20}, {46, 30}, {47, 30}, {48, 15}, {49, 4}, {50, 1}, {1, 29}}},
        {49, "Hidden_secret_of_mining", 2.55e132, {{46, 20}, {47, 30}, {48, 30}, {49, 15}, {50, 4}, {51, 1}, {1, 30}}},
        {50, "Mining_altar", 1.37e135, {{47, 20}, {48, 30}, {49, 30}, {50, 15}, {51, 4}, {52, 1}, {1, 31}}},
        {51, "Bitcoin_mining_books", 7.46e137, {{48, 20}, {49, 30}, {50, 30}, {51, 15}, {52, 4}, {53, 1}, {1, 32}}},
        {52,
         "Girlfriend_reward_and_motivation",
         4.08e140,
         {{49, 20}, {50, 30}, {51, 30}, {52, 15}, {53, 4}, {54, 1}, {1, 33}}},
    };
    return table;
}

// Ids of the two upgrades whose amounts GetItemReduction multiplies into the price factor.
constexpr int kReductionLabUpgrade = 5;  // "itemprice"
constexpr int kReductionCooler = 7;      // "cheapequipment"

// The table lists every item, in index order, so index − 1 finds its row.
const ItemRow& RowOf(int index) { return ItemTable()[index - 1]; }

// A stored 0 means "not bought yet", not "free".
double OneWhenZero(double value) { return value == 0 ? 1 : value; }

}  // namespace

// A damaged save must not put a battery that does not exist into an item.
int ItemData::SavedBatteryLevel(const std::vector<int>& inserted, int index) {
    // The saved list can be shorter than the table. With 40 stored entries, item 45 has no slot to
    // read and counts as empty.
    if (index < 1 || index > static_cast<int>(inserted.size())) return 0;
    const int level = inserted[index - 1];
    // A stored 9 passes, while 10 or -1 becomes 0, the same value as an empty slot. Callers can
    // therefore use the result as a level without checking it again.
    return level >= 1 && level <= kMaxBatteryLevel ? level : 0;
}

// Keeps references and loads nothing, so the four objects must outlive this one and GetItem gives
// null until the first load.
ItemData::ItemData(const GameDataController& data, const Localization& localization, const GameUpgradeData& lab,
                   const CoolerData& coolers)
    : data_(data), localization_(localization), lab_(lab), coolers_(coolers) {}

// The pointer leads into the map and stays good across later updates, as none of them removes an
// entry. BuyNextItem relies on the null past the last item to see that the maximum is reached.
const Item* ItemData::GetItem(int level) const {
    auto it = itemList_.find(level);
    return it == itemList_.end() ? nullptr : &it->second;
}

// Can be called again at any time after the first load: it then overwrites the 52 entries in
// place.
void ItemData::UpdateItemsListData() { ItemsListData(); }

// Assigning over the existing entries keeps every Item where it was, so a screen
// still holding one sees the new values instead of a dangling object.
void ItemData::ItemsListData() {
    // The stored list and the reduction are read once before the loop, so all items of one load
    // share the same state.
    const std::vector<int> inserted = data_.GetInsertedItemList();
    const double reduction = GetItemReduction();
    const Localization& localization = localization_;
    for (const ItemRow& row : ItemTable()) {
        // The constructor takes the base price before the reduced one. Both are doubles, so
        // swapping them would still compile. With a reduction of 0.9, item 3 gets 12500 and 11250.
        // The selected flag is set to false on each load.
        itemList_.insert_or_assign(
            row.index, Item{row.index, localization.Translate(row.titleKey), row.priceBase, row.priceBase * reduction,
                            false, SavedBatteryLevel(inserted, row.index), row.miningCoins});
    }
}

// Needed after the stored batteries change, because an Item holds its own copy of the level.
// Prices and titles stay as they are.
void ItemData::UpdateItemsListDataBatteries() {
    const std::vector<int> inserted = data_.GetInsertedItemList();
    for (auto& [index, item] : itemList_) item.UpdateInsertedBatteryLevel(SavedBatteryLevel(inserted, index));
}

// Works from the base price, so reductions do not pile up. When the factor goes from 0.9 to 0.8,
// item 2 goes from 2250 to 2000, not to 0.8 × 2250 = 1800.
void ItemData::UpdateItemsListDataPrice() {
    const double reduction = GetItemReduction();
    for (auto& [index, item] : itemList_) item.UpdatePrice(reduction);
}

// For a change of language. RowOf does no range check, which is fine here because the map's keys
// come from the same table.
void ItemData::TranslateItemsList() {
    const Localization& localization = localization_;
    for (auto& [index, item] : itemList_) item.UpdateTitle(localization.Translate(RowOf(index).titleKey));
}

// The factor for all item prices: 1 is the full price and a smaller value is cheaper. The two
// upgrades multiply rather than add, so 0.9 from the lab and 0.8 from the cooler give 0.72.
double ItemData::GetItemReduction() const {
    const double lab = lab_.GetGameUpgrade(kReductionLabUpgrade).GetCurrentUpgradeData().amount;
    const double cooler = coolers_.GetCooler(kReductionCooler).GetCurrentUpgradeData();
    // Without the replacement of 0, one upgrade not bought yet would make all items cost nothing.
    // With 0.9 from the lab and 0 from the cooler the factor is 0.9 × 1 = 0.9.
    return OneWhenZero(lab) * OneWhenZero(cooler);
}

// Element i stands for item i + 1, as in the inserted list, so the length has to follow
// kItemCount.
std::vector<bool> ItemData::GetDefaultPurchasedItemList() {
    std::vector<bool> list(kItemCount, false);
    // Item 1, whose base price is 0, is owned from the start.
    list[0] = true;
    return list;
}

// A 0 in each slot means that no battery is inserted, as SavedBatteryLevel reads it.
std::vector<int> ItemData::GetDefaultInsertedItemList() { return std::vector<int>(kItemCount, 0); }

// One empty string per item, which keeps this list as long as the other two.
std::vector<std::string> ItemData::GetDefaultRemoveItemList() { return std::vector<std::string>(kItemCount); }

// Indexed by miner, not by item: the single entry is the player, miner 0, mining with item 1.
std::vector<int> ItemData::GetItemSelectedByWorkersDefaultList() { return {1}; }

}  // namespace dv
