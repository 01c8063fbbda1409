#pragma once

#include <chrono>
#include <mutex>
#include <string>
#include <vector>

#include "ToplistStore.h"

struct redisContext;

namespace toplist {

struct RedisAddress {
    std::string host = "127.0.0.1";
    int port = 6379;
    int database = 0;

    // "redis://host[:port][/db]"; throws std::invalid_argument for anything else. A password
    // never goes in the address, where every process listing would show it.
    static RedisAddress Parse(const std::string& url);
};

// A sorted set by money and a hash per player in one Redis, shared by any number of
// servers. Connections are pooled; one that fails is dropped, and while Redis is away
// requests fail fast with StoreUnavailable until a new connection succeeds.
class RedisToplistStore : public ToplistStore {
public:
    // Throws std::runtime_error when Redis does not answer now. `password` may be empty.
    RedisToplistStore(RedisAddress address, std::string password);
    ~RedisToplistStore() override;
    RedisToplistStore(const RedisToplistStore&) = delete;
    RedisToplistStore& operator=(const RedisToplistStore&) = delete;

    void UpdatePlayer(const std::string& device, double money, const std::string& country,
                      std::int64_t now) override;
    void ChangeName(const std::string& device, const std::string& name, std::int64_t now) override;
    std::vector<ListedPlayer> TopList(int limit) override;
    bool IsHealthy() override;

private:
    class Lease;
    redisContext* Connect(std::string& why);
    redisContext* Acquire();
    void Release(redisContext* context, bool usable);
    void RunScript(const std::string& sha, const char* script, const std::vector<std::string>& args);

    RedisAddress address_;
    std::string password_;
    std::string updateSha_;
    std::string renameSha_;
    std::mutex mutex_;
    std::vector<redisContext*> idle_;
    std::chrono::steady_clock::time_point downUntil_{};
};

}  // namespace toplist
