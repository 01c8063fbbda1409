#include "RedisToplistStore.h"

#include <hiredis.h>

#include <charconv>

#include <fmt/format.h>

namespace toplist {

namespace {

// One hash slot for all keys (the braces), so the scripts may touch the sets and a
// player's hash together on a Redis Cluster too.
constexpr const char* kRanking = "{digvault}:toplist";
constexpr const char* kSeen = "{digvault}:seen";
constexpr const char* kMarked = "{digvault}:seen:complete";
constexpr const char* kPlayerPrefix = "{digvault}:player:";
constexpr size_t kOrderWidth = 16;

// Members are the order key then the device: equal scores come back in reverse
// lexicographic order, so the key counts down with time and the earliest comes first.
const RedisScript kUpdate(R"(
local key = ARGV[5] .. ARGV[4]
redis.call('ZADD', KEYS[2], ARGV[6], ARGV[4])
local old = redis.call('HMGET', key, 'at', 'money')
if old[1] and tonumber(old[2]) == tonumber(ARGV[1]) then
  redis.call('HSET', key, 'country', ARGV[2])
  return 0
end
if old[1] then redis.call('ZREM', KEYS[1], old[1] .. ARGV[4]) end
redis.call('ZADD', KEYS[1], ARGV[1], ARGV[3] .. ARGV[4])
redis.call('HSET', key, 'money', ARGV[1], 'country', ARGV[2], 'at', ARGV[3])
redis.call('HSETNX', key, 'name', 'Player')
return 1
)");

const RedisScript kRename(R"(
local key = ARGV[4] .. ARGV[3]
redis.call('ZADD', KEYS[2], ARGV[5], ARGV[3])
if redis.call('HEXISTS', key, 'at') == 0 then
  redis.call('ZADD', KEYS[1], 0, ARGV[2] .. ARGV[3])
  redis.call('HSET', key, 'money', '0', 'country', 'zz', 'at', ARGV[2])
end
redis.call('HSET', key, 'name', ARGV[1])
return 1
)");

// Name, country and money of the best, in one round trip.
const RedisScript kTop(R"(
local members = redis.call('ZREVRANGE', KEYS[1], 0, tonumber(ARGV[1]) - 1)
local out = {}
for _, member in ipairs(members) do
  local fields = redis.call('HMGET', ARGV[2] .. string.sub(member, ARGV[3] + 1), 'name', 'country', 'money')
  if fields[3] then
    out[#out + 1] = fields[1] or ''
    out[#out + 1] = fields[2] or ''
    out[#out + 1] = fields[3]
  end
end
return out
)");

const RedisScript kForget(R"(
local gone = redis.call('ZRANGEBYSCORE', KEYS[2], '-inf', '(' .. ARGV[1], 'LIMIT', 0, tonumber(ARGV[2]))
for _, device in ipairs(gone) do
  local key = ARGV[3] .. device
  local at = redis.call('HGET', key, 'at')
  if at then redis.call('ZREM', KEYS[1], at .. device) end
  redis.call('DEL', key)
end
if #gone > 0 then redis.call('ZREM', KEYS[2], unpack(gone)) end
return #gone
)");

// Inverting the bits makes later times smaller: 1 gives fffffffffffffffe and 2 gives
// fffffffffffffffd, so time 1 comes first in reverse order. The fixed width with leading zeros
// makes text order agree with number order.
std::string OrderKey(std::int64_t now) { return fmt::format("{:016x}", ~static_cast<std::uint64_t>(now)); }

std::string Text(const redisReply* reply) {
    return reply->type == REDIS_REPLY_STRING ? std::string(reply->str, reply->len) : std::string();
}

void ExpectNoError(const RedisReply& reply) {
    if (reply->type == REDIS_REPLY_ERROR) throw StoreUnavailable(std::string("Redis refused: ") + reply->str);
}

}  // namespace

RedisToplistStore::RedisToplistStore(std::vector<RedisAddress> seeds, std::string password)
    : cluster_(std::move(seeds), std::move(password)) {}

RedisReply RedisToplistStore::Eval(const RedisScript& script, const std::vector<std::string>& args) {
    RedisReply reply = cluster_.Eval(script, {kRanking, kSeen}, args);
    ExpectNoError(reply);
    return reply;
}

void RedisToplistStore::UpdatePlayer(const std::string& device, double money, const std::string& country,
                                     std::int64_t now) {
    Eval(kUpdate, {fmt::format("{:.17g}", money), country, OrderKey(now), device, kPlayerPrefix, std::to_string(now)});
}

void RedisToplistStore::ChangeName(const std::string& device, const std::string& name, std::int64_t now) {
    Eval(kRename, {name, OrderKey(now), device, kPlayerPrefix, std::to_string(now)});
}

std::vector<ListedPlayer> RedisToplistStore::TopList(int limit) {
    RedisReply reply = Eval(kTop, {std::to_string(limit), kPlayerPrefix, std::to_string(kOrderWidth)});
    std::vector<ListedPlayer> players;
    if (reply->type != REDIS_REPLY_ARRAY) return players;
    for (size_t i = 0; i + 2 < reply->elements; i += 3) {
        double money = 0;
        const std::string moneyText = Text(reply->element[i + 2]);
        std::from_chars(moneyText.data(), moneyText.data() + moneyText.size(), money);
        players.push_back(ListedPlayer{Text(reply->element[i]), Text(reply->element[i + 1]), money});
    }
    return players;
}

int RedisToplistStore::Forget(std::int64_t seenBefore, std::int64_t now, int batch) {
    const int marked = MarkUnseen(now, batch);
    RedisReply reply = Eval(kForget, {std::to_string(seenBefore), std::to_string(batch), kPlayerPrefix});
    return marked + static_cast<int>(reply->integer);
}

// Players saved before seeing was recorded are in the ranking but not in the seen set: a
// scan of the ranking, a batch per call, adds them as seen now. A finished scan is noted
// in Redis, so no server scans again.
int RedisToplistStore::MarkUnseen(std::int64_t now, int batch) {
    if (marked_) return 0;
    std::lock_guard lock(markMutex_);
    if (markCursor_ == "0") {
        RedisReply done = cluster_.Run(kMarked, {"EXISTS", kMarked});
        ExpectNoError(done);
        if (done->integer == 1) {
            marked_ = true;
            return 0;
        }
    }
    RedisReply scan = cluster_.Run(kRanking, {"ZSCAN", kRanking, markCursor_, "COUNT", std::to_string(batch)});
    ExpectNoError(scan);
    if (scan->type != REDIS_REPLY_ARRAY || scan->elements != 2) throw StoreUnavailable("Redis gave no scan");
    markCursor_ = Text(scan->element[0]);
    const redisReply* members = scan->element[1];
    std::vector<std::string> add{"ZADD", kSeen, "NX"};
    for (size_t i = 0; i < members->elements; i += 2) {
        const std::string member = Text(members->element[i]);
        if (member.size() <= kOrderWidth) continue;
        add.push_back(std::to_string(now));
        add.push_back(member.substr(kOrderWidth));
    }
    if (add.size() > 3) ExpectNoError(cluster_.Run(kSeen, add));
    if (markCursor_ == "0") {
        ExpectNoError(cluster_.Run(kMarked, {"SET", kMarked, "1"}));
        marked_ = true;
        return 0;
    }
    // Unfinished: never 0, so the caller comes back for the rest.
    return std::max<int>(1, static_cast<int>(members->elements / 2));
}

bool RedisToplistStore::IsHealthy() {
    try {
        RedisReply reply = cluster_.Run(kRanking, {"PING"});
        return reply->type != REDIS_REPLY_ERROR;
    } catch (const StoreUnavailable&) {
        return false;
    }
}

}  // namespace toplist
