// The top-list server on loopback under 64 concurrent keep-alive clients, beside a bare
// cpp-httplib server with the settings the server had before (64 threads, 10 000 requests a
// connection, 5 s timeouts) answering a constant list of the same size, in one run. Each
// case runs a fixed number of requests and reports requests a second and the latency
// percentiles; run with --benchmark_repetitions=3 for medians. Then the same load with
// 10 000 idle kept-alive connections open, and the server's memory before and after requests
// of 200 000 header fields. The storage's own figures are in bench_toplist_storage.
// Only 127.0.0.1 (and other loopback addresses as sources) is ever contacted.
#include <benchmark/benchmark.h>
#include <httplib.h>
#include <netinet/in.h>
#include <openssl/ssl.h>
#include <sys/resource.h>

#include <atomic>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <fmt/format.h>

#include "RawHttp.h"
#include "ToplistLoad.h"

namespace {

using namespace toplist;
using namespace toplist::bench;
using toplist::test::GetRequest;
using toplist::test::RawConnection;
using toplist::test::ToplistBinary;

constexpr int kIdleConnections = 10000;

// Ten thousand idle sockets here and as many in the server: take every descriptor allowed.
void RaiseDescriptorLimit() {
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
}

// A hundred players, as the real list renders them.
std::string ConstantList() {
    std::string body = R"({"count":100,"leaderPlayers":[)";
    for (int i = 1; i <= 100; ++i)
        body += fmt::format(R"({}{{"rank":"{}","name":"Player {}","country":"de","money":"{}"}})", i > 1 ? "," : "", i,
                            i, std::to_string(1e12 / i));
    return body + "]}";
}

// Arg: 1 for HTTPS.
void BM_Bare_ConstantTopList(benchmark::State& state) {
    const bool tls = state.range(0) == 1;
    std::unique_ptr<httplib::Server> server =
        tls ? std::make_unique<httplib::SSLServer>(Certs().Cert().c_str(), Certs().Key().c_str())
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

// Args: engine (0 SQLite, 1 Redis), 1 for HTTPS, 1 for --quiet (no access lines; they go to
// this program's stderr otherwise: run with 2>/dev/null).
void BM_Toplist_GetTopList(benchmark::State& state) {
    Toplist toplist(state.range(0) == 0 ? Engine::Sqlite : Engine::Redis, state.range(1) == 1, state.range(2) == 1);
    for (auto _ : state) Load(state, toplist.serving->Port(), state.range(1) == 1, GetTopListPath);
}

void BM_Toplist_UpdatePlayer(benchmark::State& state) {
    Toplist toplist(state.range(0) == 0 ? Engine::Sqlite : Engine::Redis, state.range(1) == 1, state.range(2) == 1);
    for (auto _ : state) Load(state, toplist.serving->Port(), state.range(1) == 1, UpdatePlayerPath);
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
    IdleConnections(int port, bool tls, int count)
        : fds_(static_cast<size_t>(count), -1), tls_(static_cast<size_t>(count)) {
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
            if (send(fd, request.data(), request.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(request.size()))
                return false;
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
    std::vector<std::string> args{"--db",
                                  (folder.path / "toplist.db").string(),
                                  "--address-rate",
                                  "0",
                                  "--device-rate",
                                  "0",
                                  "--connections-per-address",
                                  "0",
                                  "--idle-timeout",
                                  "120"};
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

}  // namespace

BENCHMARK_MAIN();
