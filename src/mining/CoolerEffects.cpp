#include "mining/CoolerEffects.h"

#include "coolers/CoolerData.h"
#include "core/FormulaRecalculation.h"
#include "items/ItemData.h"
#include "market/CryptaData.h"
#include "workers/WorkerData.h"

namespace dv {

double CoolerEffects::GetBitcoinAmount() const { return crypta_.GetBitcoinAmount(); }

void CoolerEffects::SetBitcoinAmount(double amount) { crypta_.GetCoinData(CryptaData::kBitcoinId).SetAmount(amount); }

void CoolerEffects::SaveBitcoinAmount() { crypta_.SaveCryptaMiningData(); }

// A running boost keeps its factor: buying a cooler during one does not end its prices.
void CoolerEffects::ApplyCoolerLevel(int coolerId) {
    formula_.RecalculateMiningAmounts();
    crypta_.RecalculateCryptaSellRates(crypta_.GetBoostMultiplicator());
    if (coolerId == CoolerData::kCheapItems) items_.UpdateItemsListDataPrice();
    if (coolerId == CoolerData::kCheapWorkers) workers_.UpdateWorkerListPrice();
}

}  // namespace dv
