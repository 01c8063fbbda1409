#pragma once

#include <map>
#include <string>
#include <utility>

#include "lab/UpgradeData.h"

namespace dv {

// One of the nine lab upgrades with its level records, keyed by level 1..45.
class GameUpgrade {
public:
    GameUpgrade(int gameUpgradeIndex, std::string gameUpgradeKey, std::string gameUpgradeTitle,
                std::string gameUpgradeShortTitle, int gameUpgradeLevel, std::map<int, UpgradeData> upgradeDataData);

    int GetIndex() const { return index_; }
    const std::string& GetKey() const { return key_; }
    const std::string& GetTitle() const { return title_; }
    const std::string& GetShortTitle() const { return shortTitle_; }
    int GetLevel() const { return level_; }

    // A level without a record reads as an empty one (all zeros).
    const UpgradeData& GetUpgradeData(int level) const;
    // Its amount is the upgrade's current value; its price buys the next level.
    const UpgradeData& GetCurrentUpgradeData() const { return GetUpgradeData(level_); }
    // The number of records, which is also the highest level.
    int GetMaxUpgradeLevel() const { return static_cast<int>(upgradeData_.size()); }
    double GetUpgradePrice(int level) const { return GetUpgradeData(level).price; }

    void UpdateLevel(int newLevel) { level_ = newLevel; }
    void UpdateTitle(std::string newTitle) { title_ = std::move(newTitle); }
    void UpdateShortTitle(std::string newMainTitle) { shortTitle_ = std::move(newMainTitle); }

private:
    std::string key_;
    std::string title_;
    std::string shortTitle_;
    int level_;
    int index_;
    std::map<int, UpgradeData> upgradeData_;
};

}  // namespace dv
