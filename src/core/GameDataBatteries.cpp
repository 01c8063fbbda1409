/*
 * Keeps battery counts and upgrade end times as two saved lists indexed by battery level from 1;
 * each call goes straight to the save through the shared list helpers.
 */
#include "core/GameDataController.h"

#include <algorithm>
#include <limits>

namespace dv {

std::vector<int> GameDataController::GetBatteryList() const { return GetList(keys::batteryItemList); }

int GameDataController::GetBatteryAmount(int level) const { return GetListElement(keys::batteryItemList, level); }

void GameDataController::UpdateBatteryList(int level, int amount) {
    // Widened so the sum cannot overflow, then clamped: 5 with -8 gives 0. A level outside the
    // list writes nothing.
    const long long sum = static_cast<long long>(GetBatteryAmount(level)) + amount;
    SetListElement(keys::batteryItemList, level,
                   static_cast<int>(std::clamp<long long>(sum, 0, std::numeric_limits<int>::max())));
}

std::vector<std::string> GameDataController::GetUpgradeList() const { return GetList(keys::batteryUpgradeList); }

void GameDataController::UpdateUpgradeList(int level, const std::string& upgradeEndTime) {
    SetListElement(keys::batteryUpgradeList, level, upgradeEndTime);
}

std::string GameDataController::UpgradeBatteryEndTime(int level) const {
    return GetListElement(keys::batteryUpgradeList, level);
}

}  // namespace dv
