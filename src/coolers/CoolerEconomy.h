#pragma once

namespace dv {

// What a cooler level is paid with and what it acts on above the coolers: the held
// Bitcoins live with the coin catalogue, the prices and amounts a cooler changes with the
// market, the shops and the mining formula. The game answers it; the payment only asks.
class CoolerEconomy {
public:
    virtual ~CoolerEconomy() = default;
    // Coin 1's held amount, as it stands in memory.
    virtual double GetBitcoinAmount() const = 0;
    // Sets the held Bitcoins in memory only.
    virtual void SetBitcoinAmount(double amount) = 0;
    // Writes the held coins into the save, inside the caller's commit.
    virtual void SaveBitcoinAmount() = 0;
    // Brings the cooler's level, just stored and loaded, into force where it acts.
    virtual void ApplyCoolerLevel(int coolerId) = 0;
};

}  // namespace dv
