/*
 * Switches on analytics and remote configuration through a client that answers by callback. Start
 * asks whether the service is available, ServiceChecked records a yes and configures the client,
 * and that record is what lets FetchDataAsync go ahead. The callbacks hold this object's address,
 * so it must still exist when the client answers.
 */
#include "rewards/RemoteServiceController.h"

#include "platform/services/ServiceClient.h"

namespace dv {

RemoteServiceController::RemoteServiceController(ServiceClient& client, bool isDebugBuild, std::ostream& log)
    : client_(client), isDebugBuild_(isDebugBuild), log_(log) {}

void RemoteServiceController::Start() {
    client_.CheckDependencies([this](bool available) { ServiceChecked(available); });
}

void RemoteServiceController::ServiceChecked(bool available) {
    if (!available) {
        Log("Analytics is not available");
        return;
    }
    isServiceReady_ = true;
    client_.EnableAnalytics();
    client_.SetSessionTimeoutMinutes(kSessionTimeoutMinutes);
    client_.ReportUncaughtAsFatal();
    Log("Analytics is ready");
}

void RemoteServiceController::FetchDataAsync() {
    if (!isServiceReady_) return;
    Log("Fetching data...");
    // A debug build passes a cache age of 0, other builds 3600 seconds.
    client_.FetchRemoteValues(isDebugBuild_ ? 0 : kCacheSeconds, [this](ServiceClient::FetchStatus status) {
        using Status = ServiceClient::FetchStatus;
        if (status == Status::Canceled) Log("Fetch canceled.");
        if (status == Status::Success) {
            Log("Fetch completed successfully!");
            // Fetched values are activated on success alone; after another status this handler
            // leaves the client as it is.
            client_.ActivateFetched();
        }
        if (status == Status::Failure) Log("Fetch failed for unknown reason");
        if (status == Status::Throttled && isDebugBuild_)
            log_ << "Fetch throttled until " << client_.ThrottledUntil() << "\n";
        if (status == Status::Pending) Log("Latest Fetch call still pending.");
    });
}

void RemoteServiceController::Log(const char* line) const {
    if (isDebugBuild_) log_ << line << "\n";
}

}  // namespace dv
