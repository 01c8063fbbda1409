#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/notifications/NotificationPackage.h"
#include "platform/notifications/NotificationService.h"

namespace dv {

class Clock;
class Localization;

// What a reminder's timer runs: this game's binary, asked to show one reminder.
struct ReminderCommand {
    std::filesystem::path program;
    // Empty: the game's default data folder.
    std::string dataDir;
    // The kind of notification that started this run, if one did.
    std::optional<std::string> openedBy;
    // Every timer's unit is named this followed by the reminder's kind.
    std::string unitPrefix = "digvault-reminder-";
};

// Reminders for while the game is not running, as timers of the login's service manager:
// each one starts the game's `notify` command at its moment, which shows the notification.
class SystemdReminders : public NotificationPackage, public NotificationService {
public:
    using LogSink = std::function<void(const std::string&)>;

    // Checks once for a session bus and a user service manager; without them it schedules
    // nothing and tells `log` so once.
    SystemdReminders(const Clock& clock, const Localization& texts, ReminderCommand command, LogSink log);

    bool Available() const { return available_; }

    // The service manager's command that schedules it, for a reminder due at `moment`
    // (local time, "YYYY-MM-DD HH:MM:SS"); nothing for a kind no unit can be named after.
    std::optional<std::vector<std::string>> TimerCommand(const RepeatingNotification& notification,
                                                         const std::string& moment) const;
    std::vector<std::string> CancelCommand() const;

    void Initialise() override;
    void SendRepeating(const RepeatingNotification& notification) override;

    // The desktop has no channels: the scheduler above does the desktop's scheduling.
    bool UsesChannels() const override { return false; }
    void RegisterChannel(const NotificationChannel&) override {}
    void CancelAllShown() override { Initialise(); }
    void CancelAllScheduled() override { Initialise(); }
    void Send(const ServiceNotification&) override {}
    std::optional<std::string> OpeningNotification() const override { return command_.openedBy; }

    // Whether a kind is fit to name a unit and to hand to the game again.
    static bool IsPlainKind(const std::string& kind);

private:
    static bool SessionBusReachable();
    static bool UserManagerRunning();

    const Clock& clock_;
    const Localization& texts_;
    ReminderCommand command_;
    bool available_ = false;
};

}  // namespace dv
