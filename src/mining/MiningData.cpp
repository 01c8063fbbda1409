/*
 * Keeps a list of coin ids for each miner in which a coin stands as often as its weight says, so
 * one even pick from the list is a weighted draw. The lists come from the miner's selected item:
 * an update first refreshes the cached catalogue pointer and the copy of the selections, then
 * rebuilds. GetRandomCoin reads just the finished lists, so a newly selected item changes no draw
 * until an update has run.
 */
#include "mining/MiningData.h"

#include "platform/CrashReport.h"

#include "core/GameDataController.h"
#include "items/ItemData.h"
#include "lab/GameUpgrade.h"
#include "market/CryptaData.h"
#include "platform/Random.h"

namespace dv {

namespace {

constexpr int kBitcoin = 1;
constexpr int kFallbackItem = 1;  // every miner starts with item 1

}  // namespace

MiningData::MiningData(const GameDataController& data, Random& random, CryptaData& crypta, const ItemData& items)
    : data_(data), random_(random), crypta_(crypta), items_(items) {}

void MiningData::RecalculateMiningAmounts() { crypta_.RecalculateMiningAmounts(); }

std::vector<int> MiningData::BuildDrawList(const CoinWeights& weights) {
    std::vector<int> coins;
    coins.reserve(kDrawListLength);
    for (const CoinWeight& entry : weights) {
        // Counting while i < weight rounds a fractional weight up: 0.1 still gets one entry.
        for (int i = 0; static_cast<float>(i) < entry.weight; ++i) coins.push_back(entry.cryptaId);
    }
    // Weights of 60 and 30 give 90 ids and 10 empty draws, a miss in 10 of 100. Weights adding up
    // to 120 keep their 120 entries and leave no miss.
    if (coins.size() < kDrawListLength) coins.resize(kDrawListLength, kEmptyDraw);
    return coins;
}

void MiningData::UpdateMiningFormula(int workerId) {
    if (workerId < 0) return;
    // Both caches are refreshed before the rebuild: ItemOfMiner reads them, and itemList_ is null
    // until GetItemList has run.
    GetItemList();
    GetItemSelectedByWorkersList();
    RebuildDrawList(workerId);
}

void MiningData::UpdateMiningFormulas(int workersAmount) {
    GetItemList();
    GetItemSelectedByWorkersList();
    // The bound is inclusive because miner 0 is the player: 3 workers need lists 0 to 3.
    for (int workerId = 0; workerId <= workersAmount; ++workerId) RebuildDrawList(workerId);
}

void MiningData::RebuildDrawList(int workerId) {
    // Growing keeps the existing lists; a skipped miner gets an empty one, which draws nothing.
    if (workerId >= static_cast<int>(workerCoins_.size())) workerCoins_.resize(workerId + 1);
    const Item* item = ItemOfMiner(workerId);
    workerCoins_[workerId] = item ? BuildDrawList(item->GetMiningCoins()) : std::vector<int>{};
}

int MiningData::GetRandomCoin(int workerId) const {
    crash::Breadcrumb("GetRandomCoin 3 ", static_cast<long long>(workerId));
    crash::Breadcrumb("GetRandomCoin 4 ", static_cast<long long>(workerCoins_.size()));
    const bool known = workerId >= 0 && workerId < static_cast<int>(workerCoins_.size());
    const std::vector<int>* coins = known ? &workerCoins_[workerId] : nullptr;
    crash::Breadcrumb("GetRandomCoin 5 ", static_cast<long long>(coins ? coins->size() : 0));
    crash::Breadcrumb("GetRandomCoin 6");
    if (!coins || coins->empty()) {
        crash::Breadcrumb("GetRandomCoin 7");
        return kEmptyDraw;
    }
    // The bounds are the first and last index, 0 and 99 for 100 entries. An empty list would make
    // the upper one -1, hence the check above.
    return (*coins)[random_.Range(0, static_cast<int>(coins->size()) - 1)];
}

// The reference points into workerCoins_, so a rebuild can change or invalidate it.
const std::vector<int>& MiningData::GetWorkerCoins(int workerId) const {
    static const std::vector<int> none;
    if (workerId < 0 || workerId >= static_cast<int>(workerCoins_.size())) return none;
    return workerCoins_[workerId];
}

void MiningData::UpdateMiningCoinsList() {
    GetItemList();
    GetItemSelectedByWorkersList();
    std::map<int, bool> coins{{kBitcoin, true}};
    for (int miner = 0; miner < static_cast<int>(itemSelectedByWorkersList_.size()); ++miner) {
        const Item* item = ItemOfMiner(miner);
        if (!item) continue;
        for (const CoinWeight& entry : item->GetMiningCoins()) coins[entry.cryptaId] = true;
    }
    for (const auto& [id, crypta] : crypta_.GetCryptaList()) {
        // A coin still held stays in the set even when no miner's item finds it.
        if (crypta.GetAmount() > 0) coins[id] = true;
    }
    miningCoins_ = SortMiningCoins(coins);
}

// Single precision on purpose: the interval is a float wherever it is used.
void MiningData::RecalculateWorkerMiningTime(const GameUpgrade& gameUpgrade) {
    // An amount of 2500 becomes an interval of 2.5.
    workerMiningTime_ = static_cast<float>(gameUpgrade.GetCurrentUpgradeData().amount) / 1000.0f;
}

const std::map<int, Item>& MiningData::GetItemList() {
    itemList_ = &items_.GetItemList();
    return *itemList_;
}

const std::vector<int>& MiningData::GetItemSelectedByWorkersList() {
    itemSelectedByWorkersList_ = data_.GetItemSelectedByWorkersList();
    return itemSelectedByWorkersList_;
}

// A miner past the end of the list has no item; an item id the catalogue lacks
// can only come from a damaged save and reads as the item every miner starts with.
const Item* MiningData::ItemOfMiner(int workerId) const {
    if (workerId >= static_cast<int>(itemSelectedByWorkersList_.size())) return nullptr;
    auto it = itemList_->find(itemSelectedByWorkersList_[workerId]);
    if (it == itemList_->end()) it = itemList_->find(kFallbackItem);
    return it == itemList_->end() ? nullptr : &it->second;
}

}  // namespace dv
