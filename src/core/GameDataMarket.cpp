/*
 * Keeps the coin amounts, the bonus levels and the automatic sale setting, each under one key of
 * the save. The two lists go through the shared list code, while the sale setting is one JSON
 * record.
 */
#include "core/GameDataController.h"

#include <cmath>

#include "core/JsonHelper.h"

namespace dv {

std::vector<double> GameDataController::GetMinedCryptaAmountList() const {
    return GetList(keys::minedCryptaAmountList);
}

void GameDataController::SaveMinedCryptaAmountList(const std::vector<double>& newMinedCryptaAmountList) {
    SetList(keys::minedCryptaAmountList.name, newMinedCryptaAmountList);
}

// A level counts purchases: one that is negative or not a number reads as none bought.
std::vector<double> GameDataController::GetBonusMiningLevelList() const {
    auto levels = GetList(keys::bonusMiningLevelList);
    for (double& level : levels)
        if (!std::isfinite(level) || level < 0) level = 0;
    return levels;
}

// Despite its name, cryptaIndex counts from 1; 0 changes nothing.
void GameDataController::UpdateBonusMiningLevelList(int cryptaIndex, double newLevel) {
    SetListElement(keys::bonusMiningLevelList, cryptaIndex, newLevel);
}

// A record that does not parse gives a default AutoSale.
AutoSale GameDataController::GetAutoSale() const {
    const std::string text = prefs_.GetString(keys::autoSale.name, "");
    return JsonHelper::FromRecordJson<AutoSale>(text).value_or(AutoSale{});
}

void GameDataController::SetAutoSale(const AutoSale& autoSale) {
    Put(keys::autoSale.name, JsonHelper::ToRecordJson(autoSale));
}

}  // namespace dv
