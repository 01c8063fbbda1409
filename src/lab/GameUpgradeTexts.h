#pragma once

#include <string>

namespace dv {

class GameUpgrade;
class Localization;

// What a lab row says of an upgrade at its level: the value it gives now, and what the next
// level adds. Amounts are in the short number form; the worker interval and the discount,
// which run to fractions, in plain number text.
class GameUpgradeTexts {
public:
    static std::string GetCurrentValueText(const GameUpgrade& upgrade, const Localization& localization);
    // Empty at the highest level, where there is no next step.
    static std::string GetNextStepText(const GameUpgrade& upgrade, const Localization& localization);
};

}  // namespace dv
