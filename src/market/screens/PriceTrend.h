#pragma once

#include "market/CryptaPrice.h"
#include "platform/ui/DrawList.h"

namespace dv {

// How a coin's price is drawn: its colour and the arrow beside it.
struct PriceTrend {
    static constexpr Color kUpColor{98, 155, 66, 255};
    static constexpr Color kDownColor{238, 56, 36, 255};
    static constexpr const char* kUpPicture = "Images/crypta_price_up";
    static constexpr const char* kDownPicture = "Images/crypta_price_down";

    Color color;
    const char* picture;

    static PriceTrend Up() { return {kUpColor, kUpPicture}; }
    static PriceTrend Down() { return {kDownColor, kDownPicture}; }

    // The two screens disagree on a price that did not move: the bank calls it down, so
    // only a real rise looks like a moment to sell; the coin popup calls it up.
    static PriceTrend InBank(const CryptaPrice& price) { return price.oldPrice < price.newPrice ? Up() : Down(); }
    static PriceTrend InCoinInfo(const CryptaPrice& price) { return price.oldPrice > price.newPrice ? Down() : Up(); }
};

}  // namespace dv
