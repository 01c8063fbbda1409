#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "RateLimits.h"
#include "ToplistStore.h"

namespace toplist {

struct ServiceLimits {
    // Requests a minute from one address, and changes a minute for one device; 0: no limit.
    int addressPerMinute = 600;
    int devicePerMinute = 30;
    // How long one rendered top list is served again before the storage is asked anew.
    std::chrono::milliseconds listCacheTime{1000};
    // How long the last list is served, marked stale, while the storage is away.
    std::chrono::milliseconds staleListTime{60000};
};

struct Answer {
    int status = 200;
    std::string body;
    // Extra response header fields, name and value.
    std::vector<std::pair<std::string, std::string>> headers{};
};

// The three operations of the top list over a storage, without any networking:
// validated parameters in, a status and a JSON body out.
class ToplistService {
public:
    static constexpr int kListLength = 100;
    static constexpr const char* kStaleHeader = "X-Toplist-Stale";
    using Params = std::multimap<std::string, std::string>;

    // With the limits counted in this process.
    ToplistService(ToplistStore& store, ServiceLimits limits);
    // With the limits counted in `rateLimits`, shared with other servers.
    ToplistService(ToplistStore& store, ServiceLimits limits, RateLimits& rateLimits);

    Answer Handle(const Params& params, const std::string& address);
    // 200 while the storage answers, else 503.
    Answer Health();

private:
    Answer UpdatePlayer(const Params& params);
    Answer ChangeName(const Params& params);
    Answer GetTopList();
    Answer StaleTopList(std::chrono::steady_clock::time_point now);
    std::string RenderTopList();
    bool AllowDevice(const std::string& device) { return rateLimits_.Allow(RateLimits::Kind::Device, device); }

    ToplistStore& store_;
    ServiceLimits limits_;
    std::unique_ptr<RateLimits> ownLimits_;
    RateLimits& rateLimits_;
    std::mutex listMutex_;
    std::string list_;
    std::chrono::steady_clock::time_point listUntil_{};
    std::chrono::steady_clock::time_point listRendered_{};
};

}  // namespace toplist
