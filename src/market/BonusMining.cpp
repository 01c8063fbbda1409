#include "market/BonusMining.h"

#include <algorithm>
#include <cmath>

namespace dv {

// A saved level past the table's highest (only damage writes one) counts as the highest.
BonusMining BonusMining::AtLevel(double startPrice, double savedLevel) {
    const double level = std::min(savedLevel, kHighestLevel);
    const double step1 = startPrice * std::pow(1.5, level);
    return BonusMining{level, startPrice, step1, step1 * kTenStepsFactor, level * (level + 1) * 0.5 + 1};
}

}  // namespace dv
