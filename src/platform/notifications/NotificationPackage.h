#pragma once

#include <string>

namespace dv {

// A reminder handed to the notification package: shown once after `delaySeconds`, then
// again every `repeatSeconds`.
struct RepeatingNotification {
    // Names the reminder to the platform, so each kind is scheduled at most once.
    std::string kind;
    std::string title;
    std::string text;
    double delaySeconds = 0;
    double repeatSeconds = 0;
    std::string smallIcon;
    std::string largeIcon;
    std::string data;
};

// The notification package as the reminder scheduler uses it.
class NotificationPackage {
public:
    virtual ~NotificationPackage() = default;
    // Asks for the permission to notify and cancels every scheduled and every shown notification.
    virtual void Initialise() = 0;
    virtual void SendRepeating(const RepeatingNotification& notification) = 0;
};

}  // namespace dv
