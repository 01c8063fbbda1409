/*
 * Holds one coin's identity, prices, bonus record, held amount and mining amounts in memory. Apart
 * from the guarded sum of the held amount it computes nothing: callers work the figures out and
 * store them through the setters or the mutable references.
 */
#pragma once

#include <string>
#include <utility>

#include "core/Finite.h"
#include "market/BonusMining.h"
#include "market/CryptaPrice.h"

namespace dv {

// One coin: who it is, how much the player holds, what a tap or a worker pass mines of it.
class Crypta {
public:
    Crypta(int index, std::string code, std::string name, CryptaPrice cryptaPrice, BonusMining bonusMining,
           double playerMining, double playerMiningBns, double workerMining, double workerMiningBns, double amount)
        : index_(index),
          code_(std::move(code)),
          name_(std::move(name)),
          cryptaPrice_(cryptaPrice),
          bonusMining_(bonusMining),
          playerMining_(playerMining),
          playerMiningBns_(playerMiningBns),
          workerMining_(workerMining),
          workerMiningBns_(workerMiningBns),
          amount_(amount) {}

    int GetIndex() const { return index_; }
    const std::string& GetCode() const { return code_; }
    const std::string& GetName() const { return name_; }
    // Replaces the shown name only; index and code have no setter, so whatever is keyed on them
    // survives a change of language.
    void UpdateName(std::string newName) { name_ = std::move(newName); }

    // The non-const overloads hand out the record itself, so a caller's write changes this coin at
    // once.
    CryptaPrice& GetCryptaPrice() { return cryptaPrice_; }
    const CryptaPrice& GetCryptaPrice() const { return cryptaPrice_; }
    BonusMining& GetBonusMining() { return bonusMining_; }
    const BonusMining& GetBonusMining() const { return bonusMining_; }

    double GetAmount() const { return amount_; }
    // Stores the value as given, without the finite check that UpdateAmount makes.
    void SetAmount(double newAmount) { amount_ = newAmount; }
    // A sum past what a double holds keeps what was held, so no amount becomes infinite.
    void UpdateAmount(double amountData) { amount_ = FiniteOr(amount_ + amountData, amount_); }

    double GetPlayerMining() const { return playerMining_; }
    double GetPlayerMiningBns() const { return playerMiningBns_; }
    double GetWorkerMining() const { return workerMining_; }
    double GetWorkerMiningBns() const { return workerMiningBns_; }
    // These four are stored results: a new bonus level does not move them until the mining formula
    // runs again and writes all four.
    void UpdatePlayerMining(double value) { playerMining_ = value; }
    void UpdatePlayerMiningBns(double value) { playerMiningBns_ = value; }
    void UpdateWorkerMining(double value) { workerMining_ = value; }
    void UpdateWorkerMiningBns(double value) { workerMiningBns_ = value; }

private:
    int index_;
    std::string code_;
    std::string name_;
    CryptaPrice cryptaPrice_;
    BonusMining bonusMining_;
    double playerMining_;
    double playerMiningBns_;
    double workerMining_;
    double workerMiningBns_;
    double amount_;
};

}  // namespace dv
