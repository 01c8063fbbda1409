// The top-list server on loopback under 64 concurrent keep-alive clients, beside a bare
// cpp-httplib server with the settings the server had before (64 threads, 10 000 requests a
// connection, 5 s timeouts) answering a constant list of the same size, in one run. Each
// case runs a fixed number of requests and reports requests a second and the latency
// percentiles; run with --benchmark_repetitions=3 for medians. Then the same load with
// 10 000 idle kept-alive connections open, the server's memory before and after requests of
// 200 000 header fields, and the memory one million players take in Redis and in SQLite.
// Only 127.0.0.1 (and other loopback addresses as sources) is ever contacted.
#include <benchmark/benchmark.h>
#include <httplib.h>
#include <hiredis.h>
#include <netinet/in.h>
#include <openssl/ssl.h>
#include <sqlite3.h>
#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <fmt/format.h>

#include "Engines.h"
#include "RawHttp.h"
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
constexpr int kIdleConnections = 10000;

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

// Ten thousand idle sockets here and as many in the server: take every descriptor allowed.
void RaiseDescriptorLimit() {
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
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
void Load(benchmark::State& state, int port, bool tls, const std::function<std::string(int client, int i)>& path) {
    std::vector<std::vector<double>> latencies(kClients);
    std::atomic<int> failures{0};
    const auto start = std::chrono::steady_clock::now();
    std::vector<std::thread> clients;
    for (int c = 0; c < kClients; ++c) {
        clients.emplace_back([&, c] {
            httplib::Client client((tls ? "https://127.0.0.1:" : "http://127.0.0.1:") + std::to_string(port));
            if (tls) {
                client.set_ca_cert_path(Certs().Cert().c_str());
                client.enable_server_certificate_verification(true);
            }
            client.set_keep_alive(true);
            client.set_tcp_nodelay(true);
            latencies[c].reserve(kRequestsPerClient);
            for (int i = 0; i < kRequestsPerClient; ++i) {
                const auto sent = std::chrono::steady_clock::now();
                auto result = client.Get(path(c, i).c_str());
                if (!result || result->status != 200) ++failures;
                latencies[c].push_back(
                    std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - sent).count());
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

std::string GetTopListPath(int, int) { return "/digvault/toplist.php?op=gettoplist"; }

std::string UpdatePlayerPath(int client, int i) {
    return fmt::format("/digvault/toplist.php?op=updateplayer&android=bench-{}-{}&newmoney={}&newcountry=de", client,
                       i % 50, 1000 + i);
}

// A hundred players, as the real list renders them.
std::string ConstantList() {
    std::string body = R"({"count":100,"leaderPlayers":[)";
    for (int i = 1; i <= 100; ++i)
        body += fmt::format(R"({}{{"rank":"{}","name":"Player {}","country":"de","money":"{}"}})", i > 1 ? "," : "",
                            i, i, std::to_string(1e12 / i));
    return body + "]}";
}

// Arg: 1 for HTTPS.
void BM_Bare_ConstantTopList(benchmark::State& state) {
    const bool tls = state.range(0) == 1;
    std::unique_ptr<httplib::Server> server = tls ? std::make_unique<httplib::SSLServer>(Certs().Cert().c_str(),
                                                                                         Certs().Key().c_str())
                                                  : std::make_unique<httplib::Server>();
    server->new_task_queue = [] { return new httplib::ThreadPool(64); };
    server->set_tcp_nodelay(true);
    server->set_keep_alive_max_count(10000);
    server->set_keep_alive_timeout(5);
    server->set_read_timeout(5, 0);
    const std::string body = ConstantList();
    server->Get("/digvault/toplist.php", [&](const httplib::Request&, httplib::Response& response) {
        response.set_content(body, "application/json");
    });
    Running running(*server);
    for (auto _ : state) Load(state, running.Port(), tls, GetTopListPath);
}

// The real server in this process over one engine with its default threads, the request
// limits and the per-address cap off: all clients share one address.
struct Toplist {
    TempFolder folder;
    std::unique_ptr<RedisProcess> redis;
    std::unique_ptr<ToplistStore> store;
    std::unique_ptr<ToplistService> service;
    ServerOptions options;
    std::unique_ptr<ToplistServer> server;
    std::thread thread;

    Toplist(Engine engine, bool tls, bool quiet) {
        store = OpenEngine(engine, folder, redis);
        for (int i = 0; i < kListedPlayers; ++i) {
            const std::string device = fmt::format("p{}", i);
            store->ChangeName(device, fmt::format("Player number {}", i), i);
            store->UpdatePlayer(device, 1e6 * i + 0.5, "de", i);
        }
        if (tls) {
            options.cert = Certs().Cert();
            options.key = Certs().Key();
        }
        options.plainHttp = !tls;
        options.port = 0;
        options.connectionsPerAddress = 0;
        options.quiet = quiet;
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

// Args: engine (0 SQLite, 1 Redis), 1 for HTTPS, 1 for --quiet (no access lines; they go to
// this program's stderr otherwise: run with 2>/dev/null).
void BM_Toplist_GetTopList(benchmark::State& state) {
    Toplist toplist(state.range(0) == 0 ? Engine::Sqlite : Engine::Redis, state.range(1) == 1, state.range(2) == 1);
    for (auto _ : state) Load(state, toplist.server->Port(), state.range(1) == 1, GetTopListPath);
}

void BM_Toplist_UpdatePlayer(benchmark::State& state) {
    Toplist toplist(state.range(0) == 0 ? Engine::Sqlite : Engine::Redis, state.range(1) == 1, state.range(2) == 1);
    for (auto _ : state) Load(state, toplist.server->Port(), state.range(1) == 1, UpdatePlayerPath);
}

BENCHMARK(BM_Bare_ConstantTopList)->Arg(0)->Arg(1)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Toplist_GetTopList)
    ->Args({0, 0, 0})
    ->Args({0, 1, 0})
    ->Args({0, 1, 1})
    ->Args({1, 1, 0})
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Toplist_UpdatePlayer)
    ->Args({0, 1, 0})
    ->Args({1, 1, 0})
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// ---- the server as its own process, beside many idle connections ----

// Connections that made one request and now sit idle, as a game's do between requests;
// opened from 127.0.0.2 to 127.0.0.11 by a few threads, closed with a reset so no TIME_WAIT
// is left for the next case.
class IdleConnections {
public:
    IdleConnections(int port, bool tls, int count) : fds_(static_cast<size_t>(count), -1), tls_(static_cast<size_t>(count)) {
        if (tls) {
            context_ = SSL_CTX_new(TLS_client_method());
            SSL_CTX_load_verify_locations(context_, Certs().Cert().c_str(), nullptr);
            SSL_CTX_set_verify(context_, SSL_VERIFY_PEER, nullptr);
        }
        std::vector<std::thread> openers;
        constexpr int kOpeners = 8;
        for (int t = 0; t < kOpeners; ++t)
            openers.emplace_back([&, t] {
                for (int i = t; i < count; i += kOpeners)
                    if (Open(static_cast<size_t>(i), port)) ++open_;
            });
        for (auto& opener : openers) opener.join();
    }
    ~IdleConnections() {
        for (size_t i = 0; i < fds_.size(); ++i) {
            if (tls_[i]) SSL_free(tls_[i]);
            if (fds_[i] < 0) continue;
            linger reset{1, 0};
            setsockopt(fds_[i], SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
            close(fds_[i]);
        }
        if (context_) SSL_CTX_free(context_);
    }
    int Open() const { return open_.load(); }

private:
    bool Open(size_t i, int port) {
        const int fd = socket(AF_INET, SOCK_STREAM, 0);
        fds_[i] = fd;
        const int one = 1;
        setsockopt(fd, IPPROTO_IP, IP_BIND_ADDRESS_NO_PORT, &one, sizeof one);
        sockaddr_in from{};
        from.sin_family = AF_INET;
        from.sin_addr.s_addr = htonl(INADDR_LOOPBACK + 1 + static_cast<uint32_t>(i % 10));
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_port = htons(static_cast<uint16_t>(port));
        to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (bind(fd, reinterpret_cast<sockaddr*>(&from), sizeof from) != 0 ||
            connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0)
            return false;
        const std::string request = GetRequest("/health");
        char answer[4096];
        if (!context_) {
            if (send(fd, request.data(), request.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(request.size())) return false;
            return recv(fd, answer, sizeof answer, 0) > 0;
        }
        tls_[i] = SSL_new(context_);
        SSL_set_fd(tls_[i], fd);
        if (SSL_connect(tls_[i]) != 1) return false;
        if (SSL_write(tls_[i], request.data(), static_cast<int>(request.size())) <= 0) return false;
        return SSL_read(tls_[i], answer, sizeof answer) > 0;
    }

    SSL_CTX* context_ = nullptr;
    std::vector<int> fds_;
    std::vector<SSL*> tls_;
    std::atomic<int> open_{0};
};

long ResidentKiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    return 0;
}

std::vector<std::string> BinaryArgs(const TempFolder& folder, bool tls) {
    std::vector<std::string> args{"--db", (folder.path / "toplist.db").string(), "--address-rate", "0",
                                  "--device-rate", "0", "--connections-per-address", "0", "--idle-timeout", "120"};
    if (!tls) {
        args.push_back("--plain-http");
        return args;
    }
    for (const std::string& arg : {std::string("--cert"), Certs().Cert(), std::string("--key"), Certs().Key()})
        args.push_back(arg);
    return args;
}

// Args: 1 for HTTPS, then how many idle connections stay open during the load.
void BM_Binary_GetTopListBesideIdleConnections(benchmark::State& state) {
    RaiseDescriptorLimit();
    const bool tls = state.range(0) == 1;
    TempFolder folder;
    ToplistBinary server(folder.path, BinaryArgs(folder, tls));
    IdleConnections idle(server.Port(), tls, static_cast<int>(state.range(1)));
    for (auto _ : state) Load(state, server.Port(), tls, GetTopListPath);
    state.counters["idle_open"] = idle.Open();
    state.counters["server_rss_MiB"] = static_cast<double>(ResidentKiB(server.Pid())) / 1024;
}
BENCHMARK(BM_Binary_GetTopListBesideIdleConnections)
    ->Args({0, 0})
    ->Args({0, kIdleConnections})
    ->Args({1, 0})
    ->Args({1, kIdleConnections})
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// 16 clients at once, each one request of 200 000 header fields (about 4 MB).
void BM_Binary_MemoryAfterHugeHeaders(benchmark::State& state) {
    TempFolder folder;
    ToplistBinary server(folder.path, BinaryArgs(folder, false));
    {
        httplib::Client warm("127.0.0.1", server.Port());
        for (int i = 0; i < 100; ++i) warm.Get("/digvault/toplist.php?op=gettoplist");
    }
    std::string fields;
    for (int i = 0; i < 200000; ++i) fields += fmt::format("X-Field-{}: value\r\n", i);
    const std::string request = GetRequest("/digvault/toplist.php?op=gettoplist", fields);
    const long before = ResidentKiB(server.Pid());
    std::atomic<int> refused{0};
    for (auto _ : state) {
        std::vector<std::thread> clients;
        for (int c = 0; c < 16; ++c)
            clients.emplace_back([&] {
                RawConnection connection(server.Port());
                if (connection.Send(request) && RawConnection::Status(connection.ReadAnswer()) == 431) ++refused;
            });
        for (auto& client : clients) client.join();
    }
    const long after = ResidentKiB(server.Pid());
    state.counters["rss_before_KiB"] = static_cast<double>(before);
    state.counters["rss_after_KiB"] = static_cast<double>(after);
    state.counters["ratio"] = static_cast<double>(after) / static_cast<double>(before);
    state.counters["refused_431"] = refused.load();
}
BENCHMARK(BM_Binary_MemoryAfterHugeHeaders)->Iterations(1)->Unit(benchmark::kMillisecond);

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
