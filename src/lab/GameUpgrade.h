#pragma once

#include "core/Levelled.h"
#include "lab/UpgradeData.h"

namespace dv {

// One of the nine lab upgrades with its level records, keyed by level 1..45.
class GameUpgrade : public Levelled<UpgradeData> {
public:
    using Levelled::Levelled;

    const std::string& GetShortTitle() const { return GetText(); }
    const UpgradeData& GetUpgradeData(int level) const { return GetRecord(level); }
    // Its amount is the upgrade's current value; its price buys the next level.
    const UpgradeData& GetCurrentUpgradeData() const { return GetCurrentRecord(); }
    // The number of records, which is also the highest level.
    int GetMaxUpgradeLevel() const { return GetRecordCount(); }
    double GetUpgradePrice(int level) const { return GetRecord(level).price; }
};

}  // namespace dv
