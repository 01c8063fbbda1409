// The top-list server on loopback under 64 concurrent keep-alive HTTPS clients, beside a
// bare cpp-httplib HTTPS server answering a constant top list of the same size, in one run.
// Each case runs a fixed number of requests and reports requests a second and the
// latency percentiles; run with --benchmark_repetitions=3 for medians. Then ten million
// players in each engine (Redis memory, SQLite file size, and both requests' latency over
// them), and a Redis Cluster failover under load (acknowledged changes lost, seconds of
// 503). Only 127.0.0.1 is ever contacted; the big and cluster cases take minutes, so pick
// cases with --benchmark_filter.
#include <benchmark/benchmark.h>
#include <httplib.h>
#include <hiredis.h>
#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <fmt/format.h>

#include "Engines.h"
#include "RedisClusterProcesses.h"
#include "ToplistBinary.h"
#include "ToplistServer.h"
#include "ToplistService.h"

namespace {

using namespace toplist;
using namespace toplist::test;
namespace fs = std::filesystem;

constexpr int kClients = 64;
constexpr int kRequestsPerClient = 400;
constexpr int kListedPlayers = 1000;

struct Certificates {
    TempFolder folder;
    Certificates() { MakeCertificate(folder.path); }
    std::string Cert() const { return (folder.path / "toplist-cert.pem").string(); }
    std::string Key() const { return (folder.path / "toplist-key.pem").string(); }
};

const Certificates& Certs() {
    static const Certificates certificates;
    return certificates;
}

// A server on its own threads until it goes.
class Running {
public:
    explicit Running(httplib::Server& server) : server_(server), port_(server.bind_to_any_port("127.0.0.1")) {
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~Running() {
        server_.stop();
        thread_.join();
    }
    int Port() const { return port_; }

private:
    httplib::Server& server_;
    int port_;
    std::thread thread_;
};

struct LoadFigures {
    double seconds = 0;
    double rps = 0;
    double p50 = 0;
    double p99 = 0;
    int failed = 0;
};

using PathOf = std::function<std::string(int client, int i)>;
using Answered = std::function<void(int client, int i, int status)>;

// 64 clients, each on one kept-alive connection, `perClient` requests each.
LoadFigures Load(int port, const PathOf& path, int perClient = kRequestsPerClient, const Answered& answered = {}) {
    std::vector<std::vector<double>> latencies(kClients);
    std::atomic<int> failures{0};
    const auto start = std::chrono::steady_clock::now();
    std::vector<std::thread> clients;
    for (int c = 0; c < kClients; ++c) {
        clients.emplace_back([&, c] {
            httplib::SSLClient client("127.0.0.1", port);
            client.set_ca_cert_path(Certs().Cert().c_str());
            client.enable_server_certificate_verification(true);
            client.set_keep_alive(true);
            client.set_tcp_nodelay(true);
            latencies[c].reserve(perClient);
            for (int i = 0; i < perClient; ++i) {
                const auto sent = std::chrono::steady_clock::now();
                auto result = client.Get(path(c, i).c_str());
                const int status = result ? result->status : 0;
                if (status != 200) ++failures;
                if (answered) answered(c, i, status);
                latencies[c].push_back(
                    std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - sent).count());
            }
        });
    }
    for (auto& client : clients) client.join();
    LoadFigures figures;
    figures.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::vector<double> all;
    for (const auto& each : latencies) all.insert(all.end(), each.begin(), each.end());
    std::sort(all.begin(), all.end());
    auto percentile = [&](double p) { return all[static_cast<size_t>(p * static_cast<double>(all.size() - 1))]; };
    figures.rps = static_cast<double>(all.size()) / figures.seconds;
    figures.p50 = percentile(0.50);
    figures.p99 = percentile(0.99);
    figures.failed = failures.load();
    return figures;
}

void Report(benchmark::State& state, const LoadFigures& figures, const std::string& prefix = "") {
    state.counters[prefix + "rps"] = figures.rps;
    state.counters[prefix + "p50_us"] = figures.p50;
    state.counters[prefix + "p99_us"] = figures.p99;
    state.counters[prefix + "failed"] = figures.failed;
}

void Load(benchmark::State& state, int port, const PathOf& path) {
    const LoadFigures figures = Load(port, path);
    state.SetIterationTime(figures.seconds);
    Report(state, figures);
}

std::string TopListPath(int, int) { return "/digvault/toplist.php?op=gettoplist"; }

std::string UpdatePath(int client, int i) {
    return fmt::format("/digvault/toplist.php?op=updateplayer&android=bench-{}-{}&newmoney={}&newcountry=de", client,
                       i % 50, 1000 + i);
}

void BM_Bare_ConstantTopList(benchmark::State& state) {
    httplib::SSLServer server(Certs().Cert().c_str(), Certs().Key().c_str());
    // The settings of the bare reference server: 64 threads, 10000 requests a connection, 5 s timeouts.
    server.new_task_queue = [] { return new httplib::ThreadPool(kClients); };
    server.set_tcp_nodelay(true);
    server.set_keep_alive_max_count(10000);
    server.set_keep_alive_timeout(5);
    server.set_read_timeout(5, 0);
    const std::string body(7700, 'x');
    server.Get("/digvault/toplist.php", [&](const httplib::Request&, httplib::Response& response) {
        response.set_content(body, "application/json");
    });
    Running running(server);
    for (auto _ : state) Load(state, running.Port(), TopListPath);
}

// The real server over a storage, with the request limits off: all clients share one address.
class Serving {
public:
    explicit Serving(ToplistStore& store, std::chrono::milliseconds listCache = std::chrono::milliseconds(1000)) {
        options.cert = Certs().Cert();
        options.key = Certs().Key();
        options.port = 0;
        options.threads = kClients;
        options.limits = ServiceLimits{0, 0, listCache};
        service = std::make_unique<ToplistService>(store, options.limits);
        server = std::make_unique<ToplistServer>(*service, options);
        server->Bind();
        thread = std::thread([this] { server->Run(); });
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ~Serving() {
        server->Stop();
        thread.join();
    }
    int Port() const { return server->Port(); }

private:
    ServerOptions options;
    std::unique_ptr<ToplistService> service;
    std::unique_ptr<ToplistServer> server;
    std::thread thread;
};

// One engine with a thousand named players, served.
struct Toplist {
    TempFolder folder;
    std::unique_ptr<RedisProcess> redis;
    std::unique_ptr<ToplistStore> store;
    std::unique_ptr<Serving> serving;

    explicit Toplist(Engine engine) {
        store = OpenEngine(engine, folder, redis);
        for (int i = 0; i < kListedPlayers; ++i) {
            store->ChangeName("p" + std::to_string(i), fmt::format("Player number {}", i), i);
            store->UpdatePlayer("p" + std::to_string(i), 1e6 * i + 0.5, "de", i);
        }
        serving = std::make_unique<Serving>(*store);
    }
};

void BM_Toplist_GetTopList(benchmark::State& state) {
    Toplist toplist(state.range(0) == 0 ? Engine::Sqlite : Engine::Redis);
    for (auto _ : state) Load(state, toplist.serving->Port(), TopListPath);
}

void BM_Toplist_UpdatePlayer(benchmark::State& state) {
    Toplist toplist(state.range(0) == 0 ? Engine::Sqlite : Engine::Redis);
    for (auto _ : state) Load(state, toplist.serving->Port(), UpdatePath);
}

BENCHMARK(BM_Bare_ConstantTopList)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Toplist_GetTopList)->Arg(0)->Arg(1)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Toplist_UpdatePlayer)->Arg(0)->Arg(1)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);


// ---- ten million players, in the engines' own layouts ----

constexpr int kBigList = 10000000;
constexpr int kBigRequestsPerClient = 100;

std::string BigDevice(int i) { return fmt::format("{:032x}", static_cast<std::uint32_t>(i) * 2654435761u); }
std::string OrderKey(int i) { return fmt::format("{:016x}", ~static_cast<std::uint64_t>(i)); }

long long RedisUsedMemory(int port) {
    const std::string info = RedisClusterProcesses::Ask(port, {"INFO", "memory"});
    return std::stoll(info.substr(info.find("used_memory:") + 12));
}

// The very keys the store writes, pipelined a thousand players at a time.
void FillRedis(int port, int players) {
    redisContext* context = redisConnect("127.0.0.1", port);
    for (int start = 0; start < players; start += 1000) {
        const int end = std::min(players, start + 1000);
        for (int i = start; i < end; ++i) {
            const std::string device = BigDevice(i);
            const std::string at = OrderKey(i);
            const std::string money = fmt::format("{:.17g}", 12345.678 * i);
            const std::string seen = std::to_string(1700000000000000LL + i);
            const std::string name = fmt::format("Player {}", i);
            redisAppendCommand(context, "ZADD {digvault}:toplist %s %s%s", money.c_str(), at.c_str(), device.c_str());
            redisAppendCommand(context, "HSET {digvault}:player:%s name %s country de money %s at %s", device.c_str(),
                               name.c_str(), money.c_str(), at.c_str());
            redisAppendCommand(context, "ZADD {digvault}:seen %s %s", seen.c_str(), device.c_str());
        }
        for (int i = 0; i < (end - start) * 3; ++i) {
            void* reply = nullptr;
            redisGetReply(context, &reply);
            freeReplyObject(reply);
        }
    }
    redisFree(context);
}

// Over the full list the top list is read afresh every time: the storage's own cost.
void ReportRequests(benchmark::State& state, ToplistStore& store) {
    Serving serving(store, std::chrono::milliseconds(0));
    Report(state, Load(serving.Port(), TopListPath, kBigRequestsPerClient), "top_");
    Report(state, Load(serving.Port(), UpdatePath, kBigRequestsPerClient), "update_");
}

void BM_BigList_Redis(benchmark::State& state) {
    RedisProcess redis;
    const long long before = RedisUsedMemory(redis.Port());
    for (auto _ : state) FillRedis(redis.Port(), static_cast<int>(state.range(0)));
    const double bytes = static_cast<double>(RedisUsedMemory(redis.Port()) - before);
    state.counters["bytes_per_player"] = bytes / static_cast<double>(state.range(0));
    state.counters["total_MiB"] = bytes / (1 << 20);
    RedisToplistStore store(RedisAddress::Parse(redis.Url()), "");
    ReportRequests(state, store);
}
BENCHMARK(BM_BigList_Redis)->Arg(kBigList)->Iterations(1)->Unit(benchmark::kSecond);

void FillSqlite(const std::string& file, int players) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_exec(db, "PRAGMA cache_size = -262144; BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO players (device, name, country, money, updated, last_seen)"
                       " VALUES (?, ?, 'de', ?, ?, ?)",
                       -1, &insert, nullptr);
    for (int i = 0; i < players; ++i) {
        const std::string device = BigDevice(i);
        const std::string name = fmt::format("Player {}", i);
        sqlite3_bind_text(insert, 1, device.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 2, name.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_double(insert, 3, 12345.678 * i);
        sqlite3_bind_int64(insert, 4, i);
        sqlite3_bind_int64(insert, 5, 1700000000000000LL + i);
        sqlite3_step(insert);
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    sqlite3_close(db);
}

void BM_BigList_Sqlite(benchmark::State& state) {
    TempFolder folder;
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
    const int slot = RedisCluster::Slot("{digvault}:toplist");
    const int master = cluster.MasterOf(slot);
    const int replica = cluster.ReplicasOf(slot).at(0);
    RedisClusterProcesses::WaitUntilInStep(replica);
    RedisToplistStore store(seeds, "");
    Serving serving(store);

    std::mutex mutex;
    std::vector<int> acknowledged(kClients * kDevicesPerClient, -1);
    std::vector<std::chrono::steady_clock::time_point> failures;
    auto device = [](int client, int i) { return client * kDevicesPerClient + i % kDevicesPerClient; };
    for (auto _ : state) {
        std::thread failover([&] {
            std::this_thread::sleep_for(std::chrono::seconds(1));
            RedisClusterProcesses::Ask(replica, {"CLUSTER", "FAILOVER"});
        });
        const LoadFigures figures = Load(
            serving.Port(),
            [&](int client, int i) {
                return fmt::format("/digvault/toplist.php?op=updateplayer&android=fo-{}&newmoney={}",
                                   device(client, i), i);
            },
            kFailoverRequestsPerClient,
            [&](int client, int i, int status) {
                std::lock_guard lock(mutex);
                if (status == 200) acknowledged[device(client, i)] = i;
                else failures.push_back(std::chrono::steady_clock::now());
            });
        failover.join();
        state.SetIterationTime(figures.seconds);
        Report(state, figures);
    }
    cluster.WaitUntilEveryNodeIsOk();
    RedisCluster reader(seeds, "");
    int lost = 0;
    for (size_t d = 0; d < acknowledged.size(); ++d) {
        if (acknowledged[d] < 0) continue;
        const std::string key = fmt::format("{{digvault}}:player:fo-{}", d);
        RedisReply reply = reader.Run(key, {"HGET", key, "money"});
        if (reply->type != REDIS_REPLY_STRING || std::stoi(std::string(reply->str, reply->len)) < acknowledged[d]) ++lost;
    }
    std::sort(failures.begin(), failures.end());
    state.counters["failed_over"] = RedisClusterProcesses::IsMaster(replica) && !RedisClusterProcesses::IsMaster(master);
    state.counters["lost"] = lost;
    state.counters["seconds_of_503"] =
        failures.empty() ? 0 : std::chrono::duration<double>(failures.back() - failures.front()).count();
}
BENCHMARK(BM_Cluster_FailoverUnderLoad)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
