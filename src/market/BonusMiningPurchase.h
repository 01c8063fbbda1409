#pragma once

#include "core/ActionResult.h"

namespace dv {

class CryptaData;
class GameDataController;

// Buying bonus-mining levels of a coin, one or ten at a time, for money. The row asks in
// test mode how its buy button looks and buys in execute mode when the button is pressed.
class BonusMiningPurchase {
public:
    BonusMiningPurchase(GameDataController& data, CryptaData& crypta) : data_(data), crypta_(crypta) {}

    static bool IsStep(int step) { return step == 1 || step == 10; }

    // What the step costs at the coin's current level; 0 when it cannot be bought at all.
    double GetStepPrice(int cryptaId, int step) const;
    // Whether the step can be bought now; in execute mode also pays it and saves the coin's new
    // level together, then recomputes the bonus and then the mining amounts. Not a coin,
    // Bitcoin (which has no bonus levels) or a step other than one or ten is Unavailable.
    ActionResult BuyBonusMining(int cryptaId, int step, ActionMode mode = ActionMode::Execute);

private:
    GameDataController& data_;
    CryptaData& crypta_;
};

}  // namespace dv
