// The top-list server on loopback under 64 concurrent keep-alive HTTPS clients, beside a
// bare cpp-httplib HTTPS server answering a constant top list of the same size, in one run.
// Each case runs a fixed number of requests and reports requests a second and the
// latency percentiles; run with --benchmark_repetitions=3 for medians. Then the memory one
// million players take in Redis and in SQLite. Only 127.0.0.1 is ever contacted.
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

// 64 clients, each on one kept-alive connection, `kRequestsPerClient` requests each.
void Load(benchmark::State& state, int port, const std::function<std::string(int client, int i)>& path) {
    std::vector<std::vector<double>> latencies(kClients);
    std::atomic<int> failures{0};
    const auto start = std::chrono::steady_clock::now();
    std::vector<std::thread> clients;
    clients.reserve(kClients);
    for (int c = 0; c < kClients; ++c) {
        clients.emplace_back([&, c] {
            httplib::SSLClient client("127.0.0.1", port);
            client.set_ca_cert_path(Certs().Cert());
            client.enable_server_certificate_verification(true);
            client.set_keep_alive(true);
            client.set_tcp_nodelay(true);
            latencies[c].reserve(kRequestsPerClient);
            for (int i = 0; i < kRequestsPerClient; ++i) {
                const auto sent = std::chrono::steady_clock::now();
                auto result = client.Get(path(c, i));
                if (!result || result->status != 200) ++failures;
                latencies[c].push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - sent).count());
            }
        });
    }
    for (auto& client : clients) client.join();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::vector<double> all;
    for (const auto& each : latencies) all.insert(all.end(), each.begin(), each.end());
    std::sort(all.begin(), all.end());
    auto percentile = [&](double p) { return all[static_cast<size_t>(p * static_cast<double>(all.size() - 1))]; };
    state.SetIterationTime(seconds);
    state.counters["rps"] = static_cast<double>(all.size()) / seconds;
    state.counters["p50_us"] = percentile(0.50);
    state.counters["p99_us"] = percentile(0.99);
    state.counters["failed"] = failures.load();
}

void BM_Bare_ConstantTopList(benchmark::State& state) {
    httplib::SSLServer server(Certs().Cert().c_str(), Certs().Key().c_str());
    server.new_task_queue = [] { return new httplib::ThreadPool(kClients); };
    server.set_tcp_nodelay(true);
    server.set_keep_alive_max_count(1000000);
    const std::string body(7700, 'x');
    server.Get("/digvault/toplist.php", [&](const httplib::Request&, httplib::Response& response) {
        response.set_content(body, "application/json");
    });
    Running running(server);
    for (auto _ : state) Load(state, running.Port(), [](int, int) { return std::string("/digvault/toplist.php?op=gettoplist"); });
}

// The real server over one engine, with the request limits off: all clients share one address.
struct Toplist {
    TempFolder folder;
    std::unique_ptr<RedisProcess> redis;
    std::unique_ptr<ToplistStore> store;
    std::unique_ptr<ToplistService> service;
    ServerOptions options;
    std::unique_ptr<ToplistServer> server;
    std::thread thread;

    explicit Toplist(Engine engine) {
        store = OpenEngine(engine, folder, redis);
        for (int i = 0; i < kListedPlayers; ++i) {
            store->ChangeName("p" + std::to_string(i), fmt::format("Player number {}", i), i);
            store->UpdatePlayer("p" + std::to_string(i), 1e6 * i + 0.5, "de", i);
        }
        options.cert = Certs().Cert();
        options.key = Certs().Key();
        options.port = 0;
        options.threads = kClients;
        options.limits = ServiceLimits{0, 0, std::chrono::milliseconds(1000)};
        service = std::make_unique<ToplistService>(*store, options.limits);
        server = std::make_unique<ToplistServer>(*service, options);
        server->Bind();
        thread = std::thread([this] { server->Run(); });
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ~Toplist() {
        server->Stop();
        thread.join();
    }
};

void BM_Toplist_GetTopList(benchmark::State& state) {
    Toplist toplist(state.range(0) == 0 ? Engine::Sqlite : Engine::Redis);
    for (auto _ : state)
        Load(state, toplist.server->Port(), [](int, int) { return std::string("/digvault/toplist.php?op=gettoplist"); });
}

void BM_Toplist_UpdatePlayer(benchmark::State& state) {
    Toplist toplist(state.range(0) == 0 ? Engine::Sqlite : Engine::Redis);
    for (auto _ : state)
        Load(state, toplist.server->Port(), [](int client, int i) {
            return fmt::format("/digvault/toplist.php?op=updateplayer&android=bench-{}-{}&newmoney={}&newcountry=de",
                               client, i % 50, 1000 + i);
        });
}

BENCHMARK(BM_Bare_ConstantTopList)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Toplist_GetTopList)->Arg(0)->Arg(1)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Toplist_UpdatePlayer)->Arg(0)->Arg(1)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

// ---- memory of one million players, in the engines' own layouts ----

constexpr int kMillion = 1000000;

long long RedisUsedMemory(redisContext* context) {
    auto* reply = static_cast<redisReply*>(redisCommand(context, "INFO memory"));
    const std::string info(reply->str, reply->len);
    freeReplyObject(reply);
    const auto at = info.find("used_memory:");
    return std::stoll(info.substr(at + 12));
}

void BM_Memory_MillionPlayers_Redis(benchmark::State& state) {
    RedisProcess redis;
    RedisToplistStore store(RedisAddress::Parse(redis.Url()), "");
    redisContext* context = redisConnect("127.0.0.1", redis.Port());
    const long long before = RedisUsedMemory(context);
    for (auto _ : state) {
        // The very keys the store writes, pipelined a thousand at a time.
        for (int start = 0; start < kMillion; start += 1000) {
            for (int i = start; i < start + 1000; ++i) {
                const std::string device = fmt::format("{:032x}", i * 2654435761u);
                const std::string at = fmt::format("{:016x}", ~static_cast<std::uint64_t>(i));
                const std::string money = fmt::format("{:.17g}", 12345.678 * i);
                redisAppendCommand(context, "ZADD {digvault}:toplist %s %s%s", money.c_str(), at.c_str(), device.c_str());
                redisAppendCommand(context, "HSET {digvault}:player:%s name %s country de money %s at %s",
                                   device.c_str(), fmt::format("Player {}", i).c_str(), money.c_str(), at.c_str());
            }
            for (int i = 0; i < 2000; ++i) {
                void* reply = nullptr;
                redisGetReply(context, &reply);
                freeReplyObject(reply);
            }
        }
    }
    state.counters["bytes_per_player"] = static_cast<double>(RedisUsedMemory(context) - before) / kMillion;
    state.counters["total_MiB"] = static_cast<double>(RedisUsedMemory(context) - before) / (1 << 20);
    redisFree(context);
}
BENCHMARK(BM_Memory_MillionPlayers_Redis)->Iterations(1)->Unit(benchmark::kSecond);

void BM_Memory_MillionPlayers_Sqlite(benchmark::State& state) {
    TempFolder folder;
    const std::string file = (folder.path / "toplist.db").string();
    { SqliteToplistStore schema(file); }
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    for (auto _ : state) {
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt* insert = nullptr;
        sqlite3_prepare_v2(db, "INSERT INTO players (device, name, country, money, updated) VALUES (?, ?, 'de', ?, ?)",
                           -1, &insert, nullptr);
        for (int i = 0; i < kMillion; ++i) {
            const std::string device = fmt::format("{:032x}", i * 2654435761u);
            const std::string name = fmt::format("Player {}", i);
            sqlite3_bind_text(insert, 1, device.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(insert, 2, name.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_double(insert, 3, 12345.678 * i);
            sqlite3_bind_int64(insert, 4, i);
            sqlite3_step(insert);
            sqlite3_reset(insert);
        }
        sqlite3_finalize(insert);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    }
    sqlite3_close(db);
    const double bytes = static_cast<double>(fs::file_size(file));
    state.counters["bytes_per_player"] = bytes / kMillion;
    state.counters["total_MiB"] = bytes / (1 << 20);
}
BENCHMARK(BM_Memory_MillionPlayers_Sqlite)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
