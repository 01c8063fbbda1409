#pragma once

#include <map>
#include <vector>

#include "core/FormulaRecalculation.h"
#include "items/Item.h"

namespace dv {

class CryptaData;
class GameDataController;
class ItemData;
class GameUpgrade;
class Random;

// What one act of mining can find: each miner's draw list, the set of mined
// coins and the pause between two worker passes.
//
// Nothing is recomputed on its own; each event calls what it changed:
//   item bought for a miner        UpdateMiningFormula(miner), UpdateMiningCoinsList(),
//                                  CryptaData::RecalculateMiningAmounts()
//   items bought for other workers UpdateMiningFormula(each changed worker)
//   previous items bought          UpdateMiningFormula(0)
//   worker hired                   UpdateMiningFormula(new worker)
//   battery inserted or removed,
//   lab 6, 8 or 9 raised           CryptaData::RecalculateMiningAmounts()
//   cooler upgraded                CryptaData::RecalculateMiningAmounts(), then the base prices
//   lab 7 raised                   CryptaData::RecalculateBonusMiningChance()
//   lab 4 raised                   RecalculateWorkerMiningTime(lab upgrade 4)
//   gift claimed                   UpdateMiningCoinsList()
class MiningData : public FormulaRecalculation {
public:
    static constexpr int kEmptyDraw = -1;
    // Shorter lists are padded with empty draws up to this length.
    static constexpr int kDrawListLength = 100;
    static constexpr float kDefaultWorkerMiningTime = 3;

    MiningData(const GameDataController& data, Random& random, CryptaData& crypta, const ItemData& items);

    // Rebuilds the draw list of one miner (0 = the player).
    void UpdateMiningFormula(int workerId) override;
    // The same for the player and workers 1..workersAmount, reading the saved item list once
    // instead of once per miner: what start-up and a reset run.
    void UpdateMiningFormulas(int workersAmount);
    // A coin id, or kEmptyDraw when the draw finds nothing or the miner has no list.
    int GetRandomCoin(int workerId) const;
    const std::vector<int>& GetWorkerCoins(int workerId) const;
    int GetWorkerCoinsCount(int workerId) const { return static_cast<int>(GetWorkerCoins(workerId).size()); }

    void UpdateMiningCoinsList() override;
    void RecalculateMiningAmounts() override;
    const std::map<int, bool>& GetMiningCoinsList() const { return miningCoins_; }
    static std::map<int, bool> SortMiningCoins(const std::map<int, bool>& coins) { return coins; }

    void RecalculateWorkerMiningTime(const GameUpgrade& gameUpgrade);
    float GetWorkerMiningTime() const { return workerMiningTime_; }

    const std::map<int, Item>& GetItemList();
    const std::vector<int>& GetItemSelectedByWorkersList();

    // The draw list for a set of weights: each coin once per started hundredth,
    // padded with empty draws to 100 entries; longer lists stay whole.
    static std::vector<int> BuildDrawList(const CoinWeights& weights);

private:
    void RebuildDrawList(int workerId);
    const Item* ItemOfMiner(int workerId) const;

    const GameDataController& data_;
    Random& random_;
    CryptaData& crypta_;
    const ItemData& items_;
    const std::map<int, Item>* itemList_ = nullptr;
    std::vector<int> itemSelectedByWorkersList_;
    std::vector<std::vector<int>> workerCoins_;  // miner -> draw list
    std::map<int, bool> miningCoins_;
    float workerMiningTime_ = kDefaultWorkerMiningTime;
};

}  // namespace dv
