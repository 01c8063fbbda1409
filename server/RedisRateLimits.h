#pragma once

#include "RateLimits.h"
#include "RedisCluster.h"

namespace toplist {

// The same buckets as RateLimiter, kept in Redis in the list's hash slot: one script per
// check, on Redis's own clock, so every server sharing the Redis shares each limit. A
// bucket's key expires once it would be full again, so idle keys cost nothing.
class RedisRateLimits : public RateLimits {
public:
    RedisRateLimits(RedisCluster& cluster, int addressPerMinute, int devicePerMinute)
        : cluster_(cluster), addressPerMinute_(addressPerMinute), devicePerMinute_(devicePerMinute) {}

    bool Allow(Kind kind, const std::string& key) override;

private:
    RedisCluster& cluster_;
    int addressPerMinute_;
    int devicePerMinute_;
};

}  // namespace toplist
