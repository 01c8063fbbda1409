#pragma once

#include <string>

namespace toplist {

// How often one address may ask and one device may change: kept in this process, or in
// Redis beside the list so that every server behind a load balancer counts together.
class RateLimits {
public:
    enum class Kind { Address, Device };

    virtual ~RateLimits() = default;
    // Counts one request of `key`; false when its limit is spent. May throw StoreUnavailable.
    virtual bool Allow(Kind kind, const std::string& key) = 0;
};

}  // namespace toplist
