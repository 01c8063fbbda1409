/*
 * Builds the coin catalogue from a fixed table and the saved lists, then keeps each coin's derived
 * figures current. Held amounts are changed in the map and copied back to the store on a save,
 * while bonus levels are changed in the store and pulled into the map by a recalculation. The
 * bonus records must be refreshed before the mining amounts, which read their multiplicators.
 * Until the catalogue is built the map is empty, so the loops over it do nothing.
 */
#include "market/CryptaData.h"

#include <array>

#include "coolers/CoolerData.h"
#include "core/GameDataController.h"
#include "core/SavedKeys.h"
#include "items/InsertBonusData.h"
#include "items/ItemData.h"
#include "lab/GameUpgradeData.h"
#include "market/CoinMiningFormula.h"
#include "platform/Localization.h"

namespace dv {

namespace {

// One line of the fixed table. The ids must run from 1 without gaps, in order, because rows and
// saved list slots are both found at id minus one.
struct CoinRow {
    int id;
    const char* code;
    const char* nameKey;
    double defaultPrice;
    double bonusStartPrice;
};

// The bonus start price is 500 times the price for Bitcoin, 50 times for coins 2 to 9 and
// 10 times from coin 10 on. Coin 49 is priced above coins 50 to 53 on purpose.
constexpr std::array<CoinRow, CryptaData::kCoinCount> kCoinTable{{
    {1, "btc", "Bitcoin", 10, 5000},
    {2, "evx", "Everex", 100, 5000},
    {3, "shift", "Shift", 200, 10000},
    {4, "iot", "IOTA", 2000, 100000},
    {5, "vtc", "Vertcoin", 20000, 1e6},
    {6, "mgo", "MobileGo", 100000, 5e6},
    {7, "icx", "ICON", 500000, 2.5e7},
    {8, "mtl", "Metal", 2e6, 1e8},
    {9, "pay", "TenX", 1.5e7, 7.5e8},
    {10, "eng", "Enigma", 6e7, 6e8},
    {11, "arn", "Aeron", 2.7e8, 2.7e9},
    {12, "xrp", "Ripple", 1.2e9, 1.2e10},
    {13, "nxs", "Nexus", 1e10, 1e11},
    {14, "nmc", "Namecoin", 6e10, 6e11},
    {15, "ark", "Ark", 2.8e11, 2.8e12},
    {16, "ant", "Aragon", 1.8e12, 1.8e13},
    {17, "via", "Viacoin", 1.2e13, 1.2e14},
    {18, "steem", "STEEM", 9.5e13, 9.5e14},
    {19, "emc", "EmerCoin", 8.5e14, 8.5e15},
    {20, "kmd", "Komodo", 6e15, 6e16},
    {21, "edo", "Eidoo", 4e16, 4e17},
    {22, "ppc", "Peercoin", 2.5e17, 2.5e18},
    {23, "rads", "Radium", 1e18, 1e19},
    {24, "bnt", "Bancor", 6e18, 6e19},
    {25, "xtz", "Tezos", 2e19, 2e20},
    {26, "hsr", "HSHARE", 8e19, 8e20},
    {27, "clam", "Clams", 1.5e20, 1.5e21},
    {28, "waves", "Waves", 5.5e20, 5.5e21},
    {29, "nebl", "Neblio", 2.5e21, 2.5e22},
    {30, "part", "Particl", 5e21, 5e22},
    {31, "zcl", "Zclassic", 1e22, 1e23},
    {32, "wtc", "Walton", 2.5e22, 2.5e23},
    {33, "lsk", "Lisk", 1.05e23, 1.05e24},
    {34, "sky", "Skycoin", 5e23, 5e24},
    {35, "lun", "Lunyr", 2.5e24, 2.5e25},
    {36, "ppt", "Populous", 1.35e25, 1.35e26},
    {37, "omg", "OmiseGO", 8e25, 8e26},
    {38, "qtum", "Qtum", 2e26, 2e27},
    {39, "block", "BlockNet", 5e26, 5e27},
    {40, "mco", "Monaco", 1.5e27, 1.5e28},
    {41, "eos", "EOS", 7.5e27, 7.5e28},
    {42, "fct", "Factom", 2.5e28, 2.5e29},
    {43, "xzc", "ZeroCoin", 1.5e29, 1.5e30},
    {44, "mln", "Melon", 5e29, 5e30},
    {45, "rep", "Augur", 1.5e30, 1.5e31},
    {46, "zen", "Zencash", 6e30, 6e31},
    {47, "neo", "Neo", 2e31, 2e32},
    {48, "gno", "Gnosis", 7e31, 7e32},
    {49, "dgd", "DigixDAO", 1.25e35, 1.25e36},
    {50, "dcr", "Decred", 1e33, 1e34},
    {51, "ltc", "Litecoin", 4.5e33, 4.5e34},
    {52, "xmr", "Monero", 2e34, 2e35},
    {53, "zec", "Zcash", 8e34, 8e35},
    {54, "dash", "Dash", 2.5e35, 2.5e36},
}};

// Until the mining formula runs, every coin mines this much per tap and per pass.
constexpr double kInitialMiningAmount = 1.3;

// Lab upgrades and coolers that enter the mining amounts.
constexpr int kLabExtraClickMining = 6;
constexpr int kLabBonusCryptaChance = 7;
constexpr int kLabBonusCryptaAmount = 8;
constexpr int kLabBitcoinGrowth = 9;
constexpr int kCoolerClickBonus = 1;
constexpr int kCoolerBitcoinMining = 4;

// A coin without an entry gets factor 1, not 0, so the single entry 0 -> 0 that means no battery
// leaves every real coin at 1.
float MultiplierOf(const std::map<int, float>& multipliers, int cryptaId) {
    auto it = multipliers.find(cryptaId);
    return it == multipliers.end() ? 1.0f : it->second;
}

// The range check comes first because the array index is not checked: id 1 reads index 0, id 54
// reads index 53, and ids such as 0 or 55 give nullptr.
const CoinRow* FindRow(int cryptaId) {
    if (cryptaId < 1 || cryptaId > CryptaData::kCoinCount) return nullptr;
    return &kCoinTable[cryptaId - 1];
}

}  // namespace

CryptaData::CryptaData(GameDataController& data, const Localization& localization, Random& random,
                       const CoolerData& coolers, const GameUpgradeData& lab, const ItemData& items,
                       const InsertBonusData& insertBonus)
    : data_(data),
      localization_(localization),
      random_(random),
      coolers_(coolers),
      lab_(lab),
      items_(items),
      insertBonus_(insertBonus),
      defaultMinedCryptaAmountList_(keys::minedCryptaAmountList.Default()),
      defaultBonusMiningLevelList_(keys::bonusMiningLevelList.Default()) {}

// Both saved lists are indexed by id minus one without a check, so each needs an entry for every
// table row. emplace leaves an existing coin alone, so a second call would not reload amounts or
// levels.
void CryptaData::BuildCatalogue() {
    const auto amounts = data_.GetMinedCryptaAmountList();
    const auto levels = data_.GetBonusMiningLevelList();
    const Localization& localization = localization_;
    for (const CoinRow& row : kCoinTable) {
        const auto slot = static_cast<std::size_t>(row.id - 1);
        // For example, coin 2 at saved level 2 starts from 5000: one step costs 5000 * 1.5^2 =
        // 11250, ten cost 11250 * 112.33 = 1263712.5, and the multiplicator is 2 * 3 / 2 + 1 = 4.
        cryptaList_.emplace(
            row.id,
            Crypta{row.id, row.code, localization.Translate(row.nameKey), CryptaPrice::AtTablePrice(row.defaultPrice),
                   BonusMining::AtLevel(row.bonusStartPrice, levels[slot]), kInitialMiningAmount, kInitialMiningAmount,
                   kInitialMiningAmount, kInitialMiningAmount, amounts[slot]});
    }
}

// at() throws std::out_of_range for an id that is not in the map, which before the build means any
// id.
Crypta& CryptaData::GetCoinData(int cryptaId) { return cryptaList_.at(cryptaId); }

// The pointer leads into the map's own record. Map elements do not move when others are added, so
// it stays valid as long as the coin is in the catalogue.
Crypta* CryptaData::FindCoinData(int cryptaId) {
    auto it = cryptaList_.find(cryptaId);
    return it == cryptaList_.end() ? nullptr : &it->second;
}

// The amount is a change to add, not a new total; an unknown id is ignored. Only memory changes
// here, and the store learns of it at the next save.
void CryptaData::UpdateCryptaAmount(int cryptaId, double cryptaAmount) {
    auto it = cryptaList_.find(cryptaId);
    if (it != cryptaList_.end()) it->second.UpdateAmount(cryptaAmount);
}

double CryptaData::GetCryptaAmount(int cryptaId) const {
    auto it = cryptaList_.find(cryptaId);
    return it == cryptaList_.end() ? 0 : it->second.GetAmount();
}

// Must follow the build: with an empty catalogue the loop fills in nothing and the list is handed
// over as it stands. The member serves as the buffer, so after a save it holds the last saved
// amounts.
void CryptaData::SaveCryptaMiningData() {
    for (const auto& [id, crypta] : cryptaList_) defaultMinedCryptaAmountList_[id - 1] = crypta.GetAmount();
    data_.SaveMinedCryptaAmountList(defaultMinedCryptaAmountList_);
}

// Bitcoin is told apart by its code, so the first table row must keep "btc" for its amount to
// survive the reset. The zeros stay in memory until the next save.
void CryptaData::ResetMinedCrypta() {
    for (auto& [id, crypta] : cryptaList_)
        if (crypta.GetCode() != "btc") crypta.SetAmount(0);
}

void CryptaData::RecalculateBonusMiningAmounts() {
    const auto levels = data_.GetBonusMiningLevelList();
    for (std::size_t k = 0; k < levels.size(); ++k) {
        auto it = cryptaList_.find(static_cast<int>(k) + 1);
        if (it == cryptaList_.end()) continue;
        BonusMining& bonus = it->second.GetBonusMining();
        // Unchanged coins are skipped. A saved level above the highest is kept clamped, say 1200
        // as 1000, so it never compares equal and is rebuilt on each call with the same result.
        if (bonus.level == levels[k]) continue;
        // The price is worked out from the start price carried over in the record, not from the
        // current step price, so repeated calls do not compound it.
        bonus = BonusMining::AtLevel(bonus.startPrice, levels[k]);
    }
}

void CryptaData::TranslateCrypta() {
    const Localization& localization = localization_;
    for (auto& [id, crypta] : cryptaList_) {
        if (const CoinRow* row = FindRow(id)) crypta.UpdateName(localization.Translate(row->nameKey));
    }
}

void CryptaData::RecalculateMiningAmounts() {
    const std::map<int, float> multipliers = GetCrystalMiningMultiplicatorData();
    const GameUpgradeData& lab = lab_;
    const CoolerData& coolers = coolers_;
    // Read once, since the boosts are the same for every coin. Designated initializers must keep
    // the order in which MiningBoosts declares its fields.
    const MiningBoosts boosts{
        .extraClickMining = lab.GetGameUpgrade(kLabExtraClickMining).GetCurrentUpgradeData().amount,
        .bonusCryptaAmount = lab.GetGameUpgrade(kLabBonusCryptaAmount).GetCurrentUpgradeData().amount,
        .bitcoinGrowth = lab.GetGameUpgrade(kLabBitcoinGrowth).GetCurrentUpgradeData().amount,
        .clickBonus = coolers.GetCooler(kCoolerClickBonus).GetCurrentUpgradeData(),
        .bitcoinMining = coolers.GetCooler(kCoolerBitcoinMining).GetCurrentUpgradeData(),
    };
    for (auto& [id, crypta] : cryptaList_) {
        // Bitcoin's branch passes neither the bonus multiplicator nor the battery factor, so
        // neither can affect what it mines.
        const MiningAmounts amounts =
            id == kBitcoinId ? CoinMiningFormula::BitcoinMiningAmounts(boosts)
                             : CoinMiningFormula::CoinMiningAmounts(boosts, crypta.GetBonusMining().multiplicator,
                                                                    MultiplierOf(multipliers, id));
        crypta.UpdatePlayerMining(amounts.playerMining);
        crypta.UpdatePlayerMiningBns(amounts.playerMiningBns);
        crypta.UpdateWorkerMining(amounts.workerMining);
        crypta.UpdateWorkerMiningBns(amounts.workerMiningBns);
    }
}

// Stores the chance for the getter, which returns 0 before the first call and does not follow a
// lab upgrade until this runs again.
void CryptaData::RecalculateBonusMiningChance() {
    getBonusMiningChance_ = lab_.GetGameUpgrade(kLabBonusCryptaChance).GetCurrentUpgradeData().amount;
}

// Only the battery in the player's best item counts; batteries left in lower items wait.
std::map<int, float> CryptaData::GetCrystalMiningMultiplicatorData() {
    const Item* best = items_.GetItem(data_.GetWorkerLevel(0));
    // Id 0 is no coin, so this entry matches nothing when the factors are looked up.
    if (!best || best->GetInsertedBatteryLevel() == 0) return {{0, 0.0f}};
    const InsertBonusData::Bonus& bonus = insertBonus_.GetInsertBonusAmount(best->GetInsertedBatteryLevel());
    std::map<int, float> multipliers;
    int position = 1;
    for (const CoinWeight& entry : best->GetMiningCoins()) {
        // Battery factors go by the coin's place in the item's list, counted from 1, not by its
        // id. The position advances even without a match: with factors for places 1 and 3 only,
        // the second coin gets no entry and mines at factor 1.
        auto it = bonus.find(position++);
        if (it != bonus.end()) multipliers[entry.cryptaId] = static_cast<float>(it->second);
    }
    return multipliers;
}

}  // namespace dv
