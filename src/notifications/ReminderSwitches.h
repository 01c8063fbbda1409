#pragma once

namespace dv {

class GameDataController;

// The settings' four reminder switches: 1 offline mining, 2 morning, 3 afternoon,
// 4 evening. Any other id is no switch.
class ReminderSwitches {
public:
    static constexpr int kFirst = 1;
    static constexpr int kLast = 4;

    static bool IsOn(const GameDataController& data, int id);
    // Stores the switch's state at once; other ids do nothing.
    static void SwitchNotificationToggle(GameDataController& data, int id, bool on);
};

}  // namespace dv
