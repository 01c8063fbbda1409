/*
 * Turns the amounts of a lab upgrade into the two texts of its row. Both methods switch on the
 * upgrade's index, because the same stored number may mean dollars, an item level, workers,
 * milliseconds, a price factor or a percentage. The current text reads one record, the next-step
 * text compares two neighbouring ones, and words come from the localization passed in.
 */
#include "lab/GameUpgradeTexts.h"

#include <cmath>

#include "core/NumberText.h"
#include "core/Util.h"
#include "lab/GameUpgrade.h"
#include "lab/GameUpgradeData.h"
#include "platform/Localization.h"

namespace dv {

namespace {

std::string Short(double value) { return Util::FormatNumber(value); }
std::string Plain(double value) { return ToNumberText(value); }
// The interval in seconds from its milliseconds.
double Seconds(double milliseconds) { return milliseconds / 1000; }
// The discount in percent from the price factor.
double Discount(double factor) { return 100 - 100 * factor; }
// Two decimals, halves to the even neighbour (the default rounding mode).
double Hundredths(double value) { return std::nearbyint(value * 100) / 100; }

}  // namespace

std::string GameUpgradeTexts::GetCurrentValueText(const GameUpgrade& upgrade, const Localization& localization) {
    const double v = upgrade.GetCurrentUpgradeData().amount;
    auto tr = [&localization](const char* key) { return localization.Translate(key); };
    switch (upgrade.GetIndex()) {
        case GameUpgradeData::kStartingMoney: return v == 0 ? "0$ (" + tr("NO_MONEY") + ")" : Short(v) + "$";
        case GameUpgradeData::kStartingItem: return tr("ITEM_LV") + " " + Short(v);
        case GameUpgradeData::kStartingWorkersAmount:
            if (v == 0) return Short(v) + " (" + tr("NO_WORKERS") + ")";
            // The singular is for exactly one worker, which the table gives at level 2.
            return Short(v) + " " + tr(v == 1 ? "WORKER" : "WORKERS");
        case GameUpgradeData::kWorkerSpeed: return Plain(Seconds(v)) + " " + tr("SECONDS");
        case GameUpgradeData::kItemPrice: {
            // The stored figure is the share of the price still paid: 0.04 gives 100 - 4 = 96
            // percent off. Factor 1 gives exactly 0, so the comparison below is reliable.
            const double d = Discount(v);
            return d == 0 ? "0% (" + tr("NO_DISCOUNT") + ")" : Plain(d) + "% " + tr("DISCOUNT");
        }
        case GameUpgradeData::kExtraClickMining: return Short(v) + "% " + tr("INCREASE");
        case GameUpgradeData::kBonusCryptaChance: return Short(v) + "% " + tr("CHANCE");
        default: return Short(v) + "%";
    }
}

std::string GameUpgradeTexts::GetNextStepText(const GameUpgrade& upgrade, const Localization& localization) {
    const int level = upgrade.GetLevel();
    // Must come before the reads below, which ask for level + 1.
    if (level >= upgrade.GetMaxUpgradeLevel()) return "";
    const double c = upgrade.GetUpgradeData(level).amount;
    const double n = upgrade.GetUpgradeData(level + 1).amount;
    auto tr = [&localization](const char* key) { return localization.Translate(key); };
    switch (upgrade.GetIndex()) {
        case GameUpgradeData::kStartingMoney:
            // The next level's whole amount: a reset grants that, not the difference.
            return "+ " + Short(n) + "$";
        case GameUpgradeData::kStartingItem: return "+ " + Short(n - c) + " " + tr("UPGRADE_LEVEL");
        // The singular fits since the table adds exactly one worker per level.
        case GameUpgradeData::kStartingWorkersAmount: return "+ " + Short(n - c) + " " + tr("WORKER");
        case GameUpgradeData::kWorkerSpeed:
            // The pause shrinks, so the next value is subtracted from the current one. Rounding
            // removes the binary remainder: 2.25 - 2.1 comes out slightly under 0.15 and is shown
            // as 0.15.
            return "- " + Plain(Hundredths(Seconds(c) - Seconds(n))) + " " + tr("SECONDS");
        // A falling factor means a rising discount, hence current minus next: from 0.8 to 0.5 is
        // 80 - 50 = 30.
        case GameUpgradeData::kItemPrice: return "+ " + Plain(100 * c - 100 * n) + "% " + tr("DISCOUNT");
        // Percentage points, not relative growth: extra click from 20 to 50 adds 30.
        default: return "+ " + Short(n - c) + "%";
    }
}

}  // namespace dv
