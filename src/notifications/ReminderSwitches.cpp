/*
 * Ties each reminder switch id to its getter and setter in the game data; both switch statements
 * must keep the same id order, or a toggle would change a different reminder from the one shown.
 */
#include "notifications/ReminderSwitches.h"

#include "core/GameDataController.h"

namespace dv {

bool ReminderSwitches::IsOn(const GameDataController& data, int id) {
    switch (id) {
        case 1: return data.IsOfflineMiningReminderOn();
        case 2: return data.IsMorningReminderOn();
        case 3: return data.IsAfternoonReminderOn();
        case 4: return data.IsEveningReminderOn();
        default: return false;
    }
}

void ReminderSwitches::SwitchNotificationToggle(GameDataController& data, int id, bool on) {
    // The setters are given a number, 1 for on and 0 for off.
    const int status = on ? 1 : 0;
    switch (id) {
        case 1: data.SetOfflineMiningReminder(status); break;
        case 2: data.SetMorningReminder(status); break;
        case 3: data.SetAfternoonReminder(status); break;
        case 4: data.SetEveningReminder(status); break;
        default: break;
    }
}

}  // namespace dv
