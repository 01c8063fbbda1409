#include "RedisRateLimits.h"

#include <hiredis.h>

#include "ToplistStore.h"

namespace toplist {

namespace {

constexpr const char* kAddressPrefix = "{digvault}:limit:address:";
constexpr const char* kDevicePrefix = "{digvault}:limit:device:";

// A full bucket holds a minute's worth and refills steadily; it is full again at the
// latest a minute after its last use, which is when its key may go.
const RedisScript kTake(R"(
local clock = redis.call('TIME')
local now = tonumber(clock[1]) * 1000 + math.floor(tonumber(clock[2]) / 1000)
local full = tonumber(ARGV[1])
local bucket = redis.call('HMGET', KEYS[1], 'tokens', 'at')
local tokens = full
if bucket[1] then
  tokens = math.min(full, tonumber(bucket[1]) + math.max(0, now - tonumber(bucket[2])) * full / 60000)
end
if tokens < 1 then return 0 end
redis.call('HSET', KEYS[1], 'tokens', tostring(tokens - 1), 'at', now)
redis.call('PEXPIRE', KEYS[1], 60000)
return 1
)");

}  // namespace

bool RedisRateLimits::Allow(Kind kind, const std::string& key) {
    const int perMinute = kind == Kind::Address ? addressPerMinute_ : devicePerMinute_;
    if (perMinute <= 0) return true;
    const std::string bucket = (kind == Kind::Address ? kAddressPrefix : kDevicePrefix) + key;
    RedisReply reply = cluster_.Eval(kTake, {bucket}, {std::to_string(perMinute)});
    if (reply->type == REDIS_REPLY_ERROR) throw StoreUnavailable(std::string("Redis refused a limit: ") + reply->str);
    return reply->integer == 1;
}

}  // namespace toplist
