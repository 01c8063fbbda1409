/*
 * Turns ten batteries of a level into one of the next, with the wait kept as one stored end text
 * per level. UpgradeBattery takes the ten and writes the end, UpgradeInstantly only rewrites that
 * end, and CheckUpgradeList clears it and hands over the new battery. A hastened upgrade therefore
 * still needs a later check to pay out.
 */
#include "batteries/BatteryUpgrade.h"

#include <vector>

#include "core/GameDataController.h"
#include "core/TimedJob.h"
#include "platform/Clock.h"

namespace dv {

bool BatteryUpgrade::IsUpgrading(int level) const { return !EndText(level).empty(); }

std::string BatteryUpgrade::EndText(int level) const { return data_.UpgradeBatteryEndTime(level); }

ActionResult BatteryUpgrade::UpgradeBattery(int level, ActionMode mode) {
    constexpr double price = batteriesPerUpgrade;
    // Tested before IsUpgradable, which also rejects the top level and would turn this answer into
    // Unavailable.
    if (level == topLevel) return {ActionOutcome::MaximumReached, price};
    if (!IsUpgradable(level) || IsUpgrading(level)) return {ActionOutcome::Unavailable, price};
    const ActionResult paying = ActionResult::Paying(price, data_.GetBatteryAmount(level), Currency::Batteries);
    if (!paying.IsDone() || mode == ActionMode::Test) return paying;
    const bool saved = data_.Commit([&] {
        data_.UpdateBatteryList(level, -batteriesPerUpgrade);
        data_.UpdateUpgradeList(level, timedjob::EndTextFrom(clock_.Now()));
    });
    return {saved ? ActionOutcome::Done : ActionOutcome::NotSaved, price};
}

ActionResult BatteryUpgrade::CheckUpgradeList() {
    const std::vector<std::string> ends = data_.GetUpgradeList();
    const auto now = clock_.Now();
    // Collected first, against a single reading of the clock, so that all the changes share one
    // commit and none is made when nothing has ended.
    std::vector<int> ended;
    for (int level = 1; level <= static_cast<int>(ends.size()); ++level) {
        const std::string& end = ends[static_cast<std::size_t>(level - 1)];
        if (!end.empty() && timedjob::IsOver(end, now)) ended.push_back(level);
    }
    if (ended.empty()) return {ActionOutcome::Unavailable, 0};
    const bool saved = data_.Commit([&] {
        for (int level : ended) {
            // Clearing the end in the same commit as the reward keeps one upgrade from paying
            // twice.
            data_.UpdateUpgradeList(level, "");
            // A damaged save may run an upgrade on the top level: it ends with nothing.
            if (level < topLevel) data_.UpdateBatteryList(level + 1, 1);
        }
    });
    return {saved ? ActionOutcome::Done : ActionOutcome::NotSaved, 0};
}

ActionResult BatteryUpgrade::UpgradeInstantly(int level) {
    const std::string end = EndText(level);
    if (end.empty()) return {ActionOutcome::Unavailable, 0};
    const bool saved =
        data_.Commit([&] { data_.UpdateUpgradeList(level, timedjob::HastenedEndText(end, clock_.Now())); });
    return {saved ? ActionOutcome::Done : ActionOutcome::NotSaved, 0};
}

}  // namespace dv
