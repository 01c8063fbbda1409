#pragma once

#include <utility>

#include "platform/ui/Controller.h"
#include "platform/ui/NodeRef.h"

namespace dv {

class CryptaData;

// What a row shows its coin with.
struct MinedCoinNodes {
    NodeRef coin;
    NodeRef name;
    NodeRef amount;
};

// One coin's row in the offline-earnings panel: its picture and the amount mined away.
class MinedCoinsController : public Controller {
public:
    static constexpr const char* kCoin = "Coin";
    static constexpr const char* kName = "Name";
    static constexpr const char* kAmountText = "AmountText";

    MinedCoinsController(CryptaData& crypta, MinedCoinNodes nodes, int coinId, double coinAmount)
        : crypta_(crypta), nodes_(std::move(nodes)), coinId_(coinId), coinAmount_(coinAmount) {}

    // A row under the list, filled when it shows.
    static Node& Build(Node& list, CryptaData& crypta, int coinId, double coinAmount);

    // Filled at once, so a row added between frames shows its coin on the first frame.
    void OnShown() override { Fill(); }

    int GetCoinId() const { return coinId_; }
    double GetCoinAmount() const { return coinAmount_; }

private:
    void Fill();

    CryptaData& crypta_;
    MinedCoinNodes nodes_;
    int coinId_;
    double coinAmount_;
};

}  // namespace dv
