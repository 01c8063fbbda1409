#pragma once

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
    // Charges the price, hires the next worker with item 1 and builds its draw list. Returns
    // the new worker's id, or 0 (nothing charged) when no worker is left to hire.
    int HireNewWorker(double price);

private:
    // The table row the next hire costs, or 0 when there is none.
    int HirePosition() const;

    GameDataController& data_;
    WorkerData& workers_;
    const GameUpgradeData& lab_;
    FormulaRecalculation& formula_;
};

}  // namespace dv
