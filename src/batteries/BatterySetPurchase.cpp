/*
 * Sells a battery set for crystals by a weighted random draw. BuySet finds the set, checks its
 * price against the active crystals, lets PickupRandomBatteries draw, and books batteries and
 * price in one commit. The draw picks evenly from an expanded pool, where a level appears more
 * often the higher its weight.
 */
#include "batteries/BatterySetPurchase.h"

#include <algorithm>
#include <cmath>

#include "batteries/BatterySets.h"
#include "coolers/CoolerData.h"
#include "core/GameDataController.h"
#include "platform/Random.h"

namespace dv {

double BatterySetPurchase::GetBetterLuckSize() const {
    const auto& list = coolers_.GetCoolerList();
    const auto cooler = list.find(betterLuckCooler);
    return cooler == list.end() ? 0 : cooler->second.GetCurrentUpgradeData();
}

// With set 1 and a better luck of 2.5, level 3 weighs 2 + 2.5 = 4.5 and gets 5 entries, so the
// pool holds 84 + 14 + 5 = 103.
std::vector<int> BatterySetPurchase::Pool(const BatterySet& set, double betterLuck) {
    std::vector<int> pool;
    for (int index = 0; index < BatterySet::levelCount; ++index) {
        double weight = set.weights[static_cast<std::size_t>(index)];
        if (index + 1 == set.betterLuckLevel) weight += betterLuck;
        // A weight of 2.5 counts j = 0, 1, 2; a negative or broken one counts nothing.
        const double entries = std::isfinite(weight) && weight > 0 ? std::ceil(weight) : 0;
        pool.insert(pool.end(), static_cast<std::size_t>(entries), index);
    }
    return pool;
}

SetPurchase BatterySetPurchase::BuySet(int setId, ActionMode mode) {
    const BatterySet* set = batterysets::Find(setId);
    if (!set) return {{ActionOutcome::Unavailable, 0}};
    const double price = set->setPrice;
    const ActionResult paying = ActionResult::Paying(price, data_.GetPlayerActiveCrystals(), Currency::Crystals);
    if (!paying.IsDone() || mode == ActionMode::Test) return {paying};
    // Drawn before the commit, so the commit only books a fixed result; if the save fails, the
    // draw is dropped and not returned.
    std::vector<BatteriesPack> packs = PickupRandomBatteries(*set);
    const bool saved = data_.Commit([&] {
        for (const BatteriesPack& pack : packs) data_.UpdateBatteryList(pack.packId, pack.amount);
        data_.UpdatePlayerActiveCrystalsBy(-price);
    });
    if (!saved) return {{ActionOutcome::NotSaved, price}};
    return {paying, std::move(packs)};
}

std::vector<BatteriesPack> BatterySetPurchase::PickupRandomBatteries(const BatterySet& set) {
    const std::vector<int> pool = Pool(set, GetBetterLuckSize());
    std::vector<BatteriesPack> packs;
    if (pool.empty()) return packs;
    for (int draw = 0; draw < set.batteries; ++draw) {
        // The pool holds indices from 0, so 1 is added to get the level.
        const int level = pool[static_cast<std::size_t>(random_.Range(0, static_cast<int>(pool.size()) - 1))] + 1;
        auto pack =
            std::find_if(packs.begin(), packs.end(), [level](const BatteriesPack& p) { return p.packId == level; });
        // Repeats are merged: draws of 2, 1, 2, 1, 1 give two of level 2, then three of level 1.
        if (pack == packs.end())
            packs.push_back({level, 1});
        else
            ++pack->amount;
    }
    return packs;
}

}  // namespace dv
