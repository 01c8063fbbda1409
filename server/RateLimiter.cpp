/*
 * Each Allow call tops up the key's bucket for the time since its last call, then spends one token
 * or refuses, all under one lock.
 */
#include "RateLimiter.h"

#include <algorithm>

namespace toplist {

namespace {

// At 30 a minute, 4 seconds add 2 tokens.
double Refilled(double tokens, double perMinute, std::chrono::duration<double> elapsed) {
    return std::min(perMinute, tokens + elapsed.count() * perMinute / 60.0);
}

}  // namespace

bool RateLimiter::Allow(const std::string& key, Clock::time_point now) {
    if (perMinute_ <= 0) return true;
    std::lock_guard lock(mutex_);
    // Pruning comes before the lookup, as afterwards it could erase the bucket in use.
    if (buckets_.size() > kPruneAbove) ForgetFullBuckets(now);
    auto [it, added] = buckets_.try_emplace(key, Bucket{static_cast<double>(perMinute_), now});
    Bucket& bucket = it->second;
    bucket.tokens = Refilled(bucket.tokens, perMinute_, now - bucket.last);
    bucket.last = now;
    if (bucket.tokens < 1) return false;
    bucket.tokens -= 1;
    return true;
}

void RateLimiter::ForgetFullBuckets(Clock::time_point now) {
    std::erase_if(buckets_, [&](const auto& entry) {
        return Refilled(entry.second.tokens, perMinute_, now - entry.second.last) >= perMinute_;
    });
}

}  // namespace toplist
