#include "workers/WorkerHire.h"

#include <algorithm>

#include "core/FormulaRecalculation.h"
#include "core/GameDataController.h"
#include "lab/GameUpgradeData.h"
#include "platform/PreferenceStore.h"
#include "workers/WorkerData.h"

namespace dv {

namespace {

constexpr int kFirstItem = 1;

}  // namespace

// Read at its current level each time, so lab levels bought since the last reset lower
// the position too.
int WorkerHire::HirePosition() const {
    const int hired = data_.GetWorkersAmount();
    const double granted = lab_.GetGameUpgrade(GameUpgradeData::kStartingWorkersAmount).GetCurrentUpgradeData().amount;
    const int position = std::max(1, hired + 1 - static_cast<int>(granted));
    if (hired >= WorkerData::kWorkerCount || position > WorkerData::kWorkerCount) return 0;
    return position;
}

double WorkerHire::GetNewWorkerPrice() const {
    const int position = HirePosition();
    if (position == 0) return 0;
    return workers_.GetWorkerList().at(position).GetPrice();
}

int WorkerHire::HireNewWorker(double price) {
    if (!IsNewWorkerAvailable()) return 0;
    workers_.HireNewWorker();
    const int workerId = data_.GetWorkersAmount();
    // The price and the new worker's item land in the save together.
    data_.Prefs().Transaction([&] {
        data_.UpdatePlayerMoneyBy(-price);
        // The purchased list already holds item 1 by its default.
        data_.UpdateItemSelectedByWorker(workerId, kFirstItem);
    });
    formula_.UpdateMiningFormula(workerId);
    return workerId;
}

}  // namespace dv
