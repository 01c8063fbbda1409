#pragma once

#include "coolers/CoolerEconomy.h"

namespace dv {

class CryptaData;
class FormulaRecalculation;
class ItemData;
class WorkerData;

// The cooler payment's view of the game above the coolers: Bitcoin is the coin
// catalogue's, and a new level is in force once the amounts and prices it enters are
// computed again.
class CoolerEffects : public CoolerEconomy {
public:
    CoolerEffects(CryptaData& crypta, ItemData& items, WorkerData& workers, FormulaRecalculation& formula)
        : crypta_(crypta), items_(items), workers_(workers), formula_(formula) {}

    double GetBitcoinAmount() const override;
    void SetBitcoinAmount(double amount) override;
    void SaveBitcoinAmount() override;
    void ApplyCoolerLevel(int coolerId) override;

private:
    CryptaData& crypta_;
    ItemData& items_;
    WorkerData& workers_;
    FormulaRecalculation& formula_;
};

}  // namespace dv
