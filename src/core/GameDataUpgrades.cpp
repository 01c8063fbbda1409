/*
 * Saves the cooler and game upgrade levels as two lists; ids count from 1, a new level replaces
 * the old one, and an id outside its list changes nothing.
 */
#include "core/GameDataController.h"

namespace dv {

std::vector<int> GameDataController::GetCoolerUpgradeLevelList() const { return GetList(keys::coolerUpgradeLevelList); }

void GameDataController::SetCoolerUpgradeLevel(int coolerUpgradeId, int coolerUpgradeLevel) {
    SetListElement(keys::coolerUpgradeLevelList, coolerUpgradeId, coolerUpgradeLevel);
}

std::vector<int> GameDataController::GetGameUpgradeLevelList() const { return GetList(keys::gameUpgradeLevelList); }

void GameDataController::SetGameUpgradeLevel(int gameUpgradeId, int gameUpgradeLevel) {
    SetListElement(keys::gameUpgradeLevelList, gameUpgradeId, gameUpgradeLevel);
}

}  // namespace dv
