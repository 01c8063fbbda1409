/*
 * Turns a fixed table of reminders into repeating notifications when the player leaves. Start
 * counts as a return: it initialises the package and clears scheduled_, which the next loss of
 * focus sets again. That flag pairs each batch with one return, so repeated focus losses do not
 * send duplicates.
 */
#include "notifications/NotificationSchedulerController.h"

#include <chrono>

#include "core/GameDataController.h"
#include "notifications/ReminderSwitches.h"
#include "platform/Clock.h"
#include "platform/Localization.h"

namespace dv {

// Hours run from today's midnight: 39 is 15:00 tomorrow, and 7 * 24 + 19 = 187 is 19:00 seven days
// from today. Pointers into this static table stay valid until the program ends.
const std::vector<Reminder>& NotificationSchedulerController::Reminders() {
    static const std::vector<Reminder> reminders{
        {"offline-mining", 1, 3, "OFFLINE_TITLE", "OFFLINE_DESC", 39},
        {"morning", 2, -1, "MORNING_TITLE", "MORNING_DESC", 34},
        {"afternoon", 3, -1, "AFTERNOON_TITLE", "AFTERNOON_DESC", 37},
        {"evening", 4, -1, "EVENING_TITLE", "EVENING_DESC", 43},
        {"weekly", 0, -1, "MORNING_TITLE", "MORNING_DESC", 7 * 24 + 19},
    };
    return reminders;
}

std::vector<std::string> NotificationSchedulerController::Kinds() {
    std::vector<std::string> kinds;
    for (const Reminder& reminder : Reminders()) kinds.emplace_back(reminder.kind);
    return kinds;
}

// Compares the text of the kinds, not their addresses, so any equal string finds its entry.
const Reminder* NotificationSchedulerController::FindReminder(const std::string& kind) {
    for (const Reminder& reminder : Reminders())
        if (kind == reminder.kind) return &reminder;
    return nullptr;
}

std::vector<RepeatingNotification> NotificationSchedulerController::DueReminders(const GameDataController& data,
                                                                                 const Localization& texts,
                                                                                 DateTime now) {
    const DateTime today = std::chrono::floor<std::chrono::days>(now);
    std::vector<RepeatingNotification> due;
    for (const Reminder& reminder : Reminders()) {
        // Switch 0 is tested first, so ReminderSwitches is not asked about a switch that stands
        // for none.
        if (reminder.switchId != 0 && !ReminderSwitches::IsOn(data, reminder.switchId)) continue;
        if (data.GetWorkersAmount() <= reminder.moreWorkersThan) continue;
        const DateTime target = AddSeconds(today, reminder.hoursFromToday * 3600);
        // The package gets a delay, not a moment: at 20:00 the reminder at hour 34 is due in 14
        // hours, or 50400 seconds. As 34 is the smallest hour in the table, each delay exceeds ten
        // hours and needs no check for a past target.
        due.push_back({reminder.kind, texts.Translate(reminder.titleKey), texts.Translate(reminder.textKey),
                       SecondsBetween(now, target), kRepeatSeconds, kSmallIcon, kLargeIcon, kOpenedData});
    }
    return due;
}

void NotificationSchedulerController::Start() { OnFocusGained(); }

void NotificationSchedulerController::OnFocusGained() {
    if (!package_) return;
    package_->Initialise();
    scheduled_ = false;
}

void NotificationSchedulerController::OnFocusLost() {
    // Stays set until OnFocusGained clears it, so a focus loss followed by the game ending sends
    // one batch.
    if (!package_ || scheduled_) return;
    scheduled_ = true;
    for (const RepeatingNotification& notification : DueReminders(data_, texts_, clock_.Now()))
        package_->SendRepeating(notification);
}

}  // namespace dv
