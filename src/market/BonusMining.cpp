#include "market/BonusMining.h"

#include <cmath>

namespace dv {

BonusMining BonusMining::AtLevel(double startPrice, double level) {
    const double step1 = startPrice * std::pow(1.5, level);
    return BonusMining{level, startPrice, step1, step1 * kTenStepsFactor, level * (level + 1) * 0.5 + 1};
}

}  // namespace dv
