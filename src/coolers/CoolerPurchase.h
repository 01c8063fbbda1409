#pragma once

#include "core/ActionResult.h"

namespace dv {

class Cooler;
class CoolerData;
class CoolerEconomy;
class GameDataController;

// The price of a cooler's next level, in two currencies at once.
struct CoolerPrice {
    int batteryLevel = 0;
    int batteries = 0;
    double bitcoins = 0;

    bool operator==(const CoolerPrice&) const = default;
};

// The full price, or the lower one paid after a rewarded video watched to its end.
enum class CoolerPriceKind { Full, Discounted };

// The whole price of a level, and which of its parts are held.
struct CoolerCost {
    CoolerPrice price;
    bool batteriesHeld = false;
    bool bitcoinsHeld = false;
};

// `price` is the Bitcoin part; the value the whole price, given whatever the outcome once
// the cooler has a next level. Batteries lacking are told before Bitcoin lacking.
using CoolerUpgradeResult = ActionResultOf<CoolerCost>;

// Raising a cooler one level, paid in batteries of the cooler's battery level and
// Bitcoins. The stock, the held Bitcoins and the new level are saved together; the new
// level is then in force at once.
class CoolerPurchase {
public:
    CoolerPurchase(GameDataController& data, CoolerData& coolers, CoolerEconomy& economy)
        : data_(data), coolers_(coolers), economy_(economy) {}

    // What `discountSize` percent takes off a price: a whole number, halves to the even one.
    static double GetDiscount(double price, int discountSize);
    CoolerPrice GetPrice(const Cooler& cooler, CoolerPriceKind kind) const;

    // The level after `fromLevel`, the one the player saw: a cooler that has moved on
    // since is not raised again (Unavailable). At the highest level: MaximumReached; a
    // part of the price not held: NotEnough.
    CoolerUpgradeResult UpgradeCooler(int coolerId, int fromLevel, CoolerPriceKind kind,
                                      ActionMode mode = ActionMode::Execute);

private:
    GameDataController& data_;
    CoolerData& coolers_;
    CoolerEconomy& economy_;
};

}  // namespace dv
