#pragma once

#include <vector>

#include "core/ActionResult.h"

namespace dv {

class FormulaRecalculation;
class GameDataController;
class InsertBonusData;
class ItemData;

// What a battery of one level would do to one of an item's coins.
struct InsertBonusLine {
    int cryptaId = 0;
    int multiplier = 0;

    bool operator==(const InsertBonusLine&) const = default;
};

// One level the player could put into an item: how many are in stock and what it would give.
struct InsertOffer {
    int batteryLevel = 0;
    int batteryAmount = 0;
    std::vector<InsertBonusLine> lines;
};

// Putting a battery from the stock into an empty slot of one of the player's items. There
// is no wait: the battery leaves the stock and sits in the item in one save, and the
// mining amounts follow at once.
class BatteryInsertion {
public:
    BatteryInsertion(GameDataController& data, ItemData& items, const InsertBonusData& bonuses,
                     FormulaRecalculation& formula)
        : data_(data), items_(items), bonuses_(bonuses), formula_(formula) {}

    // Every level in stock, lowest first, each with the bonus it would give this item's coins.
    std::vector<InsertOffer> GetInsertOffers(int itemLevel) const;
    // The coins of the item a battery of this level would boost, in the item's order.
    // Bitcoin is never boosted, so never listed.
    std::vector<InsertBonusLine> GetBonusLines(int itemLevel, int batteryLevel) const;

    // Unavailable for an item the player does not own, a slot already filled, or a level
    // with no battery in stock.
    ActionResult InsertBatteryInItem(int itemLevel, int batteryLevel, ActionMode mode = ActionMode::Execute);

private:
    GameDataController& data_;
    ItemData& items_;
    const InsertBonusData& bonuses_;
    FormulaRecalculation& formula_;
};

}  // namespace dv
