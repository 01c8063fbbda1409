#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/DateTime.h"
#include "platform/notifications/NotificationService.h"

namespace dv {

class Clock;
class GameDataController;
class Localization;
class PreferenceStore;

// The reminders sent straight through the platform's notification service, on platforms
// that sort notifications into channels; and, on every platform, telling that the game
// was opened from a notification.
class NotificationManagerOld {
public:
    // A reminder closer than this is not sent at all.
    static constexpr double kLeastSecondsAhead = 3600;
    static constexpr const char* kOfflineMiningChannel = "offline_mining";
    static constexpr const char* kContinuePlayChannel = "continue_play";
    static constexpr const char* kStyle = "big_text";

    static const std::vector<NotificationChannel>& Channels();
    // What leaving at `now` sends, in table order.
    static std::vector<ServiceNotification> DueReminders(const GameDataController& data, const Localization& texts,
                                                         DateTime now);

    // Without a service nothing is sent and no start comes from a notification.
    NotificationManagerOld(GameDataController& data, const PreferenceStore& prefs, const Clock& clock,
                           const Localization& texts, NotificationService* service)
        : data_(data), prefs_(prefs), clock_(clock), texts_(texts), service_(service) {}

    void Start();
    void OnFocusChanged(bool gained);

    // The only listener; it hears every start from a notification after it is set.
    void SetOnStartWithNotification(std::function<void()> listener) { onStartWithNotification_ = std::move(listener); }
    bool AppStartedWithNotification() const { return appStartedWithNotification_; }

private:
    void SwitchRemindersOnFirstStart();
    void CheckOpeningNotification();

    GameDataController& data_;
    const PreferenceStore& prefs_;
    const Clock& clock_;
    const Localization& texts_;
    NotificationService* service_;
    std::optional<std::string> lastNotificationIntentId_;
    bool appStartedWithNotification_ = false;
    std::function<void()> onStartWithNotification_;
};

}  // namespace dv
