#pragma once

#include "platform/ui/Controller.h"

namespace dv {

struct ScreenContext;

// One coin's row in the offline-earnings panel: its picture and the amount mined away.
class MinedCoinsController : public Controller {
public:
    static constexpr const char* kCoin = "Coin";
    static constexpr const char* kName = "Name";
    static constexpr const char* kAmountText = "AmountText";

    MinedCoinsController(ScreenContext& game, int coinId, double coinAmount)
        : game_(game), coinId_(coinId), coinAmount_(coinAmount) {}

    // A row under the list, filled when it starts.
    static Node& Build(Node& list, ScreenContext& game, int coinId, double coinAmount);

    // Filled at once, so a row added between frames shows its coin on the first frame.
    void OnShown() override { Fill(); }

    int GetCoinId() const { return coinId_; }
    double GetCoinAmount() const { return coinAmount_; }

private:
    void Fill();

    ScreenContext& game_;
    int coinId_;
    double coinAmount_;
};

}  // namespace dv
