#pragma once

namespace dv {

// One level record of a lab upgrade: the value while at this level and the price, in active
// crystals, of buying the next one.
struct UpgradeData {
    double amount = 0;
    double price = 0;
};

}  // namespace dv
