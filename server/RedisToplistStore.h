#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

#include "RedisCluster.h"
#include "ToplistStore.h"

namespace toplist {

// A sorted set by money, a hash per player and a sorted set by last seen, all in one hash
// slot of one Redis or a Redis Cluster, shared by any number of servers. Every operation
// is one script, so one round trip, on a pooled connection.
class RedisToplistStore : public ToplistStore {
public:
    // Throws std::runtime_error when no seed answers now. `password` may be empty.
    RedisToplistStore(std::vector<RedisAddress> seeds, std::string password);
    RedisToplistStore(RedisAddress address, std::string password)
        : RedisToplistStore(std::vector<RedisAddress>{std::move(address)}, std::move(password)) {}

    void UpdatePlayer(const std::string& device, double money, const std::string& country, std::int64_t now) override;
    void ChangeName(const std::string& device, const std::string& name, std::int64_t now) override;
    std::vector<ListedPlayer> TopList(int limit) override;
    int Forget(std::int64_t seenBefore, std::int64_t now, int batch) override;
    bool IsHealthy() override;

    // For the request limits, which live beside the list.
    RedisCluster& Cluster() { return cluster_; }

private:
    RedisReply Eval(const RedisScript& script, const std::vector<std::string>& args);
    int MarkUnseen(std::int64_t now, int batch);

    RedisCluster cluster_;
    // Where the marking of players kept from before seeing was recorded has got to.
    std::mutex markMutex_;
    std::string markCursor_ = "0";
    std::atomic<bool> marked_{false};
};

}  // namespace toplist
