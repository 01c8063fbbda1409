/*
 * Replaces the scheduled reminders whenever focus changes on platforms with notification channels,
 * and detects a start from a notification. Leaving cancels what is there and sends a fresh set
 * computed from the current time, switches and worker count; returning cancels it and checks what
 * opened the game. On platforms without channels only that check runs, once, from Start. Start
 * also writes the default reminder switches, even when there is no service.
 */
#include "notifications/NotificationManagerOld.h"

#include <chrono>

#include "core/GameDataController.h"
#include "core/SavedKeys.h"
#include "notifications/ReminderSwitches.h"
#include "platform/Clock.h"
#include "platform/Localization.h"
#include "platform/PreferenceStore.h"

namespace dv {

namespace {

// A row of the table below. hoursFromToday counts from the midnight that began the current day, so
// 34 means 10:00 tomorrow. The worker count must exceed moreWorkersThan: 3 asks for at least four
// workers, and -1 lets everyone through. Without repeatSeconds the reminder fires once.
struct OldReminder {
    int switchId;
    int moreWorkersThan;
    const char* channel;
    const char* titleKey;
    const char* textKey;
    double hoursFromToday;
    std::optional<double> repeatSeconds;
    const char* largeIcon;
    const char* data;
};

constexpr double kDay = 24 * 3600;

const std::vector<OldReminder>& OldReminders() {
    static const std::vector<OldReminder> reminders{
        {1, 3, NotificationManagerOld::kOfflineMiningChannel, "OFFLINE_TITLE", "OFFLINE_DESC", 24, std::nullopt,
         "icon_full_energy", "notification_full_energy"},
        {2, -1, NotificationManagerOld::kContinuePlayChannel, "MORNING_TITLE", "MORNING_DESC", 34, kDay,
         "offline_mining", "notification_morning_reminder"},
        {3, -1, NotificationManagerOld::kContinuePlayChannel, "AFTERNOON_TITLE", "AFTERNOON_DESC", 37, kDay,
         "offline_mining", "notification_afternoon_reminder"},
        {4, -1, NotificationManagerOld::kContinuePlayChannel, "EVENING_TITLE", "EVENING_DESC", 43, kDay,
         "offline_mining", "notification_evening_reminder"},
    };
    return reminders;
}

}  // namespace

// The ids are the same constants the reminder table uses, so a channel added to a reminder needs
// an entry here to be registered.
const std::vector<NotificationChannel>& NotificationManagerOld::Channels() {
    // Registered with the key texts themselves, untranslated.
    static const std::vector<NotificationChannel> channels{
        {kOfflineMiningChannel, "OFFLINE_MINING_CHANNEL_NAME", "OFFLINE_MINING_CHANNEL_DESCRIPTION", 2},
        {kContinuePlayChannel, "CONTINUE_PLAY_CHANNEL_NAME", "CONTINUE_PLAY_CHANNEL_DESCRIPTION", 4},
    };
    return channels;
}

std::vector<ServiceNotification> NotificationManagerOld::DueReminders(const GameDataController& data,
                                                                      const Localization& texts, DateTime now) {
    const DateTime today = std::chrono::floor<std::chrono::days>(now);
    std::vector<ServiceNotification> due;
    for (const OldReminder& reminder : OldReminders()) {
        if (!ReminderSwitches::IsOn(data, reminder.switchId)) continue;
        if (data.GetWorkersAmount() <= reminder.moreWorkersThan) continue;
        const DateTime fireTime = AddSeconds(today, reminder.hoursFromToday * 3600);
        // At 20:00 the reminder at hour 24 is four hours ahead and is sent; at 23:30 it is 1800
        // seconds ahead and is dropped, as is one exactly an hour away. The others, from hour 34
        // on, are more than ten hours ahead at any time of day.
        if (SecondsBetween(now, fireTime) <= kLeastSecondsAhead) continue;
        due.push_back({reminder.channel, texts.Translate(reminder.titleKey), texts.Translate(reminder.textKey),
                       fireTime, reminder.repeatSeconds, "icon_app", reminder.largeIcon, kStyle, reminder.data});
    }
    return due;
}

void NotificationManagerOld::Start() {
    SwitchRemindersOnFirstStart();
    if (!service_) return;
    if (service_->UsesChannels())
        for (const NotificationChannel& channel : Channels()) service_->RegisterChannel(channel);
    // Where the focus changes do not reach the service, the opening is only known at the start.
    if (!service_->UsesChannels()) CheckOpeningNotification();
}

// Switching all four on at every start would undo the player's choice in the settings
// each time the game starts again; before any choice was stored it only writes the default.
void NotificationManagerOld::SwitchRemindersOnFirstStart() {
    // This one stored key decides for all the switches: once it exists, none of them is touched.
    if (prefs_.Has(keys::offlineMiningReminder.name)) return;
    data_.Commit([this] { data_.TempNotificationAmount(); });
}

void NotificationManagerOld::OnFocusChanged(bool gained) {
    if (!service_ || !service_->UsesChannels()) return;
    // Cancelled on leaving as well as on returning, so a new set never adds to an older one.
    service_->CancelAllShown();
    service_->CancelAllScheduled();
    if (gained) {
        CheckOpeningNotification();
        return;
    }
    for (const ServiceNotification& notification : DueReminders(data_, texts_, clock_.Now()))
        service_->Send(notification);
}

// Both callers have checked service_, which is used here without a test. An identifier seen before
// does not count as a new start: the first check with it sets the flag and calls the listener, the
// next one with the same identifier clears the flag.
void NotificationManagerOld::CheckOpeningNotification() {
    const std::optional<std::string> opening = service_->OpeningNotification();
    if (!opening || opening == lastNotificationIntentId_) {
        appStartedWithNotification_ = false;
        return;
    }
    // The identifier and the flag are updated before the listener runs, so it already sees
    // AppStartedWithNotification() as true.
    lastNotificationIntentId_ = opening;
    appStartedWithNotification_ = true;
    if (onStartWithNotification_) onStartWithNotification_();
}

}  // namespace dv
