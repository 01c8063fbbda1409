/*
 * Forwards each lab recomputation to the catalogue that holds the figure; only the worker interval
 * needs an input, the worker-speed upgrade, which is looked up afresh on each call.
 */
#include "mining/MiningLabRecalculation.h"

#include "items/ItemData.h"
#include "lab/GameUpgradeData.h"
#include "market/CryptaData.h"
#include "mining/MiningData.h"

namespace dv {

void MiningLabRecalculation::RecalculateWorkerMiningTime() {
    mining_.RecalculateWorkerMiningTime(lab_.GetGameUpgrade(GameUpgradeData::kWorkerSpeed));
}

void MiningLabRecalculation::RecalculateMiningAmounts() { mining_.RecalculateMiningAmounts(); }

void MiningLabRecalculation::RecalculateBonusMiningChance() { crypta_.RecalculateBonusMiningChance(); }

void MiningLabRecalculation::UpdateItemsListDataPrice() { items_.UpdateItemsListDataPrice(); }

}  // namespace dv
