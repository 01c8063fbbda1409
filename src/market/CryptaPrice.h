#pragma once

namespace dv {

// A coin's prices, in dollars per coin.
struct CryptaPrice {
    double defaultPrice = 0;   // the table's price, never changes
    double upgradedPrice = 0;  // base price after coolers, crystals and boost
    double oldPrice = 0;       // selling price before the last change
    double newPrice = 0;       // the selling price now

    static CryptaPrice AtTablePrice(double price) { return {price, price, price, price}; }
};

}  // namespace dv
