#pragma once

#include <map>

#include "coolers/CoolerUpgradeData.h"
#include "core/Levelled.h"

namespace dv {

// The fixed data of the nine coolers: keys, text keys and level records.
class CoolerTable {
public:
    using Names = LevelledNames;

    // Cooler id 1..9.
    static const Names& GetNames(int id);
    // The 81 level records of cooler id 1..9, keyed by level.
    static std::map<int, CoolerUpgradeData> GetRecords(int id);
};

}  // namespace dv
