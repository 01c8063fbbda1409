// The selling prices of the coin catalogue: base prices and the change every few seconds.

#include "coolers/CoolerData.h"
#include "core/Finite.h"
#include "core/GameDataController.h"
#include "market/CryptaData.h"
#include "platform/Random.h"

namespace dv {

namespace {

constexpr int kCoolerCryptaPrice = 2;
constexpr int kCoolerCrystalBonus = 3;
// A price change moves a coin to its base price times a factor drawn from this range.
constexpr float kLowestSellRate = 0.7f;
constexpr float kHighestSellRate = 1.3f;

}  // namespace

double CryptaData::UpgradedPrice(double defaultPrice, double priceBonusPercent, double crystalBonusPercent,
                                 double activeCrystals, double boostMultiplicator) {
    const double priceBonus = priceBonusPercent / 100;
    const double crystalBonus = activeCrystals * crystalBonusPercent / 100;
    return (crystalBonus * defaultPrice + (priceBonus * defaultPrice + defaultPrice)) * boostMultiplicator;
}

void CryptaData::RecalculateCryptaSellRates(double boostMultiplicator) {
    boostMultiplicator_ = boostMultiplicator;
    const CoolerData& coolers = coolers_;
    const double priceBonus = coolers.GetCooler(kCoolerCryptaPrice).GetCurrentUpgradeData();
    const double crystalBonus = coolers.GetCooler(kCoolerCrystalBonus).GetCurrentUpgradeData();
    const double activeCrystals = data_.GetPlayerActiveCrystals();
    for (auto& [id, crypta] : cryptaList_) {
        CryptaPrice& price = crypta.GetCryptaPrice();
        price.upgradedPrice =
            FiniteOr(UpgradedPrice(price.defaultPrice, priceBonus, crystalBonus, activeCrystals, boostMultiplicator),
                     price.upgradedPrice);
    }
}

// Bitcoin keeps its table price: it is the currency of coolers and battery packs.
void CryptaData::ChangeSellRate(const std::map<int, bool>& miningCoins) {
    Random& random = random_;
    for (const auto& [id, mined] : miningCoins) {
        if (id == kBitcoinId) continue;
        Crypta* crypta = FindCoinData(id);
        if (!crypta) continue;
        CryptaPrice& price = crypta->GetCryptaPrice();
        price.oldPrice = price.newPrice;
        price.newPrice = price.upgradedPrice * random.RangeF(kLowestSellRate, kHighestSellRate);
    }
}

}  // namespace dv
