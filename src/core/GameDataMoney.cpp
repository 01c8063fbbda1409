/*
 * Holds money and crystals as saved amounts, changed by adding a signed number to what the save
 * has. Only a change of money refreshes a view here.
 */
#include "core/GameDataController.h"

#include "core/MoneyView.h"

namespace dv {

double GameDataController::GetPlayerMoney() const { return GetNumber(keys::money); }

void GameDataController::UpdatePlayerMoneyBy(double num) {
    AddToNumber(keys::money, num);
    // Runs after the write, so a view that reads the amount back gets the new one; without a
    // registered screen there is nothing to refresh.
    if (interfaceController_) interfaceController_->UpdateMoneyLabel();
}

double GameDataController::GetPlayerActiveCrystals() const { return GetNumber(keys::activeCrystals); }
void GameDataController::UpdatePlayerActiveCrystalsBy(double num) { AddToNumber(keys::activeCrystals, num); }
double GameDataController::GetPlayerPassiveCrystals() const { return GetNumber(keys::passiveCrystals); }
void GameDataController::UpdatePlayerPassiveCrystalsBy(double num) { AddToNumber(keys::passiveCrystals, num); }

std::vector<double> GameDataController::GetCrystalEarningData() const { return GetList(keys::crystalEarningData); }

void GameDataController::SaveCrystalEarningData(const std::vector<double>& crystalEarningData) {
    SetList(keys::crystalEarningData.name, crystalEarningData);
}

}  // namespace dv
