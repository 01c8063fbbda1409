#pragma once

#include <functional>
#include <string>

namespace dv {

// A hosted analytics, crash-report and remote-configuration service, as the game would use
// one. The desktop game has none: OfflineServiceClient answers that none is available.
class ServiceClient {
public:
    enum class FetchStatus { Success, Failure, Throttled, Pending, Canceled };

    virtual ~ServiceClient() = default;
    // Answers, possibly later, whether the client can be used.
    virtual void CheckDependencies(std::function<void(bool available)> done) = 0;
    virtual void EnableAnalytics() = 0;
    virtual void SetSessionTimeoutMinutes(int minutes) = 0;
    virtual void ReportUncaughtAsFatal() = 0;
    virtual void FetchRemoteValues(double cacheSeconds, std::function<void(FetchStatus status)> done) = 0;
    virtual void ActivateFetched() = 0;
    // Until when fetching is throttled, as text; empty when it is not.
    virtual std::string ThrottledUntil() const = 0;
};

// Nothing is sent anywhere: the service is never available.
class OfflineServiceClient : public ServiceClient {
public:
    void CheckDependencies(std::function<void(bool available)> done) override { done(false); }
    void EnableAnalytics() override {}
    void SetSessionTimeoutMinutes(int) override {}
    void ReportUncaughtAsFatal() override {}
    void FetchRemoteValues(double, std::function<void(FetchStatus status)> done) override {
        done(FetchStatus::Failure);
    }
    void ActivateFetched() override {}
    std::string ThrottledUntil() const override { return ""; }
};

}  // namespace dv
