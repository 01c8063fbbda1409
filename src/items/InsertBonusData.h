#pragma once

#include <map>

namespace dv {

// Multipliers a battery gives to the coins of the item it sits in, by the
// coin's position in the item's list, not by which coin it is.
class InsertBonusData {
public:
    using Bonus = std::map<int, int>;  // position from 1 -> multiplier

    InsertBonusData();

    // Empty for a level outside 1..9: such a battery boosts nothing.
    const Bonus& GetInsertBonusAmount(int batteryLevel) const;

private:
    std::map<int, Bonus> insertBonusList_;
};

}  // namespace dv
