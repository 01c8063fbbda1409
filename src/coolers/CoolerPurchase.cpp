/*
 * Prices a cooler's next level and raises it, paying in batteries and Bitcoins at once.
 * UpgradeCooler works out the cost through GetPrice, checks both holdings, then either stops with
 * the answer (test mode) or pays and raises the level in one commit. Bitcoins are held by the
 * economy and batteries by the game data, so the commit writes to both.
 */
#include "coolers/CoolerPurchase.h"

#include <cmath>

#include "coolers/CoolerData.h"
#include "coolers/CoolerEconomy.h"
#include "core/GameDataController.h"

namespace dv {

namespace {

double RoundHalfToEven(double value) {
    const double down = std::floor(value);
    const double rest = value - down;
    if (rest > 0.5) return down + 1;
    if (rest < 0.5) return down;
    // An exact half goes to the even neighbour: 25 percent of 10 is 2.5 and gives 2, of 30 is 7.5
    // and gives 8.
    return std::fmod(down, 2) == 0 ? down : down + 1;
}

}  // namespace

// Multiplied before it is divided, so a half stays an exact half and rounds to even.
double CoolerPurchase::GetDiscount(double price, int discountSize) {
    return RoundHalfToEven(price * discountSize / 100);
}

CoolerPrice CoolerPurchase::GetPrice(const Cooler& cooler, CoolerPriceKind kind) const {
    CoolerPrice price{cooler.GetBatteryLevel(), cooler.GetPriceInBattery(), cooler.GetPriceInBitcoin()};
    if (kind == CoolerPriceKind::Full) return price;
    const int size = data_.GetCoolerUpgradeDiscountSize();
    // The part taken off is rounded, not the price left: 10 batteries at 25 percent cost 10 - 2 =
    // 8.
    price.batteries -= static_cast<int>(GetDiscount(price.batteries, size));
    price.bitcoins -= GetDiscount(price.bitcoins, size);
    return price;
}

CoolerUpgradeResult CoolerPurchase::UpgradeCooler(int coolerId, int fromLevel, CoolerPriceKind kind, ActionMode mode) {
    if (coolerId < 1 || coolerId > CoolerData::coolerCount) return {{ActionOutcome::Unavailable, 0}};
    const Cooler& cooler = coolers_.GetCooler(coolerId);
    if (cooler.GetLevel() >= CoolerData::highestLevel) return {{ActionOutcome::MaximumReached, 0}};
    const CoolerPrice cost = GetPrice(cooler, kind);
    const ActionResult batteries =
        ActionResult::Paying(cost.batteries, data_.GetBatteryAmount(cost.batteryLevel), Currency::Batteries);
    const ActionResult bitcoins = ActionResult::Paying(cost.bitcoins, economy_.GetBitcoinAmount(), Currency::Bitcoin);
    CoolerUpgradeResult result{!batteries.IsDone() ? batteries : bitcoins,
                               {cost, batteries.IsDone(), bitcoins.IsDone()}};
    result.price = cost.bitcoins;
    // A stale level overrides even NotEnough, but the price and held flags stay in the result.
    if (cooler.GetLevel() != fromLevel) result = {{ActionOutcome::Unavailable, cost.bitcoins}, result.value};
    if (!result.IsDone() || mode == ActionMode::Test) return result;

    const double heldBefore = economy_.GetBitcoinAmount();
    const bool saved = data_.Commit([&] {
        data_.UpdateBatteryList(cost.batteryLevel, -cost.batteries);
        // Set before it is saved, because SaveBitcoinAmount writes what memory holds.
        economy_.SetBitcoinAmount(heldBefore - cost.bitcoins);
        economy_.SaveBitcoinAmount();
        data_.SetCoolerUpgradeLevel(coolerId, fromLevel + 1);
    });
    if (!saved) {
        // The held Bitcoins were already lowered in memory, so a failed commit has to put them
        // back.
        economy_.SetBitcoinAmount(heldBefore);
        result.outcome = ActionOutcome::NotSaved;
        return result;
    }
    // Reloads the level first, as ApplyCoolerLevel expects it stored and loaded.
    coolers_.UpdateCoolerUpgradeListLevel();
    economy_.ApplyCoolerLevel(coolerId);
    return result;
}

}  // namespace dv
