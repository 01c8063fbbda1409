/*
 * Ends the current run and starts the next as one save transaction, and puts the old run back when
 * the save refuses it. ResetGame copies the coin amounts and worker tallies, then hands
 * StartNextRun to Commit; on failure it writes the copies back and recomputes the rest from the
 * save. StartNextRun clears the store first, then grants crystals, money and workers, and rebuilds
 * the coin list and mining amounts last.
 */
#include "mining/RunReset.h"

#include <vector>

#include "coolers/CoolerData.h"
#include "core/GameDataController.h"
#include "items/ItemData.h"
#include "lab/GameUpgradeData.h"
#include "market/CryptaData.h"
#include "mining/MiningData.h"
#include "mining/MiningEngineController.h"
#include "workers/WorkerData.h"
#include "workers/WorkerHire.h"

namespace dv {

ActionResult RunReset::ResetGame(ActionMode mode) {
    if (mode == ActionMode::Test) return {ActionOutcome::Done, 0};
    std::vector<double> held;
    // Amounts are kept by position, without ids, so the write-back relies on the list keeping its
    // order and length through the commit.
    for (const auto& [id, coin] : parts_.crypta.GetCryptaList()) held.push_back(coin.GetAmount());
    WorkerData& workers = parts_.workers;
    const std::vector<double> tallies = workers.GetWorkerMiningDataList();
    const double totalMined = workers.GetTotalWorkerMined();
    if (parts_.data.Commit([this] { StartNextRun(); })) return {ActionOutcome::Done, 0};
    auto amount = held.begin();
    for (auto& [id, coin] : parts_.crypta.GetCryptaList()) coin.SetAmount(*amount++);
    workers.GetWorkerMiningDataList() = tallies;
    workers.ResetTotalWorkerMined();
    workers.UpdateTotalWorkerMined(totalMined);
    // Runs after the amounts and tallies are back, so what is derived here comes from the old run.
    RecomputeFromSave();
    return {ActionOutcome::NotSaved, 0};
}

// The set of mined coins is rebuilt once the starting workers mine: their coins belong to it.
void RunReset::StartNextRun() {
    GameDataController& data = parts_.data;
    data.ResetGame();
    // The store's reset deleted the saved coins; Bitcoin, which the new run keeps, would
    // otherwise live in memory only until the next save.
    parts_.crypta.SaveCryptaMiningData();
    data.SetNewGiftZoneUpdateTime(true);
    parts_.items.UpdateItemsListData();
    parts_.engine.StartCryptaAutoSale();
    UpdateResetCrystals();
    SetGameStartingData();
    parts_.mining.UpdateMiningCoinsList();
    parts_.crypta.RecalculateBonusMiningAmounts();
    parts_.crypta.RecalculateMiningAmounts();
}

void RunReset::RecomputeFromSave() {
    parts_.items.UpdateItemsListData();
    parts_.engine.UpdateMiningFormula();
    parts_.mining.UpdateMiningCoinsList();
    parts_.crypta.RecalculateBonusMiningAmounts();
    parts_.crypta.RecalculateMiningAmounts();
    parts_.engine.StartCryptaAutoSale();
}

void RunReset::UpdateResetCrystals() {
    GameDataController& data = parts_.data;
    const double passive = data.GetPlayerPassiveCrystals();
    const double moreCrystals = parts_.coolers.GetCooler(kCoolerMoreCrystals).GetCurrentUpgradeData();
    // With 200 passive crystals and 10 from the cooler, 200 + 200 / 100 * 10 adds 220 active ones.
    // The whole passive amount is then taken off, so it is not converted twice.
    data.UpdatePlayerActiveCrystalsBy(passive + passive / 100 * moreCrystals);
    data.UpdatePlayerPassiveCrystalsBy(-passive);
}

// A fractional worker amount hires one more worker; the table has no more than 105.
void RunReset::SetGameStartingData() {
    GameDataController& data = parts_.data;
    const GameUpgradeData& lab = parts_.lab;
    data.UpdatePlayerMoneyBy(lab.GetGameUpgrade(GameUpgradeData::kStartingMoney).GetCurrentUpgradeData().amount);
    const double workers = lab.GetGameUpgrade(GameUpgradeData::kStartingWorkersAmount).GetCurrentUpgradeData().amount;
    const int item =
        static_cast<int>(lab.GetGameUpgrade(GameUpgradeData::kStartingItem).GetCurrentUpgradeData().amount);
    // An amount of 2.5 hires three: 0, 1 and 2 are below it, 3 is not. At 0 nobody is hired.
    for (int workerId = 1; workerId - 1 < workers && workerId <= WorkerData::kWorkerCount; ++workerId)
        parts_.hire.GrantWorker(item);
    // Comes last, so the formula is updated with the new workers in place.
    parts_.engine.UpdateMiningFormula();
}

}  // namespace dv
