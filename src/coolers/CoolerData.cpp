/*
 * Sets the catalogue up with the cooler count, the level limit and the table functions, then feeds
 * it the saved level list, either to load the coolers or to refresh their levels alone.
 */
#include "coolers/CoolerData.h"

#include "coolers/CoolerTable.h"
#include "core/GameDataController.h"

namespace dv {

CoolerData::CoolerData(const GameDataController& data, const Localization& localization)
    : data_(data),
      catalogue_({coolerCount, highestLevel, &CoolerTable::GetNames, &CoolerTable::GetRecords}, localization) {}

void CoolerData::UpdateCoolerUpgradeListData() { catalogue_.Load(data_.GetCoolerUpgradeLevelList()); }

void CoolerData::UpdateCoolerUpgradeListLevel() { catalogue_.UpdateLevels(data_.GetCoolerUpgradeLevelList()); }

}  // namespace dv
