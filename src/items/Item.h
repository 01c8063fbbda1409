#pragma once

#include <string>
#include <utility>
#include <vector>

namespace dv {

// One coin an item can mine and its weight: hundredths of the item's draws.
struct CoinWeight {
    int cryptaId;
    float weight;
};

// Kept in the item table's order: the insert bonus is given by position, not by coin.
using CoinWeights = std::vector<CoinWeight>;

// One catalogue entry; its index is also the miner level it gives.
class Item {
public:
    Item(int indexData, std::string itemTitle, double itemPriceBase, double itemPrice, bool isSelectedData,
         int insertedBatteryLevelData, CoinWeights miningCoinsData)
        : index_(indexData),
          level_(indexData),
          insertedBatteryLevel_(insertedBatteryLevelData),
          price_(itemPrice),
          priceBase_(itemPriceBase),
          title_(std::move(itemTitle)),
          isSelected_(isSelectedData),
          miningCoins_(std::move(miningCoinsData)) {}

    int GetIndex() const { return index_; }
    int GetLevel() const { return level_; }
    const std::string& GetTitle() const { return title_; }
    double GetPrice() const { return price_; }
    double GetPriceBase() const { return priceBase_; }
    bool ISelected() const { return isSelected_; }
    int GetInsertedBatteryLevel() const { return insertedBatteryLevel_; }
    const CoinWeights& GetMiningCoins() const { return miningCoins_; }

    void UpdatePrice(double newDiscount) { price_ = priceBase_ * newDiscount; }
    void UpdateTitle(std::string newName) { title_ = std::move(newName); }
    void UpdateInsertedBatteryLevel(int newInsertedBatteryLevel) { insertedBatteryLevel_ = newInsertedBatteryLevel; }

private:
    int index_;
    int level_;
    int insertedBatteryLevel_;
    double price_;
    double priceBase_;
    std::string title_;
    bool isSelected_;
    CoinWeights miningCoins_;
};

}  // namespace dv
