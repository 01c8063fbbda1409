#pragma once

#include <map>

#include "core/Levelled.h"
#include "lab/UpgradeData.h"

namespace dv {

// The fixed data of the nine lab upgrades: keys, text keys and level records.
class GameUpgradeTable {
public:
    using Names = LevelledNames;

    // Upgrade id 1..9.
    static const Names& GetNames(int id);
    // The 45 level records of upgrade id 1..9, keyed by level.
    static std::map<int, UpgradeData> GetRecords(int id);
};

}  // namespace dv
