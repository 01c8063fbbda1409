#pragma once

namespace dv {

// One level record of a cooler: the value while at this level and the price of the next one.
struct CoolerUpgradeData {
    int Level = 0;
    double UpgradeAmount = 0;
    int BatteryLevel = 0;
    int BatteryAmount = 0;
    double BitcoinAmount = 0;
};

}  // namespace dv
