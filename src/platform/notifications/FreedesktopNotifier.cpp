/*
 * Shows notices over D-Bus and waits for what becomes of them. The constructor subscribes to the
 * service's signals, Show sends the notice and keeps the id it gets back, and WaitForOutcome runs
 * the bus until a handler has stored an outcome for that id. The handlers run inside
 * sd_bus_process on the waiting thread, so they share the fields with the loop without a lock.
 * Without a bus, Show reports an error and Close does nothing.
 */
#include "platform/notifications/FreedesktopNotifier.h"

#include <systemd/sd-bus.h>

#include <cerrno>
#include <chrono>

namespace dv {

namespace {

constexpr const char* kService = "org.freedesktop.Notifications";
constexpr const char* kPath = "/org/freedesktop/Notifications";
constexpr const char* kInterface = "org.freedesktop.Notifications";
// The action a click on the notification's body invokes.
constexpr const char* kDefaultAction = "default";

}  // namespace

struct NotifierSignals {
    static int OnAction(sd_bus_message* message, void* self, sd_bus_error*) {
        return Settle(message, *static_cast<FreedesktopNotifier*>(self), NoticeOutcome::Clicked);
    }
    static int OnClosed(sd_bus_message* message, void* self, sd_bus_error*) {
        return Settle(message, *static_cast<FreedesktopNotifier*>(self), NoticeOutcome::Closed);
    }
    static int Settle(sd_bus_message* message, FreedesktopNotifier& notifier, NoticeOutcome outcome) {
        std::uint32_t id = 0;
        // The signals can concern other programs' notifications too, so other ids are passed over.
        if (sd_bus_message_read(message, "u", &id) < 0 || id != notifier.waitingFor_) return 0;
        // The first outcome stays: a click is often followed by a closed signal, which must not
        // replace it.
        if (!notifier.outcome_) notifier.outcome_ = outcome;
        return 0;
    }
};

FreedesktopNotifier::FreedesktopNotifier() {
    if (sd_bus_open_user(&bus_) < 0) {
        bus_ = nullptr;
        return;
    }
    const bool listening = sd_bus_match_signal(bus_, nullptr, nullptr, kPath, kInterface, "ActionInvoked",
                                               NotifierSignals::OnAction, this) >= 0 &&
                           sd_bus_match_signal(bus_, nullptr, nullptr, kPath, kInterface, "NotificationClosed",
                                               NotifierSignals::OnClosed, this) >= 0;
    // The call returns null, which makes Connected false when either subscription fails.
    if (!listening) bus_ = sd_bus_flush_close_unref(bus_);
}

FreedesktopNotifier::~FreedesktopNotifier() {
    if (bus_) sd_bus_flush_close_unref(bus_);
}

std::optional<std::uint32_t> FreedesktopNotifier::Show(const DesktopNotice& notice, std::string& error) {
    if (!bus_) {
        error = "no session bus";
        return std::nullopt;
    }
    sd_bus_error failure = SD_BUS_ERROR_NULL;
    sd_bus_message* reply = nullptr;
    // By signature: 0 replaces no earlier notice, 2 counts the action's key and label, 1 counts
    // the hints, and -1 leaves the expiry to the service.
    const int r =
        sd_bus_call_method(bus_, kService, kPath, kInterface, "Notify", &failure, &reply, "susssasa{sv}i", "DigVault",
                           0u, notice.icon.c_str(), notice.title.c_str(), notice.text.c_str(), 2, kDefaultAction,
                           notice.title.c_str(), 1, "desktop-entry", "s", notice.desktopEntry.c_str(), -1);
    std::uint32_t id = 0;
    const bool read = r >= 0 && sd_bus_message_read(reply, "u", &id) >= 0;
    // The message stays null when a reply came but held no id, hence the fallback text.
    if (!read) error = failure.message ? failure.message : "the notification service gave no answer";
    sd_bus_error_free(&failure);
    sd_bus_message_unref(reply);
    if (!read) return std::nullopt;
    waitingFor_ = id;
    outcome_.reset();
    return id;
}

NoticeOutcome FreedesktopNotifier::WaitForOutcome(std::uint32_t id, const std::function<bool()>& stopped,
                                                  double seconds) {
    waitingFor_ = id;
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!outcome_) {
        if (stopped()) return NoticeOutcome::Stopped;
        if (std::chrono::steady_clock::now() >= end) return NoticeOutcome::Stopped;
        const int r = sd_bus_process(bus_, nullptr);
        if (r < 0) return NoticeOutcome::Lost;
        // Messages already queued are handled before any sleep. The sleep lasts at most 1,000,000
        // microseconds, so the stop check and the deadline are looked at about once a second on a
        // quiet bus.
        if (r > 0) continue;
        // A signal ends the wait early; the loop then asks `stopped`.
        const int waited = sd_bus_wait(bus_, 1'000'000);
        if (waited < 0 && waited != -EINTR) return NoticeOutcome::Lost;
    }
    return *outcome_;
}

void FreedesktopNotifier::Close(std::uint32_t id) {
    if (!bus_) return;
    sd_bus_call_method(bus_, kService, kPath, kInterface, "CloseNotification", nullptr, nullptr, "u", id);
}

}  // namespace dv
