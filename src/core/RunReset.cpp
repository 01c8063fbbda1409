/*
 * Carries the game from one run into the next through the store, engine and catalogues that Game
 * holds. ResetGame clears the old run first, then refreshes the lists, pays out the crystals and
 * grants the lab's starting money and workers. The mining amounts are recalculated last, once the
 * starting workers have their items.
 */
#include "core/RunReset.h"

#include "coolers/CoolerData.h"
#include "core/Game.h"
#include "core/GameDataController.h"
#include "items/ItemData.h"
#include "lab/GameUpgradeData.h"
#include "market/CryptaData.h"
#include "mining/MiningData.h"
#include "mining/MiningEngineController.h"
#include "workers/WorkerData.h"

namespace dv {

void RunReset::ResetGame() {
    GameDataController& data = game_.Data();
    data.ResetGame();
    // The store's reset deleted the saved coins; Bitcoin, which the new run keeps, would
    // otherwise live in memory only until the next save.
    game_.Crypta().SaveCryptaMiningData();
    data.SetNewGiftZoneUpdateTime(true);
    game_.Items().UpdateItemsListData();
    game_.Mining().UpdateMiningCoinsList();
    game_.Engine().StartCryptaAutoSale();
    UpdateResetCrystals();
    SetGameStartingData();
    game_.Crypta().RecalculateBonusMiningAmounts();
    game_.Crypta().RecalculateMiningAmounts();
}

void RunReset::UpdateResetCrystals() {
    GameDataController& data = game_.Data();
    const double passive = data.GetPlayerPassiveCrystals();
    const double moreCrystals = game_.Coolers().GetCooler(kCoolerMoreCrystals).GetCurrentUpgradeData();
    // With 200 passive crystals and a cooler value of 10, the player gets 200 + 200 / 100 * 10 =
    // 220 active ones.
    data.UpdatePlayerActiveCrystalsBy(passive + passive / 100 * moreCrystals);
    // Taking off the amount just converted keeps a later call from paying for the same crystals
    // again.
    data.UpdatePlayerPassiveCrystalsBy(-passive);
}

// A fractional worker amount hires one more worker; the table has no more than 105.
void RunReset::SetGameStartingData() {
    GameDataController& data = game_.Data();
    const GameUpgradeData& lab = game_.Lab();
    data.UpdatePlayerMoneyBy(lab.GetGameUpgrade(kLabStartingMoney).GetCurrentUpgradeData().amount);
    const double workers = lab.GetGameUpgrade(kLabStartingWorkersAmount).GetCurrentUpgradeData().amount;
    const int item = static_cast<int>(lab.GetGameUpgrade(kLabStartingItem).GetCurrentUpgradeData().amount);
    WorkerData& workerData = game_.Workers();
    // An amount of 2.5 gives ids 1, 2 and 3, since 0, 1 and 2 are below it; 0 hires nobody.
    for (int workerId = 1; workerId - 1 < workers && workerId <= WorkerData::kWorkerCount; ++workerId) {
        workerData.HireNewWorker();
        data.UpdateItemSelectedByWorker(workerId, item);
        data.UpdatePurchasedItemList(workerId, item, true);
    }
    game_.Engine().UpdateMiningFormula();
}

}  // namespace dv
