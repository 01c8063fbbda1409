#pragma once

namespace dv {

// The lab and cooler values that the mining amounts are made of, each in percent.
struct MiningBoosts {
    double extraClickMining = 0;   // lab 6
    double bonusCryptaAmount = 0;  // lab 8
    double bitcoinGrowth = 0;      // lab 9
    double clickBonus = 0;         // cooler 1
    double bitcoinMining = 0;      // cooler 4
};

// What one tap or one worker pass mines of a coin, without and with the bonus.
struct MiningAmounts {
    double playerMining = 0;
    double playerMiningBns = 0;
    double workerMining = 0;
    double workerMiningBns = 0;
};

// The coin's share of the mining formula: the four amounts each coin record carries.
class CoinMiningFormula {
public:
    // A coin with bonus-mining factor m and battery factor l. The bonus part
    // leaves l out, and workers get neither the tap upgrade nor the tap cooler.
    static MiningAmounts CoinMiningAmounts(const MiningBoosts& boosts, double multiplicator, double crystalMultiplier);
    // Bitcoin has one amount for every kind of pass and never a bonus.
    static MiningAmounts BitcoinMiningAmounts(const MiningBoosts& boosts);
};

}  // namespace dv
