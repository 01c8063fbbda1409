#pragma once

namespace dv {

// A coin's bonus-mining level, what the next levels cost and what the level multiplies.
struct BonusMining {
    double level = 0;
    double startPrice = 0;  // the table's price of the first level, never changes
    double step1price = 0;
    double step10price = 0;
    double multiplicator = 1;

    // Ten levels at once cost 112.33 single steps of the current price, a little below the
    // 113.33 that ten single steps would add up to.
    static constexpr double kTenStepsFactor = 112.33;
    // Each level costs half as much again as the one before: level 1000 costs 1.5^1000,
    // about 1e176 times the start price, far past any run's money, while every price,
    // multiplicator and figure of a row stays a finite number.
    static constexpr double kHighestLevel = 1000;

    static BonusMining AtLevel(double startPrice, double level);
};

}  // namespace dv
