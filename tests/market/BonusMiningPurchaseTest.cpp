/*
 * Tests buying bonus mining levels with money, one or ten at a time. A priced case sets level and
 * money, makes a test call that must change nothing, then buys and compares money, saved level,
 * catalogue record and mining amount. Refusals are run in both modes over short money, wrong coins
 * and wrong steps. The purchase works on the same data and catalogue objects that the checks read,
 * so its effects show directly.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/GameDataController.h"
#include "market/BonusMiningPurchase.h"
#include "market/CryptaData.h"
#include "support/Catalogues.h"
#include "support/TestPlatform.h"

namespace dv {
namespace {

using Mode = ActionMode;

// Coin 2 starts its bonus levels at 5000.
constexpr int kCoin = 2;
constexpr double kStart = 5000;

class BonusMiningBuy : public ::testing::Test {
protected:
    GameDataController& Data() { return catalogues.data; }
    BonusMiningPurchase& Purchase() { return purchase; }
    const BonusMining& Bonus() { return catalogues.crypta.GetCoinData(kCoin).GetBonusMining(); }
    // Adds the difference to the wanted sum, so it works upwards and downwards from whatever the
    // last case left.
    void SetMoney(double money) { Data().UpdatePlayerMoneyBy(money - Data().GetPlayerMoney()); }
    // The catalogue keeps its own record of level and prices, so it must be recalculated after the
    // saved list changes.
    void SetLevel(double level) {
        Data().UpdateBonusMiningLevelList(kCoin, level);
        catalogues.crypta.RecalculateBonusMiningAmounts();
    }

    test::TestPlatform tp;
    test::Catalogues catalogues{tp};
    BonusMiningPurchase purchase{catalogues.data, catalogues.crypta};
};

TEST_F(BonusMiningBuy, OneOrTenLevelsPayTheStepRaiseTheLevelAndTheMining) {
    // A level costs 1.5 times the one before, so level 10 asks 1.5^10 = 57.6650390625 times the
    // start. Ten levels cost 112.33 times the current single price. The multiplicator is level *
    // (level + 1) / 2 + 1, so level 12 gives 12 * 13 / 2 + 1 = 79.
    const struct {
        int step;
        double level;  // before
        double price;
        double levelAfter;
        double multiplicatorAfter;
        double nextStep1Price;
    } cases[] = {
        {1, 0, kStart, 1, 2, kStart * 1.5},
        {10, 0, kStart * 112.33, 10, 56, kStart * 57.6650390625},
        {1, 2, kStart * 2.25, 3, 7, kStart * 3.375},
        {10, 2, kStart * 2.25 * 112.33, 12, 79, kStart * 129.746337890625},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "step " << c.step << " from level " << c.level);
        SetLevel(c.level);
        SetMoney(c.price + 100);
        EXPECT_DOUBLE_EQ(Purchase().GetStepPrice(kCoin, c.step), c.price);
        EXPECT_TRUE(Purchase().BuyBonusMining(kCoin, c.step, Mode::Test).IsDone());
        EXPECT_EQ(Bonus().level, c.level) << "a test changes nothing";
        EXPECT_DOUBLE_EQ(Data().GetPlayerMoney(), c.price + 100);

        EXPECT_TRUE(Purchase().BuyBonusMining(kCoin, c.step, Mode::Execute).IsDone());
        // The largest row subtracts a price of over a million, and rounding may leave slightly
        // more or less than 100, so the tolerance grows with the price.
        EXPECT_NEAR(Data().GetPlayerMoney(), 100, 1e-6 * c.price);
        EXPECT_EQ(Data().GetBonusMiningLevelList()[kCoin - 1], c.levelAfter);
        EXPECT_EQ(Bonus().level, c.levelAfter);
        EXPECT_EQ(Bonus().multiplicator, c.multiplicatorAfter);
        EXPECT_DOUBLE_EQ(Bonus().step1price, c.nextStep1Price);
        EXPECT_DOUBLE_EQ(catalogues.crypta.GetCoinData(kCoin).GetPlayerMining(), 1.3 * c.multiplicatorAfter)
            << "the mining amounts follow the new level";
    }
}

TEST_F(BonusMiningBuy, MoneyExactlyAtThePriceBuys) {
    SetMoney(kStart);
    EXPECT_TRUE(Purchase().BuyBonusMining(kCoin, 1, Mode::Execute).IsDone());
    EXPECT_EQ(Data().GetPlayerMoney(), 0);
}

TEST_F(BonusMiningBuy, WhatCannotBeBoughtChangesNothingInEitherMode) {
    // The unavailable rows have 1e12 at hand, so money can't be the reason for the refusal. Coins
    // run from 1 to 54, and a step is 1 or 10.
    const struct {
        const char* what;
        int coin;
        int step;
        double money;
        ActionOutcome result;
        double shortBy;
    } cases[] = {
        {"a cent short", kCoin, 1, kStart - 0.01, ActionOutcome::NotEnough, 0.01},
        {"ten levels for the price of nine", kCoin, 10, kStart * 112.33 - 1, ActionOutcome::NotEnough, 1},
        {"Bitcoin has no bonus levels", CryptaData::kBitcoinId, 1, 1e12, ActionOutcome::Unavailable, 0},
        {"no coin 0", 0, 1, 1e12, ActionOutcome::Unavailable, 0},
        {"no coin 55", 55, 1, 1e12, ActionOutcome::Unavailable, 0},
        {"no step of five", kCoin, 5, 1e12, ActionOutcome::Unavailable, 0},
        {"no step of none", kCoin, 0, 1e12, ActionOutcome::Unavailable, 0},
    };
    const std::vector<double> levels = Data().GetBonusMiningLevelList();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetMoney(c.money);
        for (Mode mode : {Mode::Test, Mode::Execute}) {
            const ActionResult refused = Purchase().BuyBonusMining(c.coin, c.step, mode);
            EXPECT_EQ(refused.outcome, c.result);
            EXPECT_EQ(refused.lacking, c.result == ActionOutcome::NotEnough ? Currency::Money : Currency::None);
            // 5000 less 4999.99 isn't exactly 0.01 in a double, hence the tolerance.
            EXPECT_NEAR(refused.shortBy, c.shortBy, 1e-6);
        }
        EXPECT_EQ(Data().GetPlayerMoney(), c.money);
        EXPECT_EQ(Data().GetBonusMiningLevelList(), levels);
        EXPECT_EQ(Bonus().level, 0);
    }
    // A price of 0 stands for no such purchase, not for a free one; the buy answers Unavailable
    // for the same arguments.
    EXPECT_EQ(Purchase().GetStepPrice(CryptaData::kBitcoinId, 1), 0);
    EXPECT_EQ(Purchase().GetStepPrice(kCoin, 5), 0);
}

}  // namespace
}  // namespace dv
