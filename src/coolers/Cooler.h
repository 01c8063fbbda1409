#pragma once

#include <map>
#include <string>
#include <utility>

#include "coolers/CoolerUpgradeData.h"

namespace dv {

// One of the nine coolers with its level records, keyed by level 1..81.
class Cooler {
public:
    Cooler(int indexData, std::string coolerKey, std::string coolerTitle, std::string coolerEffect, int coolerLevel,
           std::map<int, CoolerUpgradeData> upgradeData);

    int GetIndex() const { return index_; }
    const std::string& GetCoolerKey() const { return key_; }
    const std::string& GetTitle() const { return title_; }
    const std::string& GetEffect() const { return effect_; }
    int GetLevel() const { return level_; }

    // The number of records; the highest level a cooler reaches is one less.
    int GetMaxLevel() const { return static_cast<int>(upgrade_.size()); }
    // A level without a record reads as an empty one (all zeros).
    const CoolerUpgradeData& GetUpgradeRecord(int level) const;
    double GetUpgradeAmount(int level) const { return GetUpgradeRecord(level).UpgradeAmount; }
    // The cooler's current value.
    double GetCurrentUpgradeData() const { return GetUpgradeAmount(level_); }
    double GetAfterUpgradeAmount() const { return GetUpgradeAmount(level_ + 1); }

    // The price of the next level, all from the current level's record.
    int GetBatteryLevel() const { return GetUpgradeRecord(level_).BatteryLevel; }
    int GetPriceInBattery() const { return GetUpgradeRecord(level_).BatteryAmount; }
    double GetPriceInBitcoin() const { return GetUpgradeRecord(level_).BitcoinAmount; }

    void UpdateLevel(int newLevel) { level_ = newLevel; }
    void UpdateTitle(std::string newTitle) { title_ = std::move(newTitle); }
    void UpdateEffect(std::string newEffect) { effect_ = std::move(newEffect); }

private:
    std::string key_;
    std::string title_;
    std::string effect_;
    int index_;
    int level_;
    std::map<int, CoolerUpgradeData> upgrade_;
};

}  // namespace dv
