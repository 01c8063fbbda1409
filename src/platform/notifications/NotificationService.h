#pragma once

#include <optional>
#include <string>

#include "platform/DateTime.h"

namespace dv {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 0;
};

// A notification handed to the platform's own notification service.
struct ServiceNotification {
    std::string channel;
    std::string title;
    std::string text;
    DateTime fireTime{};
    std::optional<double> repeatSeconds;
    std::string smallIcon;
    std::string largeIcon;
    std::string style;
    std::string data;
};

// The platform's notification service, reached directly rather than through the package.
class NotificationService {
public:
    virtual ~NotificationService() = default;
    // Whether this platform sorts notifications into channels; where it does not, the
    // service leaves the scheduling to the package.
    virtual bool UsesChannels() const = 0;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual void CancelAllShown() = 0;
    virtual void CancelAllScheduled() = 0;
    virtual void Send(const ServiceNotification& notification) = 0;
    // The id of the notification that opened the game, if one did.
    virtual std::optional<std::string> OpeningNotification() const = 0;
};

}  // namespace dv
