#include "workers/WorkerHire.h"

#include <algorithm>

#include "core/FormulaRecalculation.h"
#include "core/GameDataController.h"
#include "lab/GameUpgradeData.h"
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

ActionResult WorkerHire::HireNewWorker(ActionMode mode) {
    if (!IsNewWorkerAvailable()) return {ActionOutcome::MaximumReached, 0};
    const double price = GetNewWorkerPrice();
    const ActionResult paying = ActionResult::Paying(price, data_.GetPlayerMoney(), Currency::Money);
    if (!paying.IsDone() || mode == ActionMode::Test) return paying;
    // The purchased list already holds item 1 by its default.
    if (!AddWorker(price, kFirstItem, false)) return {ActionOutcome::NotSaved, price};
    return {ActionOutcome::Done, price};
}

int WorkerHire::GrantWorker(int itemId) {
    if (data_.GetWorkersAmount() >= WorkerData::kWorkerCount) return 0;
    return AddWorker(0, itemId, true) ? data_.GetWorkersAmount() : 0;
}

// The tally list is the record of who is hired, so it is saved with the money paid.
bool WorkerHire::AddWorker(double price, int itemId, bool owned) {
    GameDataController& data = data_;
    const int workerId = data.GetWorkersAmount() + 1;
    const bool saved = data.Commit([&] {
        workers_.HireNewWorker();
        if (price != 0) data.UpdatePlayerMoneyBy(-price);
        data.UpdateItemSelectedByWorker(workerId, itemId);
        if (owned) data.UpdatePurchasedItemList(workerId, itemId, true);
        data.SaveWorkerMiningDataList();
        data.SaveTotalMiningAmount();
    });
    if (!saved) {
        workers_.DismissLastWorker();
        return false;
    }
    formula_.UpdateMiningFormula(workerId);
    return true;
}

}  // namespace dv
