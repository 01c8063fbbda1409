#pragma once

#include <chrono>
#include <mutex>
#include <string>
#include <unordered_map>

namespace toplist {

// So many requests a minute per key (a device, an address), as a bucket that refills
// steadily and holds at most a minute's worth. 0 lets everything through.
class RateLimiter {
public:
    using Clock = std::chrono::steady_clock;

    explicit RateLimiter(int perMinute) : perMinute_(perMinute) {}

    bool Allow(const std::string& key, Clock::time_point now = Clock::now());

private:
    struct Bucket {
        double tokens;
        Clock::time_point last;
    };
    // Full buckets carry nothing: they go once the map is large, so a flood of new keys
    // cannot grow it without end.
    void ForgetFullBuckets(Clock::time_point now);

    static constexpr size_t kPruneAbove = 100000;
    int perMinute_;
    std::mutex mutex_;
    std::unordered_map<std::string, Bucket> buckets_;
};

}  // namespace toplist
