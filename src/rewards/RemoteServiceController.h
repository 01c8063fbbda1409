#pragma once

#include <ostream>

namespace dv {

class ServiceClient;

// Starts the analytics and remote-configuration client. No game setting is read from its
// values; the game plays the same when it is not there. The Game owns the one instance.
class RemoteServiceController {
public:
    static constexpr int kSessionTimeoutMinutes = 30;
    static constexpr double kCacheSeconds = 3600;

    // isDebugBuild turns on the log lines, written to log, and a fetch without cache.
    RemoteServiceController(ServiceClient& client, bool isDebugBuild, std::ostream& log);

    // Asks the client whether the service is there, and switches it on when it is.
    void Start();

    bool IsServiceReady() const { return isServiceReady_; }
    // Fetches and activates the remote values; nothing in the game asks for it.
    void FetchDataAsync();

private:
    void ServiceChecked(bool available);
    void Log(const char* line) const;

    ServiceClient& client_;
    bool isDebugBuild_;
    std::ostream& log_;
    bool isServiceReady_ = false;
};

}  // namespace dv
