/*
 * Prices and sells bonus-mining levels: the coin, the step and the money are checked in turn, then
 * the payment and the new level are committed together. After a successful commit the bonus
 * records are rebuilt before the mining amounts, which are computed from the records'
 * multiplicator.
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

BonusMiningPurchase::Result BonusMiningPurchase::BuyBonusMining(int cryptaId, int step, Mode mode) {
    const Crypta* coin = crypta_.FindCoinData(cryptaId);
    if (!coin || cryptaId == CryptaData::kBitcoinId) return Result::NoSuchCoin;
    if (!IsStep(step)) return Result::NoSuchStep;
    const double price = GetStepPrice(cryptaId, step);
    // Money equal to the price is enough.
    if (price > data_.GetPlayerMoney()) return Result::NotEnoughMoney;
    if (mode == Mode::Test) return Result::Bought;
    // Ten steps from level 4 save level 14.
    const double level = coin->GetBonusMining().level;
    const bool saved = data_.Commit([&] {
        data_.UpdatePlayerMoneyBy(-price);
        data_.UpdateBonusMiningLevelList(cryptaId, level + step);
    });
    if (!saved) return Result::NotSaved;
    crypta_.RecalculateBonusMiningAmounts();
    crypta_.RecalculateMiningAmounts();
    return Result::Bought;
}

}  // namespace dv
