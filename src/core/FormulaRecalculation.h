#pragma once

namespace dv {

// The recomputations of the mining formula that an event asks for when it changes one of
// the formula's inputs (which event needs which is listed beside MiningData). The mining
// subsystem answers them; the operations below it are handed this, not the formula.
class FormulaRecalculation {
public:
    virtual ~FormulaRecalculation() = default;
    // One miner's draw list (0 = the player) after its items changed.
    virtual void UpdateMiningFormula(int workerId) = 0;
    // The set of mined coins after an item or a coin came or went.
    virtual void UpdateMiningCoinsList() = 0;
    // The coins' mining amounts after the player's best item, a battery or an upgrade changed.
    virtual void RecalculateMiningAmounts() = 0;
};

}  // namespace dv
