#pragma once

namespace dv {

// The recomputations a new lab level asks for, answered by the parts above the lab that own
// the figures; the lab purchase calls the one its upgrade needs, so the level counts at once.
class LabRecalculation {
public:
    virtual ~LabRecalculation() = default;
    // The pause between two worker passes, from the worker-speed level.
    virtual void RecalculateWorkerMiningTime() = 0;
    // Every coin's tap, worker and bonus amounts.
    virtual void RecalculateMiningAmounts() = 0;
    // The chance of a bonus find.
    virtual void RecalculateBonusMiningChance() = 0;
    // Every item's price, with the new price factor.
    virtual void UpdateItemsListDataPrice() = 0;
};

}  // namespace dv
