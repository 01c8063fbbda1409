#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

struct redisContext;
struct redisReply;

namespace toplist {

struct RedisAddress {
    std::string host = "127.0.0.1";
    int port = 6379;
    int database = 0;

    // "redis://host[:port][/db]"; throws std::invalid_argument for anything else. A password
    // never goes in the address, where every process listing would show it.
    static RedisAddress Parse(const std::string& url);
    std::string Name() const { return host + ":" + std::to_string(port); }
};

struct RedisReplyFree {
    void operator()(redisReply* reply) const;
};
using RedisReply = std::unique_ptr<redisReply, RedisReplyFree>;

// A Lua script sent by its hash, and in full only to a node that does not know it yet.
struct RedisScript {
    explicit RedisScript(const char* text);
    const char* text;
    std::string sha;
};

// One Redis, or a Redis Cluster found from any of its seeds: each command goes to the
// master of its key's slot, following MOVED and ASK, and after a failover or a lost node
// the slot map is read again. A single Redis owns every slot. Connections are pooled per
// node. When no node answers within a short bound the call throws StoreUnavailable, and
// for a moment after that calls fail fast rather than wait on a dead address again.
class RedisCluster {
public:
    static constexpr int kSlots = 16384;

    // Throws std::runtime_error when no seed answers now. `password` may be empty.
    RedisCluster(std::vector<RedisAddress> seeds, std::string password);
    ~RedisCluster();
    RedisCluster(const RedisCluster&) = delete;
    RedisCluster& operator=(const RedisCluster&) = delete;

    // The cluster's slot of a key: CRC16 of the key, or of its {hash tag}.
    static int Slot(std::string_view key);

    // Runs one command where `key` lives. Error replies other than redirections and a
    // cluster's transient states come back to the caller.
    RedisReply Run(std::string_view key, const std::vector<std::string>& args);
    // EVALSHA, falling back to EVAL on a node that has not seen the script.
    RedisReply Eval(const RedisScript& script, const std::vector<std::string>& keys,
                    const std::vector<std::string>& args);
    bool IsCluster() const { return cluster_; }

private:
    struct SlotRange {
        int first;
        int last;
        std::string node;
    };
    class Lease;
    struct Redirect;

    redisContext* Connect(const std::string& node, std::string& why);
    redisContext* Acquire(const std::string& node);
    void Release(const std::string& node, redisContext* context, bool usable);
    std::string OwnerOf(int slot);
    void SetOwner(int slot, const std::string& node);
    bool ReadSlotMap(std::string& why);
    bool ReadSlotMapFrom(const std::string& node, std::string& why);
    void RefreshOrFailFast(const std::string& why);
    void FailFastIfDown();

    std::vector<RedisAddress> seeds_;
    std::string password_;
    int database_ = 0;
    std::atomic<bool> cluster_{false};
    std::mutex mutex_;
    std::mutex refreshMutex_;
    std::vector<SlotRange> slots_;
    std::map<std::string, std::vector<redisContext*>> idle_;
    std::chrono::steady_clock::time_point downUntil_{};
    std::string downWhy_;
};

}  // namespace toplist
