/*
 * Turns reminder requests into transient user timers by running systemd-run, and drops them by
 * running systemctl. The constructor decides once whether scheduling is possible; Initialise and
 * SendRepeating do nothing when it is not. Building a command is kept apart from running it:
 * TimerCommand and CancelCommand only return argument vectors. Both name units from the same
 * prefix, so a cancel matches the timers of all kinds at once.
 */
#include "platform/notifications/SystemdReminders.h"

#include <systemd/sd-bus.h>

#include <chrono>
#include <cstdlib>

#include <fmt/format.h>

#include "platform/Clock.h"
#include "platform/Localization.h"
#include "platform/notifications/Programs.h"

namespace dv {

namespace {

// The display the notification's click opens the game on: the manager's own environment
// need not have it.
constexpr const char* kPassedOn[] = {"DISPLAY", "WAYLAND_DISPLAY", "XAUTHORITY", "DBUS_SESSION_BUS_ADDRESS"};

// Does no time zone conversion, so t must already be local time. Floors to whole seconds:
// 07:08:09.9 on 5 March 2024 gives "2024-03-05 07:08:09".
std::string MomentText(DateTime t) {
    const auto day = std::chrono::floor<std::chrono::days>(t);
    const std::chrono::year_month_day date{day};
    const std::chrono::hh_mm_ss time{std::chrono::floor<std::chrono::seconds>(t - day)};
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), time.hours().count(),
                       time.minutes().count(), time.seconds().count());
}

// Codes of the language table are short and lowercase; anything else is left out, and the
// reminder then speaks English.
bool IsPlainCode(const std::string& code) {
    if (code.empty() || code.size() > 8) return false;
    for (const char c : code)
        if (c < 'a' || c > 'z') return false;
    return true;
}

}  // namespace

SystemdReminders::SystemdReminders(const Clock& clock, const Localization& texts, ReminderCommand command, LogSink log)
    : clock_(clock), texts_(texts), command_(std::move(command)) {
    // The manager expands "$" in a command's words: a path holding one could not be passed as it stands.
    const bool plainPaths =
        command_.program.string().find('$') == std::string::npos && command_.dataDir.find('$') == std::string::npos;
    // The bus is tried first because the manager check has to start a process.
    if (!SessionBusReachable()) {
        if (log) log("no session bus: reminders are not scheduled");
    } else if (!UserManagerRunning()) {
        if (log) log("no user service manager: reminders are not scheduled");
    } else if (!plainPaths) {
        if (log) log("the game's path holds a \"$\": reminders are not scheduled");
    } else {
        available_ = true;
    }
}

bool SystemdReminders::SessionBusReachable() {
    sd_bus* bus = nullptr;
    if (sd_bus_open_user(&bus) < 0) return false;
    sd_bus_flush_close_unref(bus);
    return true;
}

// A missing systemctl makes RunProgram return -1, so it counts as no manager.
bool SystemdReminders::UserManagerRunning() { return RunProgram({"systemctl", "--user", "show-environment"}) == 0; }

// The kind becomes part of a unit name and of the argument list, so dots, slashes, "%" and "$" are
// refused, along with capitals and digits.
bool SystemdReminders::IsPlainKind(const std::string& kind) {
    if (kind.empty() || kind.size() > 32) return false;
    for (const char c : kind)
        if (!((c >= 'a' && c <= 'z') || c == '-')) return false;
    return true;
}

std::optional<std::vector<std::string>> SystemdReminders::TimerCommand(const RepeatingNotification& notification,
                                                                       const std::string& moment) const {
    if (!IsPlainKind(notification.kind)) return std::nullopt;
    // The calendar entry names one moment, and OnUnitActiveSec repeats from there: 86400 repeat
    // seconds become "OnUnitActiveSec=86400s". Without AccuracySec the manager may fire up to a
    // minute late.
    std::vector<std::string> argv{
        "systemd-run", "--user", "--quiet", "--collect", "--unit=" + command_.unitPrefix + notification.kind,
        "--on-calendar=" + moment,
        fmt::format("--timer-property=OnUnitActiveSec={}s", static_cast<long long>(notification.repeatSeconds)),
        "--timer-property=AccuracySec=1s",
        // The game a click starts lives on after the reminder's process ends.
        "--property=KillMode=process"};
    for (const char* name : kPassedOn)
        if (const char* value = std::getenv(name)) argv.push_back(std::string("--setenv=") + name + "=" + value);
    // The "--" ends systemd-run's own options; what follows is the game's command line.
    argv.insert(argv.end(), {"--", command_.program.string(), "notify", notification.kind});
    if (IsPlainCode(texts_.Language())) argv.insert(argv.end(), {"--lang", texts_.Language()});
    if (!command_.dataDir.empty()) argv.insert(argv.end(), {"--data-dir", command_.dataDir});
    return argv;
}

std::vector<std::string> SystemdReminders::CancelCommand() const {
    return {"systemctl", "--user", "stop", command_.unitPrefix + "*.timer", command_.unitPrefix + "*.service"};
}

void SystemdReminders::Initialise() {
    if (available_) RunProgram(CancelCommand());
}

// A unit name can be loaded only once at a time, so a timer of the same kind has to be cancelled
// first, as Initialise does. With the clock at 10:00:00 and a delay of 3600 seconds the moment is
// 11:00:00.
void SystemdReminders::SendRepeating(const RepeatingNotification& notification) {
    if (!available_) return;
    const auto argv = TimerCommand(notification, MomentText(AddSeconds(clock_.Now(), notification.delaySeconds)));
    if (argv) RunProgram(*argv);
}

}  // namespace dv
