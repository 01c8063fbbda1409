#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/notifications/NotificationPackage.h"
#include "platform/notifications/NotificationService.h"

namespace dv {

// Both notification interfaces, keeping what they were asked: for tests and headless runs.
class RecordingNotifications : public NotificationPackage, public NotificationService {
public:
    explicit RecordingNotifications(bool usesChannels = false) : usesChannels_(usesChannels) {}

    void Initialise() override;
    void SendRepeating(const RepeatingNotification& notification) override { repeating.push_back(notification); }

    bool UsesChannels() const override { return usesChannels_; }
    void RegisterChannel(const NotificationChannel& channel) override { channels.push_back(channel); }
    void CancelAllShown() override { ++shownCancels; }
    void CancelAllScheduled() override;
    void Send(const ServiceNotification& notification) override { sent.push_back(notification); }
    std::optional<std::string> OpeningNotification() const override { return opening; }

    int initialisations = 0;
    int shownCancels = 0;
    int scheduledCancels = 0;
    // What is scheduled now: a cancel or an initialisation empties these.
    std::vector<RepeatingNotification> repeating;
    std::vector<ServiceNotification> sent;
    std::vector<NotificationChannel> channels;
    std::optional<std::string> opening;

private:
    bool usesChannels_;
};

}  // namespace dv
