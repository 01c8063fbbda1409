/*
 * Connects the saved lab levels to the catalogue, which takes names and records from the fixed
 * table: one full load, then level refreshes.
 */
#include "lab/GameUpgradeData.h"

#include "core/GameDataController.h"
#include "lab/GameUpgradeTable.h"

namespace dv {

GameUpgradeData::GameUpgradeData(const GameDataController& data, const Localization& localization)
    : data_(data),
      catalogue_({gameUpgradeCount, highestLevel, &GameUpgradeTable::GetNames, &GameUpgradeTable::GetRecords},
                 localization) {}

void GameUpgradeData::UpdateGameUpgradeListData() { catalogue_.Load(data_.GetGameUpgradeLevelList()); }

// Must follow a saved level change, since GetGameUpgrade answers from the catalogue, not the save.
void GameUpgradeData::UpdateGameUpgradeListLevel() { catalogue_.UpdateLevels(data_.GetGameUpgradeLevelList()); }

}  // namespace dv
