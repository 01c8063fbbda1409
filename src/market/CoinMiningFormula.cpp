/*
 * Turns lab and cooler percentages into mined amounts, using nothing but its arguments.
 */
#include "market/CoinMiningFormula.h"

namespace dv {

namespace {

constexpr double kBaseMining = 1.3;
constexpr double kPercentStep = 0.013;  // one percent of the base amount

}  // namespace

MiningAmounts CoinMiningFormula::CoinMiningAmounts(const MiningBoosts& boosts, double multiplicator,
                                                   double crystalMultiplier) {
    // With extraClickMining 10 and clickBonus 5 a tap is 1.3 + 0.13 + 0.065 = 1.495, before the
    // multipliers.
    const double tap = (kPercentStep * boosts.extraClickMining + kBaseMining) + kPercentStep * boosts.clickBonus;
    const double bonus = kPercentStep * boosts.bonusCryptaAmount;
    // Workers start from the bare base amount: a multiplicator of 4 gives 5.2.
    const double worker = multiplicator * kBaseMining;
    return MiningAmounts{
        .playerMining = tap * multiplicator * crystalMultiplier,
        .playerMiningBns = bonus * (tap * multiplicator / 100) + tap * multiplicator * crystalMultiplier,
        .workerMining = worker * crystalMultiplier,
        .workerMiningBns = bonus * (worker / 100) + worker * crystalMultiplier,
    };
}

MiningAmounts CoinMiningFormula::BitcoinMiningAmounts(const MiningBoosts& boosts) {
    // The same figure fills all four fields, so callers need no special case for Bitcoin.
    const double btc = (kPercentStep * boosts.bitcoinGrowth + kBaseMining) + kPercentStep * boosts.bitcoinMining;
    return MiningAmounts{btc, btc, btc, btc};
}

}  // namespace dv
