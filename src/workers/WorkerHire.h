#pragma once

#include "core/ActionResult.h"

namespace dv {

class FormulaRecalculation;
class GameDataController;
class GameUpgradeData;
class WorkerData;

// Hiring the next worker of the table for money. Workers the lab grants free at a reset
// do not count towards the price: the first paid hire costs row 1 again.
class WorkerHire {
public:
    WorkerHire(GameDataController& data, WorkerData& workers, const GameUpgradeData& lab, FormulaRecalculation& formula)
        : data_(data), workers_(workers), lab_(lab), formula_(formula) {}

    // The price of the next hire, worker reduction included; 0 when the table is used up.
    double GetNewWorkerPrice() const;
    bool IsNewWorkerAvailable() const { return HirePosition() > 0; }
    // The hire of the next worker at its price: charged, hired with item 1, its draw list
    // built, the money and the worker list saved together. Money equal to the price is enough.
    // The new worker's id is then the worker count.
    ActionResult HireNewWorker(ActionMode mode = ActionMode::Execute);
    // A worker granted for nothing, owning and mining with `itemId`; its id, or 0 when the
    // table is used up or the save refused it.
    int GrantWorker(int itemId);

private:
    // The table row the next hire costs, or 0 when there is none.
    int HirePosition() const;
    // Hires, gives the item and saves the worker list; false when the save refused it.
    bool AddWorker(double price, int itemId, bool owned);

    GameDataController& data_;
    WorkerData& workers_;
    const GameUpgradeData& lab_;
    FormulaRecalculation& formula_;
};

}  // namespace dv
