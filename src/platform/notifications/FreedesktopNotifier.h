#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

struct sd_bus;

namespace dv {

struct DesktopNotice {
    std::string title;
    std::string text;
    // A picture file, or an icon name of the desktop's theme.
    std::string icon;
    // The .desktop file's name without its ending, so the desktop knows whose it is.
    std::string desktopEntry;
};

enum class NoticeOutcome { Clicked, Closed, Stopped, Lost };

// Shows notifications through the desktop's notification service on the session bus.
class FreedesktopNotifier {
public:
    // Connects to the session bus of this login ($DBUS_SESSION_BUS_ADDRESS).
    FreedesktopNotifier();
    ~FreedesktopNotifier();
    FreedesktopNotifier(const FreedesktopNotifier&) = delete;
    FreedesktopNotifier& operator=(const FreedesktopNotifier&) = delete;

    bool Connected() const { return bus_ != nullptr; }
    // Its id, or nothing when the service did not take it; `error` says why.
    std::optional<std::uint32_t> Show(const DesktopNotice& notice, std::string& error);
    // Until the player clicks or closes it, `stopped` answers true or `seconds` pass.
    NoticeOutcome WaitForOutcome(std::uint32_t id, const std::function<bool()>& stopped, double seconds);
    void Close(std::uint32_t id);

private:
    sd_bus* bus_ = nullptr;
    std::optional<NoticeOutcome> outcome_;
    std::uint32_t waitingFor_ = 0;

    friend struct NotifierSignals;
};

}  // namespace dv
