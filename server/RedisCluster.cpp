/*
 * Sends Redis commands to the node that owns a key's hash slot and keeps the map of owners
 * current. Run turns the key into a slot, looks up its node, borrows a pooled connection through a
 * Lease and reads the reply; redirections change the node, while failures lead to a short wait and
 * a fresh slot map. Eval builds on Run. The slot map, idle connections and fail-fast deadline are
 * shared between threads under mutex_; refreshMutex_ admits one map reader at a time and is taken
 * first when both are held.
 */
#include "RedisCluster.h"

#include <hiredis.h>
#include <openssl/evp.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <stdexcept>
#include <thread>

#include <fmt/format.h>

#include "ToplistStore.h"

namespace toplist {

namespace {

// One second, applied to the connection attempt and then to each later read or write on the
// socket.
constexpr timeval kTimeout{1, 0};
// Long enough for a replica to take over its slots, short enough that a request waits
// no longer than a client would.
constexpr auto kRetryFor = std::chrono::milliseconds(1500);
// Waits double up to the longest: 20, 40, 80, 160, then 200 ms each. With instant answers about
// nine of them fit into kRetryFor.
constexpr auto kFirstWait = std::chrono::milliseconds(20);
constexpr auto kLongestWait = std::chrono::milliseconds(200);
constexpr int kMostRedirects = 8;
constexpr auto kFailFastFor = std::chrono::seconds(1);

// A cluster's states that pass by themselves: the slot map is read again and the command retried.
constexpr std::string_view kPassing[] = {"CLUSTERDOWN", "TRYAGAIN", "LOADING", "MASTERDOWN", "READONLY"};

// The pointers borrow from args, which must stay unchanged until the call returns. Passing lengths
// keeps arguments with zero bytes whole. A null result means the connection failed and
// context->err is set.
RedisReply Command(redisContext* context, const std::vector<std::string>& args) {
    std::vector<const char*> argv;
    std::vector<size_t> lengths;
    for (const auto& arg : args) {
        argv.push_back(arg.data());
        lengths.push_back(arg.size());
    }
    return RedisReply(static_cast<redisReply*>(
        redisCommandArgv(context, static_cast<int>(argv.size()), argv.data(), lengths.data())));
}

std::string_view ErrorText(const redisReply& reply) { return std::string_view(reply.str, reply.len); }

// substr stops at the end of a short text, so a text shorter than the prefix compares unequal
// instead of throwing.
bool StartsWith(std::string_view text, std::string_view start) { return text.substr(0, start.size()) == start; }

int ParsePort(const std::string& text) {
    int port = 0;
    // from_chars stops at the first character that is no digit, so the end is checked too: "6379x"
    // parses as 6379 but is refused.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
    if (error != std::errc{} || end != text.data() + text.size() || port < 1 || port > 65535)
        throw std::invalid_argument("not a port: " + text);
    return port;
}

// Gives 40 lowercase hex digits from the 20 byte digest, the form EVALSHA expects. The hash covers
// the exact script text, so even a changed space makes a different script to Redis.
std::string Sha1Hex(const char* text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(text, std::char_traits<char>::length(text), digest, &length, EVP_sha1(), nullptr);
    std::string hex;
    for (unsigned int i = 0; i < length; ++i) hex += fmt::format("{:02x}", digest[i]);
    return hex;
}

// The CRC16 variant Redis Cluster prescribes: polynomial 0x1021, start value 0, high bit first.
// "123456789" gives 0x31C3. Any other variant would send keys to the wrong slots.
std::uint16_t Crc16(std::string_view bytes) {
    std::uint16_t crc = 0;
    // The cast to unsigned char keeps bytes above 0x7F from being sign-extended into the upper
    // bits.
    for (const char byte : bytes) {
        crc ^= static_cast<std::uint16_t>(static_cast<unsigned char>(byte) << 8);
        for (int bit = 0; bit < 8; ++bit)
            crc = static_cast<std::uint16_t>((crc & 0x8000) ? (crc << 1) ^ 0x1021 : crc << 1);
    }
    return crc;
}

std::string ReplyString(const redisReply* reply) {
    return reply && reply->type == REDIS_REPLY_STRING ? std::string(reply->str, reply->len) : std::string();
}

// "MOVED 3999 127.0.0.1:6381" names the node after the slot.
std::string RedirectTarget(std::string_view error) {
    const auto space = error.rfind(' ');
    return std::string(space == std::string_view::npos ? error : error.substr(space + 1));
}

}  // namespace

void RedisReplyFree::operator()(redisReply* reply) const { freeReplyObject(reply); }

// Only the pointer to the text is kept, so the text must outlive the script; a string literal
// does. The hash is computed once here.
RedisScript::RedisScript(const char* text) : text(text), sha(Sha1Hex(text)) {}

RedisAddress RedisAddress::Parse(const std::string& url) {
    const std::string scheme = "redis://";
    if (url.rfind(scheme, 0) != 0) throw std::invalid_argument("a Redis address starts with redis://");
    std::string rest = url.substr(scheme.size());
    RedisAddress address;
    if (const auto slash = rest.find('/'); slash != std::string::npos) {
        const std::string db = rest.substr(slash + 1);
        rest.resize(slash);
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

// "{digvault}:seen" hashes only "digvault", so keys with the same tag share a slot. An empty tag
// as in "{}a", or a brace left open, hashes the whole key.
int RedisCluster::Slot(std::string_view key) {
    if (const auto open = key.find('{'); open != std::string_view::npos) {
        const auto close = key.find('}', open + 1);
        if (close != std::string_view::npos && close > open + 1) key = key.substr(open + 1, close - open - 1);
    }
    return Crc16(key) % kSlots;
}

// A connection borrowed for one command; back in the pool only if it stayed sound.
class RedisCluster::Lease {
public:
    Lease(RedisCluster& cluster, std::string node, redisContext* context)
        : cluster_(cluster), node_(std::move(node)), context_(context) {}
    // An I/O or protocol error sets err for good on a hiredis context, so such a connection is
    // closed. An error reply from Redis leaves err at 0 and the connection reusable.
    ~Lease() { cluster_.Release(node_, context_, context_->err == 0); }
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;
    redisContext* Get() const { return context_; }

private:
    RedisCluster& cluster_;
    std::string node_;
    redisContext* context_;
};

RedisCluster::RedisCluster(std::vector<RedisAddress> seeds, std::string password)
    : seeds_(std::move(seeds)), password_(std::move(password)) {
    if (seeds_.empty()) throw std::invalid_argument("no Redis address given");
    // Only the first seed's database counts; each connection to any node selects it.
    database_ = seeds_.front().database;
    std::string why;
    // The map must be read before the first Run. On failure the message carries the reason from
    // the last node tried.
    if (!ReadSlotMap(why)) throw std::runtime_error("cannot reach Redis at " + why);
}

// Frees idle connections only, so no call may still be running on another thread.
RedisCluster::~RedisCluster() {
    for (auto& [node, contexts] : idle_)
        for (redisContext* context : contexts) redisFree(context);
}

// Returns a connection ready for commands, or null with the reason in why. The node is split at
// its last colon, the form RedisAddress::Name and the slot map both build.
redisContext* RedisCluster::Connect(const std::string& node, std::string& why) {
    const auto colon = node.rfind(':');
    const std::string host = node.substr(0, colon);
    const int port = colon == std::string::npos ? 0 : std::atoi(node.c_str() + colon + 1);
    redisContext* context = redisConnectWithTimeout(host.c_str(), port, kTimeout);
    if (!context || context->err) {
        why = node + ": " + (context ? context->errstr : "out of memory");
        redisFree(context);
        return nullptr;
    }
    redisSetTimeout(context, kTimeout);
    auto check = [&](const std::vector<std::string>& args) {
        RedisReply reply = Command(context, args);
        if (reply && reply->type != REDIS_REPLY_ERROR) return true;
        why = node + ": " + (reply ? std::string(ErrorText(*reply)) : std::string(context->errstr));
        return false;
    };
    // AUTH goes first, since a server that requires a password refuses SELECT before it. Both hold
    // for the life of the connection, so pooled ones need neither again.
    const bool ready = (password_.empty() || check({"AUTH", password_})) &&
                       (database_ == 0 || check({"SELECT", std::to_string(database_)}));
    if (ready) return context;
    redisFree(context);
    return nullptr;
}

// Takes the most recently returned connection, or opens one after the lock is released, so a slow
// connect holds up no other thread.
redisContext* RedisCluster::Acquire(const std::string& node) {
    {
        std::lock_guard lock(mutex_);
        auto& contexts = idle_[node];
        if (!contexts.empty()) {
            redisContext* context = contexts.back();
            contexts.pop_back();
            return context;
        }
    }
    std::string why;
    redisContext* context = Connect(node, why);
    if (!context) throw StoreUnavailable("Redis at " + why);
    return context;
}

void RedisCluster::Release(const std::string& node, redisContext* context, bool usable) {
    if (!usable) {
        redisFree(context);
        return;
    }
    std::lock_guard lock(mutex_);
    idle_[node].push_back(context);
}

// The first matching range wins, which is what lets SetOwner override older ranges. A slot nobody
// covers goes to the first known node, whose reply then redirects or reports the cluster's state.
std::string RedisCluster::OwnerOf(int slot) {
    std::lock_guard lock(mutex_);
    for (const SlotRange& range : slots_)
        if (range.first <= slot && slot <= range.last) return range.node;
    return slots_.empty() ? seeds_.front().Name() : slots_.front().node;
}

// A MOVED reply is news of one slot only; it goes first so it wins over the older ranges.
void RedisCluster::SetOwner(int slot, const std::string& node) {
    std::lock_guard lock(mutex_);
    // Dropping an earlier entry for the same slot keeps repeated moves from piling up.
    std::erase_if(slots_, [&](const SlotRange& range) { return range.first == slot && range.last == slot; });
    slots_.insert(slots_.begin(), SlotRange{slot, slot, node});
}

// From the nodes known so far, then the seeds: any one that answers gives the whole map.
bool RedisCluster::ReadSlotMap(std::string& why) {
    // Held during network calls, unlike mutex_, so other threads can still look up owners and
    // return connections meanwhile.
    std::lock_guard refresh(refreshMutex_);
    std::vector<std::string> candidates;
    {
        std::lock_guard lock(mutex_);
        for (const SlotRange& range : slots_) candidates.push_back(range.node);
    }
    for (const RedisAddress& seed : seeds_) candidates.push_back(seed.Name());
    std::vector<std::string> tried;
    for (const std::string& node : candidates) {
        // Each node is asked once, though it may own several ranges and be a seed as well.
        if (std::find(tried.begin(), tried.end(), node) != tried.end()) continue;
        tried.push_back(node);
        if (ReadSlotMapFrom(node, why)) return true;
    }
    return false;
}

bool RedisCluster::ReadSlotMapFrom(const std::string& node, std::string& why) {
    redisContext* context = nullptr;
    try {
        context = Acquire(node);
    } catch (const StoreUnavailable& e) {
        // Strips the prefix Acquire adds, because whoever throws next adds it again. The two texts
        // must change together.
        why = std::string(e.what()).substr(std::string_view("Redis at ").size());
        return false;
    }
    Lease lease(*this, node, context);
    RedisReply reply = Command(context, {"CLUSTER", "SLOTS"});
    if (!reply) {
        why = node + ": " + context->errstr;
        return false;
    }
    if (reply->type == REDIS_REPLY_ERROR) {
        // A single Redis owns every slot itself.
        if (ErrorText(*reply).find("cluster support disabled") == std::string_view::npos) {
            why = node + ": " + std::string(ErrorText(*reply));
            return false;
        }
        // Declared after the lease, so this lock is released before the lease's destructor takes
        // mutex_ in Release. The other order would deadlock. The same holds for the lock at the
        // end.
        std::lock_guard lock(mutex_);
        slots_ = {SlotRange{0, kSlots - 1, node}};
        cluster_ = false;
        return true;
    }
    std::vector<SlotRange> slots;
    const std::string askedHost = node.substr(0, node.rfind(':'));
    for (size_t i = 0; reply->type == REDIS_REPLY_ARRAY && i < reply->elements; ++i) {
        const redisReply* range = reply->element[i];
        // An entry holds the first slot, the last slot and the master, then any replicas, which
        // are ignored.
        if (range->type != REDIS_REPLY_ARRAY || range->elements < 3) continue;
        const redisReply* master = range->element[2];
        if (master->type != REDIS_REPLY_ARRAY || master->elements < 2) continue;
        std::string host = ReplyString(master->element[0]);
        // A node that doesn't know its own address reports none; the host that was just asked is
        // then the right one.
        if (host.empty()) host = askedHost;
        slots.push_back(SlotRange{static_cast<int>(range->element[0]->integer),
                                  static_cast<int>(range->element[1]->integer),
                                  host + ":" + std::to_string(master->element[1]->integer)});
    }
    // The old map stays in place when the answer holds no usable range.
    if (slots.empty()) {
        why = node + ": the cluster serves no slots yet";
        return false;
    }
    std::lock_guard lock(mutex_);
    slots_ = std::move(slots);
    cluster_ = true;
    return true;
}

// Returns only with a fresh map. Otherwise it opens the fail-fast window and throws, reporting the
// command's own failure rather than the map's.
void RedisCluster::RefreshOrFailFast(const std::string& why) {
    std::string mapWhy;
    if (ReadSlotMap(mapWhy)) return;
    std::lock_guard lock(mutex_);
    downUntil_ = std::chrono::steady_clock::now() + kFailFastFor;
    downWhy_ = why;
    throw StoreUnavailable("Redis at " + why);
}

// downUntil_ starts at the clock's epoch, and the window simply runs out; nothing resets it.
void RedisCluster::FailFastIfDown() {
    std::lock_guard lock(mutex_);
    if (std::chrono::steady_clock::now() < downUntil_) throw StoreUnavailable("Redis is away (at " + downWhy_ + ")");
}

// The key only picks the node and must also appear in args where the command needs it. The result
// is never null: a lost connection is retried or ends in StoreUnavailable.
RedisReply RedisCluster::Run(std::string_view key, const std::vector<std::string>& args) {
    FailFastIfDown();
    const int slot = Slot(key);
    std::string node = OwnerOf(slot);
    bool asking = false;
    int redirects = 0;
    auto wait = kFirstWait;
    const auto deadline = std::chrono::steady_clock::now() + kRetryFor;
    std::string why;
    // Redirections are followed at once; anything else waits a little, reads the map
    // again and retries until the deadline.
    auto again = [&](std::string reason) {
        why = std::move(reason);
        // Gives up when the next wait would pass the deadline, rather than sleeping for nothing.
        if (std::chrono::steady_clock::now() + wait > deadline) return false;
        std::this_thread::sleep_for(wait);
        wait = std::min(wait * 2, kLongestWait);
        RefreshOrFailFast(why);
        node = OwnerOf(slot);
        asking = false;
        return true;
    };
    for (;;) {
        redisContext* context = nullptr;
        try {
            context = Acquire(node);
        } catch (const StoreUnavailable& e) {
            if (again(std::string(e.what()).substr(std::string_view("Redis at ").size()))) continue;
            break;
        }
        Lease lease(*this, node, context);
        // ASKING covers only the next command on the same connection, so both go through one
        // lease.
        if (asking) Command(context, {"ASKING"});
        RedisReply reply = Command(context, args);
        if (!reply) {
            if (again(node + ": " + context->errstr)) continue;
            break;
        }
        if (reply->type != REDIS_REPLY_ERROR) return reply;
        const std::string_view error = ErrorText(*reply);
        const bool moved = StartsWith(error, "MOVED ");
        // The ninth redirection is not followed; being no passing state, it goes back to the
        // caller as an error reply.
        if ((moved || StartsWith(error, "ASK ")) && ++redirects <= kMostRedirects) {
            node = RedirectTarget(error);
            asking = !moved;
            // MOVED is lasting and is remembered. ASK concerns a slot in the middle of migration,
            // so the map keeps the old owner.
            if (moved) SetOwner(slot, node);
            continue;
        }
        const bool passing = std::any_of(std::begin(kPassing), std::end(kPassing),
                                         [&](std::string_view state) { return StartsWith(error, state); });
        // Eval relies on this to see NOSCRIPT.
        if (!passing) return reply;
        if (again(node + ": " + std::string(error))) continue;
        break;
    }
    throw StoreUnavailable("Redis at " + why);
}

// The keys must not be empty, as the first one picks the node; on a cluster all must share its
// slot.
RedisReply RedisCluster::Eval(const RedisScript& script, const std::vector<std::string>& keys,
                              const std::vector<std::string>& args) {
    std::vector<std::string> call{"EVALSHA", script.sha, std::to_string(keys.size())};
    call.insert(call.end(), keys.begin(), keys.end());
    call.insert(call.end(), args.begin(), args.end());
    RedisReply reply = Run(keys.front(), call);
    if (reply->type == REDIS_REPLY_ERROR && StartsWith(ErrorText(*reply), "NOSCRIPT")) {
        // Only the command and the script change; the key count, keys and arguments stay in place.
        // EVAL also makes the node remember the script, so the next EVALSHA there succeeds.
        call[0] = "EVAL";
        call[1] = script.text;
        reply = Run(keys.front(), call);
    }
    return reply;
}

}  // namespace toplist
