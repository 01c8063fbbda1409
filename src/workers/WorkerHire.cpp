#include "workers/WorkerHire.h"

#include <algorithm>

#include "core/Game.h"
#include "core/GameDataController.h"
#include "core/RunReset.h"
#include "lab/GameUpgradeData.h"
#include "mining/MiningData.h"
#include "platform/PreferenceStore.h"
#include "workers/WorkerData.h"

namespace dv {

namespace {

constexpr int kFirstItem = 1;

}  // namespace

// Read at its current level each time, so lab levels bought since the last reset lower
// the position too.
int WorkerHire::HirePosition() const {
    const int hired = game_.Data().GetWorkersAmount();
    const double granted = game_.Lab().GetGameUpgrade(RunReset::kLabStartingWorkersAmount).GetCurrentUpgradeData().amount;
    const int position = std::max(1, hired + 1 - static_cast<int>(granted));
    if (hired >= WorkerData::kWorkerCount || position > WorkerData::kWorkerCount) return 0;
    return position;
}

double WorkerHire::GetNewWorkerPrice() const {
    const int position = HirePosition();
    if (position == 0) return 0;
    return game_.Workers().GetWorkerList().at(position).GetPrice();
}

int WorkerHire::HireNewWorker(double price) {
    if (!IsNewWorkerAvailable()) return 0;
    GameDataController& data = game_.Data();
    game_.Workers().HireNewWorker();
    const int workerId = data.GetWorkersAmount();
    // The price and the new worker's item land in the save together.
    game_.Prefs().Transaction([&] {
        data.UpdatePlayerMoneyBy(-price);
        // The purchased list already holds item 1 by its default.
        data.UpdateItemSelectedByWorker(workerId, kFirstItem);
    });
    game_.Mining().UpdateMiningFormula(workerId);
    return workerId;
}

}  // namespace dv
