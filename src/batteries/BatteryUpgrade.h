#pragma once

#include <string>

#include "core/ActionResult.h"

namespace dv {

class Clock;
class GameDataController;

// Ten batteries of a level become one of the next after eight hours of real time. One
// upgrade runs per level at a time; the top level has none. An upgrade completes at the
// first check at or after its end, however late, also after the game was closed.
class BatteryUpgrade {
public:
    static constexpr int topLevel = 9;
    static constexpr int batteriesPerUpgrade = 10;

    BatteryUpgrade(GameDataController& data, const Clock& clock) : data_(data), clock_(clock) {}

    // Whether an upgrade of that level is running (its stored end not empty).
    bool IsUpgrading(int level) const;
    // The stored end of the level's upgrade; empty when none runs.
    std::string EndText(int level) const;

    // Test: can it start? Execute: takes ten and stores the end. Fewer than ten is
    // NotEnough batteries with price 10; the top level is MaximumReached; a running upgrade or a
    // level outside 1..9 is Unavailable.
    ActionResult UpgradeBattery(int level, ActionMode mode = ActionMode::Execute);
    // Completes every upgrade whose end has passed (or cannot be read): one battery of the
    // next level each. Unavailable when none had ended.
    ActionResult CheckUpgradeList();
    // After a watched video: half of what is left, or finished when under a minute.
    // Unavailable when no upgrade of that level runs.
    ActionResult UpgradeInstantly(int level);

private:
    static bool IsUpgradable(int level) { return level >= 1 && level < topLevel; }

    GameDataController& data_;
    const Clock& clock_;
};

}  // namespace dv
