// The storage's figures: ten million players in each engine (Redis memory, SQLite file
// size, and both requests' latency over them), and a Redis Cluster failover under load
// (acknowledged changes lost, seconds of 503). The transport's figures beside the bare
// server are in bench_toplist_server. Only 127.0.0.1 is ever contacted; each case takes
// minutes, so pick them with --benchmark_filter.
#include <benchmark/benchmark.h>
#include <hiredis.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <fmt/format.h>

#include "RedisCluster.h"
#include "RedisClusterProcesses.h"
#include "RedisToplistStore.h"
#include "SqliteToplistStore.h"
#include "ToplistLoad.h"

namespace {

using namespace toplist;
using namespace toplist::bench;
using toplist::test::RedisClusterProcesses;
namespace fs = std::filesystem;

// ---- ten million players, in the engines' own layouts ----

constexpr int kBigList = 10000000;
// Counted per client and per Load call, so each of the three loads in ReportRequests sends this
// many from every client.
constexpr int kBigRequestsPerClient = 100;

// Multiplying by an odd number modulo 2^32 maps different i to different ids, so no player
// overwrites another, yet neighbours land far apart: 1 becomes 24 zeros and then 9e3779b1. Inserts
// therefore reach the device index in scattered order, not ascending.
std::string BigDevice(int i) { return fmt::format("{:032x}", static_cast<std::uint32_t>(i) * 2654435761u); }
// The complement turns the order round: 0 gives sixteen f's and 1 gives fifteen f's and an e. The
// fixed width makes text order equal number order, which matters because Redis sorts members of
// equal score by their bytes.
std::string OrderKey(int i) { return fmt::format("{:016x}", ~static_cast<std::uint64_t>(i)); }

long long RedisUsedMemory(int port) {
    // The colon in the search keeps fields such as used_memory_human from matching. The 12 skips
    // "used_memory:" itself, and stoll stops at the line end after the digits.
    const std::string info = RedisClusterProcesses::Ask(port, {"INFO", "memory"});
    return std::stoll(info.substr(info.find("used_memory:") + 12));
}

// The very keys the store writes, pipelined a thousand players at a time.
void FillRedis(int port, int players) {
    redisContext* context = redisConnect("127.0.0.1", port);
    // Batches bound how many commands and unread replies pile up on the one connection, while
    // still saving a round trip per command.
    for (int start = 0; start < players; start += 1000) {
        const int end = std::min(players, start + 1000);
        for (int i = start; i < end; ++i) {
            const std::string device = BigDevice(i);
            const std::string at = OrderKey(i);
            // 17 significant digits are enough for a double to survive the trip through text
            // unchanged.
            const std::string money = fmt::format("{:.17g}", 12345.678 * i);
            const std::string seen = std::to_string(1700000000000000LL + i);
            const std::string name = fmt::format("Player {}", i);
            // hiredis splits arguments at the spaces of the format, not of the values. The two
            // adjoining %s therefore form one member, order key then device, and a name such as
            // "Player 5" stays a single argument below.
            redisAppendCommand(context, "ZADD {digvault}:toplist %s %s%s", money.c_str(), at.c_str(), device.c_str());
            redisAppendCommand(context, "HSET {digvault}:player:%s name %s country de money %s at %s", device.c_str(),
                               name.c_str(), money.c_str(), at.c_str());
            // Scores are doubles; these values stay below 2^53, so each is held exactly.
            redisAppendCommand(context, "ZADD {digvault}:seen %s %s", seen.c_str(), device.c_str());
        }
        // Three commands were queued per player, so three replies are due, also for a short last
        // batch. The first redisGetReply sends the queued commands; a reply left unread would be
        // taken for the answer to a later command.
        for (int i = 0; i < (end - start) * 3; ++i) {
            void* reply = nullptr;
            redisGetReply(context, &reply);
            freeReplyObject(reply);
        }
    }
    redisFree(context);
}

// The top list read afresh every time (the storage's own cost) and as the server serves it,
// one read a second; then updates.
void ReportRequests(benchmark::State& state, ToplistStore& store) {
    {
        // The inner scope ends this server before the cached one starts on the same store.
        Serving uncached(store, true, true, std::chrono::milliseconds(0));
        Report(state, Load(uncached.Port(), true, GetTopListPath, kBigRequestsPerClient), "top_uncached_");
    }
    Serving serving(store, true, true);
    Report(state, Load(serving.Port(), true, GetTopListPath, kBigRequestsPerClient), "top_");
    // Updates run last because they change the store; both read loads before them see the list as
    // it was filled.
    Report(state, Load(serving.Port(), true, UpdatePlayerPath, kBigRequestsPerClient), "update_");
}

void BM_BigList_Redis(benchmark::State& state) {
    RedisProcess redis;
    // Taken while the server is still empty, so that its base memory is subtracted from the
    // players' figure.
    const long long before = RedisUsedMemory(redis.Port());
    for (auto _ : state) FillRedis(redis.Port(), static_cast<int>(state.range(0)));
    const double bytes = static_cast<double>(RedisUsedMemory(redis.Port()) - before);
    state.counters["bytes_per_player"] = bytes / static_cast<double>(state.range(0));
    state.counters["total_MiB"] = bytes / (1 << 20);
    // Created after the memory has been read, so nothing the store or its requests do counts
    // towards bytes_per_player.
    RedisToplistStore store(RedisAddress::Parse(redis.Url()), "");
    ReportRequests(state, store);
}
// One iteration only: a second fill would rewrite the same keys, timing overwrites instead of
// inserts.
BENCHMARK(BM_BigList_Redis)->Arg(kBigList)->Iterations(1)->Unit(benchmark::kSecond);

void FillSqlite(const std::string& file, int players) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    // A negative cache_size is in KiB, so this is 256 MiB. BEGIN puts all rows in one transaction;
    // otherwise every insert would commit by itself.
    sqlite3_exec(db, "PRAGMA cache_size = -262144; BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO players (device, name, country, money, updated, last_seen)"
                       " VALUES (?, ?, 'de', ?, ?, ?)",
                       -1, &insert, nullptr);
    for (int i = 0; i < players; ++i) {
        const std::string device = BigDevice(i);
        const std::string name = fmt::format("Player {}", i);
        // SQLITE_TRANSIENT makes SQLite copy the text, so the binding doesn't depend on the
        // lifetime of the loop's strings.
        sqlite3_bind_text(insert, 1, device.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 2, name.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_double(insert, 3, 12345.678 * i);
        sqlite3_bind_int64(insert, 4, i);
        sqlite3_bind_int64(insert, 5, 1700000000000000LL + i);
        sqlite3_step(insert);
        // A stepped statement must be reset before it can be bound and run again for the next
        // player.
        sqlite3_reset(insert);
    }
    // An unfinalized statement would keep sqlite3_close from closing the database.
    sqlite3_finalize(insert);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    // The caller measures the main file alone. The checkpoint moves pages from a write-ahead log
    // into it, so that none of the rows' bytes are missed.
    sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    sqlite3_close(db);
}

void BM_BigList_Sqlite(benchmark::State& state) {
    TempFolder folder;
    // FillSqlite only inserts, so a store is opened on this file and closed again first to leave
    // the tables in place.
    const std::string file = (folder.path / "toplist.db").string();
    { SqliteToplistStore schema(file); }
    for (auto _ : state) FillSqlite(file, static_cast<int>(state.range(0)));
    const double bytes = static_cast<double>(fs::file_size(file));
    state.counters["bytes_per_player"] = bytes / static_cast<double>(state.range(0));
    state.counters["total_MiB"] = bytes / (1 << 20);
    SqliteToplistStore store(file);
    ReportRequests(state, store);
}
BENCHMARK(BM_BigList_Sqlite)->Arg(kBigList)->Iterations(1)->Unit(benchmark::kSecond);

// ---- a Redis Cluster failover under load ----

constexpr int kFailoverRequestsPerClient = 1500;
// Each device gets 1500 / 10 = 150 changes from its client.
constexpr int kDevicesPerClient = 10;

// The replica of the list's slot takes over a second into the run. Afterwards every
// acknowledged change must be there: `lost` counts those that are not.
void BM_Cluster_FailoverUnderLoad(benchmark::State& state) {
    RedisClusterProcesses cluster;
    if (!cluster.Ready()) {
        state.SkipWithError(cluster.Problem().c_str());
        return;
    }
    std::vector<RedisAddress> seeds;
    for (const int port : cluster.Ports()) seeds.push_back(RedisAddress::Parse(RedisClusterProcesses::Url(port)));
    // Redis hashes only the text between the braces, so the player keys read back below live in
    // this same slot and move with the list.
    const int slot = RedisCluster::Slot("{digvault}:toplist");
    const int master = cluster.MasterOf(slot);
    const int replica = cluster.ReplicasOf(slot).at(0);
    // The load starts only once the replica has caught up, so it does not begin the run behind its
    // master.
    RedisClusterProcesses::WaitUntilInStep(replica);
    RedisToplistStore store(seeds, "");
    Serving serving(store, true, true);

    std::mutex mutex;
    // Holds the last amount answered with 200 for each device; -1 means none was. The mutex guards
    // this and failures while the clients run.
    std::vector<int> acknowledged(kClients * kDevicesPerClient, -1);
    std::vector<std::chrono::steady_clock::time_point> failures;
    // Client 2's request 13 goes to device 2 * 10 + 3 = 23. No two clients share a device, and the
    // amounts sent to one only rise (3, 13, 23 and so on), which is what lets the final check
    // compare with a plain less-than.
    auto device = [](int client, int i) { return client * kDevicesPerClient + i % kDevicesPerClient; };
    for (auto _ : state) {
        std::thread failover([&] {
            std::this_thread::sleep_for(std::chrono::seconds(1));
            RedisClusterProcesses::Ask(replica, {"CLUSTER", "FAILOVER"});
        });
        const LoadFigures figures = Load(
            serving.Port(), true,
            [&](int client, int i) {
                return fmt::format("/digvault/toplist.php?op=updateplayer&android=fo-{}&newmoney={}", device(client, i),
                                   i);
            },
            kFailoverRequestsPerClient,
            [&](int client, int i, int status) {
                std::lock_guard lock(mutex);
                if (status == 200)
                    acknowledged[device(client, i)] = i;
                else
                    failures.push_back(std::chrono::steady_clock::now());
            });
        // Waits for the failover command even if the load ended sooner; the thread must also be
        // joined before its object is destroyed.
        failover.join();
        state.SetIterationTime(figures.seconds);
        Report(state, figures);
    }
    cluster.WaitUntilEveryNodeIsOk();
    // The check reads the cluster directly, not through the store or the HTTP server that took the
    // changes.
    RedisCluster reader(seeds, "");
    int lost = 0;
    for (size_t d = 0; d < acknowledged.size(); ++d) {
        if (acknowledged[d] < 0) continue;
        // Doubled braces are fmt's escape for single ones: device 23 gives
        // {digvault}:player:fo-23.
        const std::string key = fmt::format("{{digvault}}:player:fo-{}", d);
        RedisReply reply = reader.Run(key, {"HGET", key, "money"});
        // A missing player gives a nil reply and counts as lost, as does an amount older than the
        // acknowledged one. A higher amount is fine: a change may have been stored although its
        // answer was not a 200.
        if (reply->type != REDIS_REPLY_STRING || std::stoi(std::string(reply->str, reply->len)) < acknowledged[d])
            ++lost;
    }
    std::sort(failures.begin(), failures.end());
    // 1 only if both roles changed. At 0 the run had no complete failover, and `lost` says nothing
    // about one.
    state.counters["failed_over"] =
        RedisClusterProcesses::IsMaster(replica) && !RedisClusterProcesses::IsMaster(master);
    state.counters["lost"] = lost;
    // The span from first to last failure, not a sum: failures at 1.2, 1.3 and 2.0 s give 0.8, and
    // a single one gives 0.
    state.counters["seconds_of_503"] =
        failures.empty() ? 0 : std::chrono::duration<double>(failures.back() - failures.front()).count();
}
// Iterations stays at 1 because after the first pass the replica is already a master, and Redis
// refuses CLUSTER FAILOVER there.
BENCHMARK(BM_Cluster_FailoverUnderLoad)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
