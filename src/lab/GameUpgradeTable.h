#pragma once

#include <map>
#include <string_view>

#include "lab/UpgradeData.h"

namespace dv {

// The fixed data of the nine lab upgrades: keys, text keys and level records.
class GameUpgradeTable {
public:
    struct Names {
        std::string_view key;
        std::string_view titleKey;
        std::string_view shortTitleKey;
    };

    // Upgrade id 1..9.
    static const Names& GetNames(int id);
    // The 45 level records of upgrade id 1..9, keyed by level.
    static std::map<int, UpgradeData> GetRecords(int id);
};

}  // namespace dv
