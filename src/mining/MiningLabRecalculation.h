/*
 * Implements the lab's recomputation interface on top of the mining, coin and item catalogues.
 */
#pragma once

#include "lab/LabRecalculation.h"

namespace dv {

class CryptaData;
class GameUpgradeData;
class ItemData;
class MiningData;

// The lab's recomputations, done by the catalogues that hold the figures.
class MiningLabRecalculation : public LabRecalculation {
public:
    MiningLabRecalculation(MiningData& mining, CryptaData& crypta, ItemData& items, const GameUpgradeData& lab)
        : mining_(mining), crypta_(crypta), items_(items), lab_(lab) {}

    void RecalculateWorkerMiningTime() override;
    void RecalculateMiningAmounts() override;
    void RecalculateBonusMiningChance() override;
    void UpdateItemsListDataPrice() override;

private:
    // Held by reference, so all four must outlive this object, and a recomputation works from the
    // catalogues' state at the time of the call.
    MiningData& mining_;
    CryptaData& crypta_;
    ItemData& items_;
    const GameUpgradeData& lab_;
};

}  // namespace dv
