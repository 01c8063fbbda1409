/*
 * Keeps the ranking in a Redis sorted set and each player's name, country, money and order key in
 * a hash. Both writes go through RunScript, whose Lua script changes the set and the hash in one
 * atomic step. Reading takes two steps: the ranked members first, then the hash behind each one.
 * An operation borrows a connection through a Lease, and the mutex guards just the idle pool and
 * the retry time, so no network call is made while it is held. The two script hashes are written
 * in the constructor and only read afterwards, so they need no lock.
 */
#include "RedisToplistStore.h"

#include <hiredis.h>

#include <charconv>
#include <memory>
#include <stdexcept>

#include <fmt/format.h>

namespace toplist {

namespace {

// One hash slot for all keys (the braces), so the scripts may touch the set and a
// player's hash together on a Redis Cluster too.
constexpr const char* kRanking = "{digvault}:toplist";
constexpr const char* kPlayerPrefix = "{digvault}:player:";
// After a failed connect, Acquire refuses to open another connection for this long, so requests
// don't each wait out the connect timeout.
constexpr auto kRetryAfter = std::chrono::seconds(1);
// One second, used for connecting and again for the reads and writes on the open connection.
constexpr timeval kTimeout{1, 0};
// Must equal the width OrderKey prints: TopList cuts this many characters off a member to get the
// device back.
constexpr size_t kOrderWidth = 16;

// Members are the order key then the device: equal scores come back in reverse
// lexicographic order, so the key counts down with time and the earliest comes first.
constexpr const char* kUpdateScript = R"(
local old = redis.call('HMGET', KEYS[2], 'at', 'money')
if old[1] and tonumber(old[2]) == tonumber(ARGV[1]) then
  redis.call('HSET', KEYS[2], 'country', ARGV[2])
  return 0
end
if old[1] then redis.call('ZREM', KEYS[1], old[1] .. ARGV[4]) end
redis.call('ZADD', KEYS[1], ARGV[1], ARGV[3] .. ARGV[4])
redis.call('HSET', KEYS[2], 'money', ARGV[1], 'country', ARGV[2], 'at', ARGV[3])
redis.call('HSETNX', KEYS[2], 'name', 'Player')
return 1
)";

// The hash field 'at' marks a player as ranked. Without it, the player enters the set with score 0
// and country 'zz'; with it, only the name changes and the rank stays.
constexpr const char* kRenameScript = R"(
if redis.call('HEXISTS', KEYS[2], 'at') == 0 then
  redis.call('ZADD', KEYS[1], 0, ARGV[2] .. ARGV[3])
  redis.call('HSET', KEYS[2], 'money', '0', 'country', 'zz', 'at', ARGV[2])
end
redis.call('HSET', KEYS[2], 'name', ARGV[1])
return 1
)";

struct ReplyFree {
    void operator()(redisReply* reply) const { freeReplyObject(reply); }
};
using Reply = std::unique_ptr<redisReply, ReplyFree>;

// Passes each argument with its length, so spaces, quotes or zero bytes in a name cannot split it
// or cut it short. The result is null when the connection failed, with the reason in the context;
// an error sent by Redis is a normal reply of type REDIS_REPLY_ERROR.
Reply Command(redisContext* context, const std::vector<std::string>& args) {
    std::vector<const char*> argv;
    std::vector<size_t> lengths;
    for (const auto& arg : args) {
        argv.push_back(arg.data());
        lengths.push_back(arg.size());
    }
    return Reply(static_cast<redisReply*>(
        redisCommandArgv(context, static_cast<int>(argv.size()), argv.data(), lengths.data())));
}

// The script's hash for EVALSHA; a Redis restarted later learns it again through EVAL.
std::string LoadScript(redisContext* context, const char* script) {
    Reply reply = Command(context, {"SCRIPT", "LOAD", script});
    if (!reply || reply->type != REDIS_REPLY_STRING) throw std::runtime_error("Redis would not load a script");
    return std::string(reply->str, reply->len);
}

// Inverting the bits makes later times smaller: 1 gives fffffffffffffffe and 2 gives
// fffffffffffffffd, so time 1 comes first in reverse order. The fixed width with leading zeros
// makes text order agree with number order.
std::string OrderKey(std::int64_t now) { return fmt::format("{:016x}", ~static_cast<std::uint64_t>(now)); }

std::string PlayerKey(const std::string& device) { return kPlayerPrefix + device; }

int ParsePort(const std::string& text) {
    int port = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
    // The whole text must be digits: "6379x" stops early at the x, and an empty text is an error
    // from from_chars.
    if (error != std::errc{} || end != text.data() + text.size() || port < 1 || port > 65535)
        throw std::invalid_argument("not a port: " + text);
    return port;
}

}  // namespace

RedisAddress RedisAddress::Parse(const std::string& url) {
    const std::string scheme = "redis://";
    if (url.rfind(scheme, 0) != 0) throw std::invalid_argument("a Redis address starts with redis://");
    std::string rest = url.substr(scheme.size());
    RedisAddress address;
    if (const auto slash = rest.find('/'); slash != std::string::npos) {
        const std::string db = rest.substr(slash + 1);
        rest.resize(slash);
        // A slash with nothing after it is accepted and means database 0.
        if (!db.empty()) {
            const auto [end, error] = std::from_chars(db.data(), db.data() + db.size(), address.database);
            if (error != std::errc{} || end != db.data() + db.size() || address.database < 0)
                throw std::invalid_argument("not a database number: " + db);
        }
    }
    if (rest.find('@') != std::string::npos)
        throw std::invalid_argument("give the Redis password in DIGVAULT_REDIS_PASSWORD, not in the address");
    if (const auto colon = rest.rfind(':'); colon != std::string::npos) {
        address.port = ParsePort(rest.substr(colon + 1));
        rest.resize(colon);
    }
    if (rest.empty()) throw std::invalid_argument("the Redis address names no host");
    address.host = rest;
    return address;
}

// A connection borrowed for one operation; returned to the pool only if it stayed sound.
class RedisToplistStore::Lease {
public:
    explicit Lease(RedisToplistStore& store) : store_(store), context_(store.Acquire()) {}
    // hiredis sets err when the connection itself breaks, not when Redis answers with an error, so
    // a refused command does not cost the connection.
    ~Lease() { store_.Release(context_, context_->err == 0); }
    redisContext* Get() const { return context_; }

private:
    RedisToplistStore& store_;
    redisContext* context_;
};

RedisToplistStore::RedisToplistStore(RedisAddress address, std::string password)
    : address_(std::move(address)), password_(std::move(password)) {
    std::string why;
    redisContext* context = Connect(why);
    if (!context)
        throw std::runtime_error(fmt::format("cannot reach Redis at {}:{}: {}", address_.host, address_.port, why));
    // The context is not in the pool yet and the destructor won't run for a constructor that
    // throws, so it must be freed here.
    try {
        updateSha_ = LoadScript(context, kUpdateScript);
        renameSha_ = LoadScript(context, kRenameScript);
    } catch (...) {
        redisFree(context);
        throw;
    }
    idle_.push_back(context);
}

RedisToplistStore::~RedisToplistStore() {
    // Frees idle connections only, so no operation may still be running when the store is
    // destroyed.
    for (redisContext* context : idle_) redisFree(context);
}

redisContext* RedisToplistStore::Connect(std::string& why) {
    redisContext* context = redisConnectWithTimeout(address_.host.c_str(), address_.port, kTimeout);
    if (!context || context->err) {
        // Copied before redisFree, because errstr lives inside the context.
        why = context ? context->errstr : "out of memory";
        redisFree(context);
        return nullptr;
    }
    redisSetTimeout(context, kTimeout);
    auto check = [&](const std::vector<std::string>& args) {
        Reply reply = Command(context, args);
        if (!reply || reply->type == REDIS_REPLY_ERROR) {
            why = reply ? reply->str : context->errstr;
            return false;
        }
        return true;
    };
    // AUTH has to come first, since a Redis with a password refuses SELECT until then. A new
    // connection starts in database 0, so that one needs no SELECT.
    const bool ready = (password_.empty() || check({"AUTH", password_})) &&
                       (address_.database == 0 || check({"SELECT", std::to_string(address_.database)}));
    if (!ready) {
        redisFree(context);
        return nullptr;
    }
    return context;
}

redisContext* RedisToplistStore::Acquire() {
    {
        std::lock_guard lock(mutex_);
        if (!idle_.empty()) {
            // The pool has no upper limit: it grows to the largest number of operations that ran
            // at once.
            redisContext* context = idle_.back();
            idle_.pop_back();
            return context;
        }
        // Reached only with an empty pool, so idle connections are still used during the waiting
        // time.
        if (std::chrono::steady_clock::now() < downUntil_) throw StoreUnavailable("Redis is away");
    }
    std::string why;
    // Done without the lock, as it can take seconds and others must be able to take and return
    // connections meanwhile.
    redisContext* context = Connect(why);
    if (context) return context;
    std::lock_guard lock(mutex_);
    downUntil_ = std::chrono::steady_clock::now() + kRetryAfter;
    throw StoreUnavailable("cannot reach Redis: " + why);
}

void RedisToplistStore::Release(redisContext* context, bool usable) {
    if (!usable) {
        redisFree(context);
        return;
    }
    std::lock_guard lock(mutex_);
    idle_.push_back(context);
}

// By its hash, loading it first on a Redis that does not know it (one restarted since).
void RedisToplistStore::RunScript(const std::string& sha, const char* script, const std::vector<std::string>& args) {
    Lease lease(*this);
    // args[0] is the device and only builds KEYS[2]; the rest become ARGV[1] onwards. The "2"
    // tells Redis how many of the arguments are keys.
    std::vector<std::string> call{"EVALSHA", sha, "2", kRanking, PlayerKey(args[0])};
    call.insert(call.end(), args.begin() + 1, args.end());
    Reply reply = Command(lease.Get(), call);
    // EVAL takes the same arguments after the script, so swapping the first two words is enough.
    // It also leaves the script cached, and the next EVALSHA finds it.
    if (reply && reply->type == REDIS_REPLY_ERROR && std::string(reply->str).rfind("NOSCRIPT", 0) == 0) {
        call[0] = "EVAL";
        call[1] = script;
        reply = Command(lease.Get(), call);
    }
    if (!reply) throw StoreUnavailable(std::string("Redis went away: ") + lease.Get()->errstr);
    if (reply->type == REDIS_REPLY_ERROR) throw StoreUnavailable(std::string("Redis refused: ") + reply->str);
}

void RedisToplistStore::UpdatePlayer(const std::string& device, double money, const std::string& country,
                                     std::int64_t now) {
    // The device goes in twice, once for the key and once as ARGV[4] for the set member. With 17
    // significant digits the double survives the trip through text, so the script's equality test
    // sees resent money as unchanged and keeps the old order key. Otherwise the script removes the
    // old member before adding the new one, or the player would be listed twice.
    RunScript(updateSha_, kUpdateScript, {device, fmt::format("{:.17g}", money), country, OrderKey(now), device});
}

void RedisToplistStore::ChangeName(const std::string& device, const std::string& name, std::int64_t now) {
    RunScript(renameSha_, kRenameScript, {device, name, OrderKey(now), device});
}

std::vector<ListedPlayer> RedisToplistStore::TopList(int limit) {
    Lease lease(*this);
    redisContext* context = lease.Get();
    // Both ends are inclusive, so a limit of 100 asks for 0 to 99. The limit must be at least 1,
    // because an end of -1 means the last member. A player may change between this query and the
    // next ones, so the money shown can differ slightly from the order.
    Reply members = Command(context, {"ZREVRANGE", kRanking, "0", std::to_string(limit - 1)});
    if (!members || members->type != REDIS_REPLY_ARRAY) throw StoreUnavailable("Redis went away");
    // One round trip for all the players' hashes.
    for (size_t i = 0; i < members->elements; ++i) {
        const std::string member(members->element[i]->str, members->element[i]->len);
        const std::string key = PlayerKey(member.size() > kOrderWidth ? member.substr(kOrderWidth) : "");
        // Only queues the command; the first redisGetReply below sends them all.
        redisAppendCommand(context, "HMGET %b name country money", key.data(), key.size());
    }
    std::vector<ListedPlayer> players;
    for (size_t i = 0; i < members->elements; ++i) {
        void* raw = nullptr;
        // Every queued command needs its reply read, or the next borrower of this connection would
        // get the leftovers. A failure here sets err, and the Lease then drops the connection.
        if (redisGetReply(context, &raw) != REDIS_OK) throw StoreUnavailable("Redis went away");
        Reply fields(static_cast<redisReply*>(raw));
        if (fields->type != REDIS_REPLY_ARRAY || fields->elements != 3) continue;
        auto text = [&](size_t at) {
            const redisReply* field = fields->element[at];
            // A field missing from the hash comes back as nil and is read as empty; empty money
            // then stays 0.
            return field->type == REDIS_REPLY_STRING ? std::string(field->str, field->len) : std::string();
        };
        double money = 0;
        const std::string moneyText = text(2);
        std::from_chars(moneyText.data(), moneyText.data() + moneyText.size(), money);
        players.push_back(ListedPlayer{text(0), text(1), money});
    }
    return players;
}

bool RedisToplistStore::IsHealthy() {
    try {
        Lease lease(*this);
        // Also false when Acquire refuses to connect during the waiting time, or when Redis
        // answers PING with an error.
        Reply reply = Command(lease.Get(), {"PING"});
        return reply && reply->type != REDIS_REPLY_ERROR;
    } catch (const StoreUnavailable&) {
        return false;
    }
}

}  // namespace toplist
