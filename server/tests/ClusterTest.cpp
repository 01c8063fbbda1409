/*
 * Runs the Redis client, the toplist store and the rate limits against a real local cluster,
 * through redirections, a slot move and a failover. The tests share one cluster, so SetUp waits
 * for its nodes and flushes before a test body starts. Commands meant for one particular node go
 * through RedisClusterProcesses::Ask, while RedisCluster and the store must find the right node
 * from the key's slot.
 */
#include <hiredis.h>

#include <atomic>
#include <map>
#include <mutex>
#include <thread>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "RedisClusterProcesses.h"
#include "RedisRateLimits.h"
#include "RedisToplistStore.h"
#include "ToplistService.h"

namespace toplist::test {
namespace {

// Only the part in braces is hashed, so the list and the "{digvault}:player:" keys share one slot
// and move together in a failover.
constexpr const char* kListKey = "{digvault}:toplist";

// One cluster for the whole suite: making one takes seconds.
class ClusterTest : public ::testing::Test {
protected:
    static inline std::unique_ptr<RedisClusterProcesses> cluster;

    static void SetUpTestSuite() {
        if (RedisClusterProcesses::Available()) cluster = std::make_unique<RedisClusterProcesses>();
    }
    static void TearDownTestSuite() { cluster.reset(); }

    // A skip or a failed ASSERT here keeps the test body from running, so the bodies use `cluster`
    // without a null check. Moved slots and swapped roles outlive the test that caused them, hence
    // the wait before the flush.
    void SetUp() override {
        if (!cluster) GTEST_SKIP() << "redis-server or redis-cli is not installed: scripts/install-deps installs them";
        ASSERT_TRUE(cluster->Ready()) << cluster->Problem();
        ASSERT_TRUE(cluster->WaitUntilEveryNodeIsOk());
        cluster->FlushAll();
    }

    static std::vector<RedisAddress> Seeds() {
        std::vector<RedisAddress> seeds;
        for (const int port : cluster->Ports()) seeds.push_back(RedisAddress::Parse(RedisClusterProcesses::Url(port)));
        return seeds;
    }
};

TEST_F(ClusterTest, KeySlotsAreTheClustersOwn) {
    // Covers the brace rules: "x{}y" and "{}{a}" open with an empty pair and are hashed whole,
    // while "a{b}c{d}" is hashed by "b" alone.
    for (const char* key : {"", "a", "foo", "{digvault}:toplist", "{digvault}:player:x", "x{}y", "{}{a}", "a{b}c{d}",
                            "{user1000}.following", "\xff\xfe"}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(std::to_string(RedisCluster::Slot(key)),
                  RedisClusterProcesses::Ask(cluster->Ports().front(), {"CLUSTER", "KEYSLOT", key}));
    }
    EXPECT_EQ(RedisCluster::Slot("{digvault}:toplist"), RedisCluster::Slot("{digvault}:limit:device:a"));
}

// Seeded with an address nobody answers and a node that serves other slots.
TEST_F(ClusterTest, TheListWorksFromAnySeed) {
    const int slot = RedisCluster::Slot(kListKey);
    int elsewhere = 0;
    for (const int port : cluster->Ports())
        if (port != cluster->MasterOf(slot) && RedisClusterProcesses::IsMaster(port)) elsewhere = port;
    // Neither seed can serve the list itself, so the calls below succeed only if the client finds
    // the slot's master through the second one.
    RedisToplistStore store({RedisAddress::Parse(RedisClusterProcesses::Url(FreePort())),
                             RedisAddress::Parse(RedisClusterProcesses::Url(elsewhere))},
                            "");
    EXPECT_TRUE(store.Cluster().IsCluster());
    store.ChangeName("a", "Ann", 1);
    store.UpdatePlayer("a", 50, "de", 2);
    store.UpdatePlayer("b", 70, "fr", 3);
    const auto players = store.TopList(10);
    ASSERT_EQ(players.size(), 2u);
    EXPECT_EQ(players[0].money, 70);
    EXPECT_EQ(players[1].name, "Ann");
    EXPECT_EQ(store.Forget(3, 10, 100), 1);
    EXPECT_EQ(store.TopList(10).size(), 1u);
    EXPECT_TRUE(store.IsHealthy());

    // The limit of 3 counts per device: "a" is refused on its fourth call, while "b" and an
    // address still pass.
    RedisRateLimits limits(store.Cluster(), 0, 3);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(limits.Allow(RateLimits::Kind::Device, "a"));
    EXPECT_FALSE(limits.Allow(RateLimits::Kind::Device, "a"));
    EXPECT_TRUE(limits.Allow(RateLimits::Kind::Device, "b"));
    EXPECT_TRUE(limits.Allow(RateLimits::Kind::Address, "127.0.0.1"));
}

std::string NodeId(int port) { return RedisClusterProcesses::Ask(port, {"CLUSTER", "MYID"}); }

// A slot moved while the client still has the old map: ASK during the move, MOVED after.
TEST_F(ClusterTest, RedirectionsOfASlotOnTheMoveAreFollowed) {
    const std::string key = "{moving}:key";
    const int slot = RedisCluster::Slot(key);
    const int from = cluster->MasterOf(slot);
    int to = 0;
    for (const int port : cluster->Ports())
        if (port != from && RedisClusterProcesses::IsMaster(port)) to = port;
    // Made before the slot changes hands, so whatever map it has loaded by then names `from` as
    // the owner.
    RedisCluster client(Seeds(), "");
    // Shows that a refusal comes back as text starting with ERR, which gives the comparisons with
    // "OK" below their meaning.
    ASSERT_EQ(RedisClusterProcesses::Ask(from, {"CLUSTER", "SETSLOT", std::to_string(slot), "IMPORTING", NodeId(from)})
                  .rfind("ERR", 0),
              0u)
        << "a node imports from itself";
    // The target must be importing before the source starts migrating, or a client sent over by
    // ASK would be turned away there.
    ASSERT_EQ(RedisClusterProcesses::Ask(to, {"CLUSTER", "SETSLOT", std::to_string(slot), "IMPORTING", NodeId(from)}),
              "OK");
    ASSERT_EQ(RedisClusterProcesses::Ask(from, {"CLUSTER", "SETSLOT", std::to_string(slot), "MIGRATING", NodeId(to)}),
              "OK");

    // The flushed source does not hold the key, so it answers ASK and the value is written on the
    // target.
    RedisReply set = client.Run(key, {"SET", key, "moved"});
    ASSERT_EQ(set->type, REDIS_REPLY_STATUS) << set->str;

    for (const int port : cluster->Ports())
        if (RedisClusterProcesses::IsMaster(port))
            RedisClusterProcesses::Ask(port, {"CLUSTER", "SETSLOT", std::to_string(slot), "NODE", NodeId(to)});
    RedisReply get = client.Run(key, {"GET", key});
    ASSERT_EQ(get->type, REDIS_REPLY_STRING);
    EXPECT_EQ(std::string(get->str, get->len), "moved");
    EXPECT_EQ(cluster->MasterOf(slot), to);
}

// Writers run while the replica of the list's slot takes over: every acknowledged change
// is there afterwards, and requests fail only while the failover lasts.
TEST_F(ClusterTest, AFailoverUnderLoadLosesNoAcknowledgedChange) {
    const int slot = RedisCluster::Slot(kListKey);
    const int master = cluster->MasterOf(slot);
    const int replica = cluster->ReplicasOf(slot).at(0);
    // The takeover needs a replica that already follows its master, so the load starts only after
    // this.
    ASSERT_TRUE(RedisClusterProcesses::WaitUntilInStep(replica));
    RedisToplistStore store(Seeds(), "");
    // Zero limits, because the writers share one address and a refused request would be counted as
    // a failure.
    ToplistService service(store, ServiceLimits{0, 0, std::chrono::milliseconds(0)});

    constexpr int kWriters = 4;
    constexpr int kDevices = 10;
    std::atomic<bool> stop{false};
    std::mutex mutex;
    // `mutex` guards this map and `failures` while the writers run; after the joins the test reads
    // both without it.
    std::map<std::string, int> acknowledged;
    std::vector<std::chrono::steady_clock::time_point> failures;
    std::atomic<int> acknowledgedAfter{0};
    std::atomic<bool> failedOver{false};
    std::vector<std::thread> writers;
    for (int w = 0; w < kWriters; ++w)
        writers.emplace_back([&, w] {
            for (int i = 1; i <= 20000 && !stop; ++i) {
                // The writer's number is in the name, so one thread alone raises a device's money:
                // writer 2 sends 37 to w2d7, then 47. The last acknowledged figure is therefore
                // also the highest.
                const std::string device = fmt::format("w{}d{}", w, i % kDevices);
                const Answer answer = service.Handle(
                    {{"op", "updateplayer"}, {"android", device}, {"newmoney", std::to_string(i)}}, "127.0.0.1");
                // Taken only after Handle returns, so the requests themselves overlap.
                std::lock_guard lock(mutex);
                if (answer.status == 200) {
                    acknowledged[device] = i;
                    if (failedOver) ++acknowledgedAfter;
                } else {
                    failures.push_back(std::chrono::steady_clock::now());
                }
            }
        });
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    // EXPECT rather than ASSERT until the writers are joined: an early return would destroy
    // running threads and end the whole test program.
    EXPECT_EQ(RedisClusterProcesses::Ask(replica, {"CLUSTER", "FAILOVER"}), "OK");
    // Waits up to about 10 seconds (500 times 20 ms) until both nodes have swapped roles.
    for (int i = 0; i < 500 && !failedOver; ++i) {
        failedOver = RedisClusterProcesses::IsMaster(replica) && !RedisClusterProcesses::IsMaster(master);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    for (int i = 0; i < 250 && acknowledgedAfter < 200; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    stop = true;
    for (auto& writer : writers) writer.join();

    ASSERT_TRUE(failedOver) << "the replica did not take over";
    EXPECT_GE(acknowledgedAfter.load(), 200);
    ASSERT_TRUE(cluster->WaitUntilEveryNodeIsOk());
    EXPECT_EQ(store.TopList(100).size(), static_cast<size_t>(kWriters * kDevices));
    RedisCluster reader(Seeds(), "");
    for (const auto& [device, money] : acknowledged) {
        SCOPED_TRACE(device);
        const std::string key = "{digvault}:player:" + device;
        RedisReply reply = reader.Run(key, {"HGET", key, "money"});
        ASSERT_EQ(reply->type, REDIS_REPLY_STRING);
        // At least, not equal: a write answered with an error may still have been stored. With 37
        // acknowledged and 47 failed, a stored 47 is fine, but 27 would be a lost change.
        EXPECT_GE(std::stod(std::string(reply->str, reply->len)), money);
    }
    EXPECT_EQ(acknowledged.size(), static_cast<size_t>(kWriters * kDevices));
    // Times are taken under the lock, so they are in order, and the distance from first to last
    // bounds the outage.
    if (!failures.empty()) {
        EXPECT_LT(failures.back() - failures.front(), std::chrono::seconds(5));
    }
    RecordProperty("failed_requests", static_cast<int>(failures.size()));
}

}  // namespace
}  // namespace toplist::test
