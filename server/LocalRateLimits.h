#pragma once

#include "RateLimiter.h"
#include "RateLimits.h"

namespace toplist {

// The limits of one process: enough when it is the only server, as with SQLite.
class LocalRateLimits : public RateLimits {
public:
    LocalRateLimits(int addressPerMinute, int devicePerMinute)
        : addresses_(addressPerMinute), devices_(devicePerMinute) {}

    bool Allow(Kind kind, const std::string& key) override {
        return (kind == Kind::Address ? addresses_ : devices_).Allow(key);
    }

private:
    RateLimiter addresses_;
    RateLimiter devices_;
};

}  // namespace toplist
