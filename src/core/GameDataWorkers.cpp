/*
 * Links the stored worker values with the tallies kept in memory. The mined-amount getters read
 * what was last stored, while the two Save methods overwrite it from the tallies, so a getter can
 * lag behind until the next save. With no tallies registered, saving writes an empty list and 0.
 */
#include "core/GameDataController.h"

#include "core/RunMemory.h"

namespace dv {

int GameDataController::GetWorkerLevel(int workerId) const {
    const auto list = GetPurchasedItemList(workerId);
    // Searching from the end makes the highest owned item decide, whatever gaps lie below: {true,
    // false, true, false} gives 3.
    for (std::size_t i = list.size(); i > 0; --i)
        if (list[i - 1]) return static_cast<int>(i);
    return 1;
}

std::vector<double> GameDataController::GetWorkerMiningDataList() const { return GetList(keys::workerMiningDataList); }

void GameDataController::SaveWorkerMiningDataList() {
    SetList(keys::workerMiningDataList.name,
            workerTallies_ ? workerTallies_->GetWorkerMiningDataList() : std::vector<double>{});
}

double GameDataController::GetTotalMiningAmount() const { return GetNumber(keys::totalMiningAmount); }

void GameDataController::SaveTotalMiningAmount() {
    SetNumber(keys::totalMiningAmount, workerTallies_ ? workerTallies_->GetTotalWorkerMined() : 0);
}

// Hiring only grows the in-memory tally list, so the count is its length, not a saved number.
int GameDataController::GetWorkersAmount() const {
    return workerTallies_ ? static_cast<int>(workerTallies_->GetWorkerMiningDataList().size()) : 0;
}

int GameDataController::GetIsWorkerMaxUpgradeEnabled() const { return GetInt(keys::isWorkerMaxUpgradeEnabled); }
void GameDataController::SetIsWorkerMaxUpgradeEnabled(int status) { SetInt(keys::isWorkerMaxUpgradeEnabled, status); }

}  // namespace dv
