#pragma once

#include <vector>

#include "core/ActionResult.h"

namespace dv {

class CoolerData;
class GameDataController;
class Random;
struct BatterySet;

// What one level of a purchase gave.
struct BatteriesPack {
    int packId = 0;  // the battery level, 1..7
    int amount = 0;

    bool operator==(const BatteriesPack&) const = default;
};

// One pack per level drawn, in the order each level was first drawn; empty unless done.
using SetPurchase = ActionResultOf<std::vector<BatteriesPack>>;

// Buying a battery set: the crystals for a random draw of batteries, both saved together.
class BatterySetPurchase {
public:
    // The cooler whose value is the better-luck weight.
    static constexpr int betterLuckCooler = 9;

    BatterySetPurchase(GameDataController& data, const CoolerData& coolers, Random& random)
        : data_(data), coolers_(coolers), random_(random) {}

    // The better-luck cooler's current value; 0 while the coolers are not loaded.
    double GetBetterLuckSize() const;
    // The draw pool of a set: each level index 0..6 once for every whole j with
    // 0 <= j < its weight, the better-luck weight added at the set's better-luck level.
    static std::vector<int> Pool(const BatterySet& set, double betterLuck);

    // Test: affordable? Execute: draws, stocks the batteries and takes the price. An
    // unknown set is unavailable.
    SetPurchase BuySet(int setId, ActionMode mode = ActionMode::Execute);

private:
    std::vector<BatteriesPack> PickupRandomBatteries(const BatterySet& set);

    GameDataController& data_;
    const CoolerData& coolers_;
    Random& random_;
};

}  // namespace dv
