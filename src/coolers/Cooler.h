#pragma once

#include "coolers/CoolerUpgradeData.h"
#include "core/Levelled.h"

namespace dv {

// One of the nine coolers with its level records, keyed by level 1..81.
class Cooler : public Levelled<CoolerUpgradeData> {
public:
    using Levelled::Levelled;

    const std::string& GetCoolerKey() const { return GetKey(); }
    const std::string& GetEffect() const { return GetText(); }
    // The number of records; the highest level a cooler reaches is one less.
    int GetMaxLevel() const { return GetRecordCount(); }
    const CoolerUpgradeData& GetUpgradeRecord(int level) const { return GetRecord(level); }
    double GetUpgradeAmount(int level) const { return GetRecord(level).UpgradeAmount; }
    // The cooler's current value.
    double GetCurrentUpgradeData() const { return GetUpgradeAmount(GetLevel()); }
    double GetAfterUpgradeAmount() const { return GetUpgradeAmount(GetLevel() + 1); }
    // The price of the next level, all from the current level's record.
    int GetBatteryLevel() const { return GetCurrentRecord().BatteryLevel; }
    int GetPriceInBattery() const { return GetCurrentRecord().BatteryAmount; }
    double GetPriceInBitcoin() const { return GetCurrentRecord().BitcoinAmount; }
};

}  // namespace dv
