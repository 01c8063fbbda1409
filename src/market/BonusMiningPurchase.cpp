/*
 * Prices and sells bonus-mining levels. A purchase looks the coin up, weighs the price against the
 * player's money and, in execute mode, commits the payment and the new level together before the
 * catalogue's derived figures are rebuilt.
 */
#include "market/BonusMiningPurchase.h"

#include "core/GameDataController.h"
#include "market/CryptaData.h"

namespace dv {

double BonusMiningPurchase::GetStepPrice(int cryptaId, int step) const {
    const Crypta* coin = crypta_.FindCoinData(cryptaId);
    if (!coin || cryptaId == CryptaData::kBitcoinId || !IsStep(step)) return 0;
    const BonusMining& bonus = coin->GetBonusMining();
    return step == 1 ? bonus.step1price : bonus.step10price;
}

ActionResult BonusMiningPurchase::BuyBonusMining(int cryptaId, int step, ActionMode mode) {
    const Crypta* coin = crypta_.FindCoinData(cryptaId);
    if (!coin || cryptaId == CryptaData::kBitcoinId || !IsStep(step)) return {ActionOutcome::Unavailable, 0};
    const double price = GetStepPrice(cryptaId, step);
    const ActionResult paying = ActionResult::Paying(price, data_.GetPlayerMoney(), Currency::Money);
    if (!paying.IsDone() || mode == ActionMode::Test) return paying;
    const double level = coin->GetBonusMining().level;
    const bool saved = data_.Commit([&] {
        data_.UpdatePlayerMoneyBy(-price);
        data_.UpdateBonusMiningLevelList(cryptaId, level + step);
    });
    if (!saved) return {ActionOutcome::NotSaved, price};
    // The order matters: the mining amounts use the multiplicator, which the first call rebuilds
    // from the level just saved.
    crypta_.RecalculateBonusMiningAmounts();
    crypta_.RecalculateMiningAmounts();
    return paying;
}

}  // namespace dv
