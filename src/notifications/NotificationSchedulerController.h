#pragma once

#include <string>
#include <vector>

#include "platform/DateTime.h"
#include "platform/notifications/NotificationPackage.h"

namespace dv {

class Clock;
class GameDataController;
class Localization;

// One reminder of the scheduler's table. The target moment is the local midnight that
// began today plus `hoursFromToday`.
struct Reminder {
    const char* kind;
    // The settings switch that allows it (ReminderSwitches); 0: always sent.
    int switchId;
    // Only for players with more hired workers than this; negative: for everyone.
    int moreWorkersThan;
    const char* titleKey;
    const char* textKey;
    double hoursFromToday;
};

// Schedules the next day's reminders when the player leaves, and clears them all when
// the player comes back.
class NotificationSchedulerController {
public:
    static constexpr double kRepeatSeconds = 24 * 3600;
    static constexpr const char* kSmallIcon = "icon_0";
    static constexpr const char* kLargeIcon = "icon_1";
    static constexpr const char* kOpenedData = "App is opened from Notification";

    // In the order they are sent.
    static const std::vector<Reminder>& Reminders();
    // Every kind of the table, in its order.
    static std::vector<std::string> Kinds();
    // The reminder of that kind; null for a kind the game does not send.
    static const Reminder* FindReminder(const std::string& kind);
    // What leaving at `now` sends, in table order.
    static std::vector<RepeatingNotification> DueReminders(const GameDataController& data, const Localization& texts,
                                                           DateTime now);

    // Without a package nothing is ever scheduled.
    NotificationSchedulerController(const GameDataController& data, const Clock& clock, const Localization& texts,
                                    NotificationPackage* package)
        : data_(data), clock_(clock), texts_(texts), package_(package) {}

    void Start();
    void OnFocusGained();
    // Also when the game ends; a second departure without a return in between sends nothing more.
    void OnFocusLost();

private:
    const GameDataController& data_;
    const Clock& clock_;
    const Localization& texts_;
    NotificationPackage* package_;
    bool scheduled_ = false;
};

}  // namespace dv
