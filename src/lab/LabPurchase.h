#pragma once

#include "core/ActionResult.h"

namespace dv {

class GameDataController;
class GameUpgradeData;
class LabRecalculation;

// Buying the next level of a lab upgrade for active crystals.
class LabPurchase {
public:
    LabPurchase(GameDataController& data, GameUpgradeData& lab, LabRecalculation& recalculation)
        : data_(data), lab_(lab), recalculation_(recalculation) {}

    // The next level of upgrade id (1..9) at the price of its current level's record: the
    // level and the crystals paid saved together, then the catalogue reloaded and the
    // recomputation the upgrade needs done, so the new level is in force before the next
    // worker pass. Crystals equal to the price are enough; at the highest level nothing is
    // for sale. Upgrades 1 to 3 need nothing now: they act at the next reset and hire.
    ActionResult BuyUpgrade(int id, ActionMode mode = ActionMode::Execute);

private:
    void BringIntoForce(int id);

    GameDataController& data_;
    GameUpgradeData& lab_;
    LabRecalculation& recalculation_;
};

}  // namespace dv
