#pragma once

#include <map>
#include <vector>

#include "core/RunMemory.h"
#include "market/Crypta.h"

namespace dv {

class CoolerData;
class GameDataController;
class GameUpgradeData;
class InsertBonusData;
class ItemData;
class Localization;
class Random;

// The coin catalogue: the 54 coins with their held amounts, prices and bonus records.
// Empty until built, after the store has set the language; the held amounts then live
// here and reach the save only through SaveCryptaMiningData.
class CryptaData : public RunMemory {
public:
    static constexpr int kBitcoinId = 1;
    static constexpr int kCoinCount = 54;
    // Seconds between two price changes and between two automatic sales.
    static constexpr float changeCryptaPriceRepeatRate = 4;
    static constexpr float autoSaleRepeatRate = 7;

    CryptaData(GameDataController& data, const Localization& localization, Random& random, const CoolerData& coolers,
               const GameUpgradeData& lab, const ItemData& items, const InsertBonusData& insertBonus);

    // Once, after the store has started: every coin, named in its language, with the saved
    // held amount and bonus level.
    void BuildCatalogue();

    // Ids outside 1..54 are not coins; callers filter the no-coin draw before asking.
    Crypta& GetCoinData(int cryptaId);
    // For an id read from saved data, which may be anything: nullptr when it is no coin.
    Crypta* FindCoinData(int cryptaId);
    std::map<int, Crypta>& GetCryptaList() { return cryptaList_; }
    const std::map<int, Crypta>& GetCryptaList() const { return cryptaList_; }

    void UpdateCryptaAmount(int cryptaId, double cryptaAmount);
    double GetCryptaAmount(int cryptaId) const;
    double GetBitcoinAmount() const { return GetCryptaAmount(kBitcoinId); }
    void UpdateBitcoinAmount(double cryptaAmount) { UpdateCryptaAmount(kBitcoinId, cryptaAmount); }

    void SaveCryptaMiningData();
    void ResetMinedCrypta();
    // The held amounts are what the coin catalogue keeps in memory between saves.
    void SaveRunMemory() override { SaveCryptaMiningData(); }
    void ResetRunMemory() override { ResetMinedCrypta(); }
    void RecalculateBonusMiningAmounts();
    void TranslateCrypta();

    const std::vector<double>& GetDefaultMinedCryptaAmountList() const { return defaultMinedCryptaAmountList_; }
    const std::vector<double>& GetDefaultBonusMiningLevelList() const { return defaultBonusMiningLevelList_; }
    double GetBonusMiningChance() const { return getBonusMiningChance_; }

    // The mining formula's share: the four amounts of every coin from the lab, the
    // coolers and the battery in the player's best item; the bonus chance from lab 7.
    void RecalculateMiningAmounts();
    void RecalculateBonusMiningChance();
    // Coin id -> battery factor; the single entry 0 -> 0 when no battery boosts anything.
    std::map<int, float> GetCrystalMiningMultiplicatorData();

    // Selling prices. The base price of every coin from the coolers 2 and 3, the active
    // crystals and the boost factor (1, or 4 while a boost runs); it shows in the selling
    // price from the next price change on.
    void RecalculateCryptaSellRates(double boostMultiplicator);
    // The boost factor of the last recomputation, which later recomputations keep.
    double GetBoostMultiplicator() const { return boostMultiplicator_; }
    // One price change: every mined coin but Bitcoin moves to its base price times a
    // random factor; the price before is kept to tell whether the price went up.
    void ChangeSellRate(const std::map<int, bool>& miningCoins);
    static double UpgradedPrice(double defaultPrice, double priceBonusPercent, double crystalBonusPercent,
                                double activeCrystals, double boostMultiplicator);

private:
    GameDataController& data_;
    const Localization& localization_;
    Random& random_;
    const CoolerData& coolers_;
    const GameUpgradeData& lab_;
    const ItemData& items_;
    const InsertBonusData& insertBonus_;
    std::map<int, Crypta> cryptaList_;
    std::vector<double> defaultMinedCryptaAmountList_;
    std::vector<double> defaultBonusMiningLevelList_;
    double getBonusMiningChance_ = 0;
    double boostMultiplicator_ = 1;
};

}  // namespace dv
