#include "mining/RunReset.h"

#include "coolers/CoolerData.h"
#include "core/GameDataController.h"
#include "items/ItemData.h"
#include "lab/GameUpgradeData.h"
#include "market/CryptaData.h"
#include "mining/MiningData.h"
#include "mining/MiningEngineController.h"
#include "workers/WorkerData.h"

namespace dv {

void RunReset::ResetGame() {
    GameDataController& data = parts_.data;
    data.ResetGame();
    // The store's reset deleted the saved coins; Bitcoin, which the new run keeps, would
    // otherwise live in memory only until the next save.
    parts_.crypta.SaveCryptaMiningData();
    data.SetNewGiftZoneUpdateTime(true);
    parts_.items.UpdateItemsListData();
    parts_.mining.UpdateMiningCoinsList();
    parts_.engine.StartCryptaAutoSale();
    UpdateResetCrystals();
    SetGameStartingData();
    parts_.crypta.RecalculateBonusMiningAmounts();
    parts_.crypta.RecalculateMiningAmounts();
}

void RunReset::UpdateResetCrystals() {
    GameDataController& data = parts_.data;
    const double passive = data.GetPlayerPassiveCrystals();
    const double moreCrystals = parts_.coolers.GetCooler(kCoolerMoreCrystals).GetCurrentUpgradeData();
    data.UpdatePlayerActiveCrystalsBy(passive + passive / 100 * moreCrystals);
    data.UpdatePlayerPassiveCrystalsBy(-passive);
}

// A fractional worker amount hires one more worker; the table has no more than 105.
void RunReset::SetGameStartingData() {
    GameDataController& data = parts_.data;
    const GameUpgradeData& lab = parts_.lab;
    data.UpdatePlayerMoneyBy(lab.GetGameUpgrade(GameUpgradeData::kStartingMoney).GetCurrentUpgradeData().amount);
    const double workers = lab.GetGameUpgrade(GameUpgradeData::kStartingWorkersAmount).GetCurrentUpgradeData().amount;
    const int item = static_cast<int>(lab.GetGameUpgrade(GameUpgradeData::kStartingItem).GetCurrentUpgradeData().amount);
    WorkerData& workerData = parts_.workers;
    for (int workerId = 1; workerId - 1 < workers && workerId <= WorkerData::kWorkerCount; ++workerId) {
        workerData.HireNewWorker();
        data.UpdateItemSelectedByWorker(workerId, item);
        data.UpdatePurchasedItemList(workerId, item, true);
    }
    parts_.engine.UpdateMiningFormula();
}

}  // namespace dv
