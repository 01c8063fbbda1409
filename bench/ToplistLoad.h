/*
 * Drives an HTTP server with parallel clients and turns their timings into benchmark counters.
 * Load starts one thread per client, each sending its requests one after another, then merges the
 * latencies into throughput and percentiles. Running and Serving each keep a server on a
 * background thread from construction to destruction and tell callers its port. Toplist opens a
 * store, fills it and only then starts serving it.
 */
#pragma once
// What the top-list benchmarks share: a certificate, a bare server runner, 64 kept-alive
// clients with their latency figures, and the real server over an engine with a thousand
// named players. Only 127.0.0.1 is ever contacted.
#include <benchmark/benchmark.h>
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <fmt/format.h>

#include "Engines.h"
#include "ToplistBinary.h"
#include "ToplistServer.h"
#include "ToplistService.h"

namespace toplist::bench {

using test::Engine;
using test::RedisProcess;
using test::TempFolder;

inline constexpr int kClients = 64;
inline constexpr int kRequestsPerClient = 400;
inline constexpr int kListedPlayers = 1000;

struct Certificates {
    TempFolder folder;
    Certificates() { test::MakeCertificate(folder.path); }
    std::string Cert() const { return (folder.path / "toplist-cert.pem").string(); }
    std::string Key() const { return (folder.path / "toplist-key.pem").string(); }
};

inline const Certificates& Certs() {
    // Made on first use and kept until the program ends. Initialization of a local static is
    // thread-safe, which matters because client threads reach this through Connect.
    static const Certificates certificates;
    return certificates;
}

// A bare server on its own threads until it goes.
class Running {
public:
    explicit Running(httplib::Server& server) : server_(server), port_(server.bind_to_any_port("127.0.0.1")) {
        // Started in the body, once server_ and port_ are set. The wait below lets callers connect
        // as soon as the constructor returns.
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~Running() {
        // Stop must come first: it makes listen_after_bind return, and join waits for that.
        server_.stop();
        thread_.join();
    }
    int Port() const { return port_; }

private:
    httplib::Server& server_;
    int port_;
    std::thread thread_;
};

// Latencies are in microseconds, and failed counts the requests not answered with status 200.
struct LoadFigures {
    double seconds = 0;
    double rps = 0;
    double p50 = 0;
    double p99 = 0;
    int failed = 0;
};

using PathOf = std::function<std::string(int client, int i)>;
using Answered = std::function<void(int client, int i, int status)>;

inline std::unique_ptr<httplib::Client> Connect(int port, bool tls) {
    auto client =
        std::make_unique<httplib::Client>((tls ? "https://127.0.0.1:" : "http://127.0.0.1:") + std::to_string(port));
    if (tls) {
        // Verification stays on, so the client has to be given the generated certificate as its
        // authority.
        client->set_ca_cert_path(Certs().Cert());
        client->enable_server_certificate_verification(true);
    }
    // The connection opens with the first request, so that request's latency includes connecting
    // and any TLS handshake.
    client->set_keep_alive(true);
    client->set_tcp_nodelay(true);
    return client;
}

// 64 clients, each on one kept-alive connection, `perClient` requests each.
inline LoadFigures Load(int port, bool tls, const PathOf& path, int perClient = kRequestsPerClient,
                        const Answered& answered = {}) {
    // Each thread writes only to its own inner vector, so no lock is needed; the failure count is
    // shared and therefore atomic.
    std::vector<std::vector<double>> latencies(kClients);
    std::atomic<int> failures{0};
    const auto start = std::chrono::steady_clock::now();
    std::vector<std::thread> clients;
    for (int c = 0; c < kClients; ++c) {
        // The client number is copied because the loop changes it. The references stay valid
        // because all threads are joined before the function returns.
        clients.emplace_back([&, c] {
            const auto client = Connect(port, tls);
            latencies[static_cast<size_t>(c)].reserve(static_cast<size_t>(perClient));
            for (int i = 0; i < perClient; ++i) {
                const auto sent = std::chrono::steady_clock::now();
                auto result = client->Get(path(c, i));
                // No response at all becomes status 0 and so counts as failed.
                const int status = result ? result->status : 0;
                if (status != 200) ++failures;
                // Runs on the client threads, possibly several at once, so the callback must be
                // thread-safe. Its time is part of the latency taken below.
                if (answered) answered(c, i, status);
                latencies[static_cast<size_t>(c)].push_back(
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
    // Needs at least one sample. The index is rounded down: 64 clients with 400 requests give
    // 25600 samples, so p99 reads index 25343.
    auto percentile = [&](double p) { return all[static_cast<size_t>(p * static_cast<double>(all.size() - 1))]; };
    figures.rps = static_cast<double>(all.size()) / figures.seconds;
    figures.p50 = percentile(0.50);
    figures.p99 = percentile(0.99);
    figures.failed = failures.load();
    return figures;
}

inline void Report(benchmark::State& state, const LoadFigures& figures, const std::string& prefix = "") {
    state.counters[prefix + "rps"] = figures.rps;
    state.counters[prefix + "p50_us"] = figures.p50;
    state.counters[prefix + "p99_us"] = figures.p99;
    state.counters[prefix + "failed"] = figures.failed;
}

// One timed case: the load's own time is the iteration's.
inline void Load(benchmark::State& state, int port, bool tls, const PathOf& path) {
    const LoadFigures figures = Load(port, tls, path);
    // Takes effect only for benchmarks registered with UseManualTime.
    state.SetIterationTime(figures.seconds);
    Report(state, figures);
}

inline std::string GetTopListPath(int, int) { return "/digvault/toplist.php?op=gettoplist"; }

inline std::string UpdatePlayerPath(int client, int i) {
    // Each client cycles through 50 devices of its own with rising money: client 0 sends 1000 for
    // bench-0-0 at request 0 and 1050 at request 50.
    return fmt::format("/digvault/toplist.php?op=updateplayer&android=bench-{}-{}&newmoney={}&newcountry=de", client,
                       i % 50, 1000 + i);
}

// The real server in this process over a storage, with its default threads, the request
// limits and the per-address cap off (all clients share one address); access lines go to
// this program's stderr unless quiet.
class Serving {
public:
    Serving(ToplistStore& store, bool tls, bool quiet,
            std::chrono::milliseconds listCache = std::chrono::milliseconds(1000)) {
        if (tls) {
            // The options must be complete before the service and server are built from them.
            options.cert = Certs().Cert();
            options.key = Certs().Key();
        }
        options.plainHttp = !tls;
        options.port = 0;
        options.connectionsPerAddress = 0;
        options.quiet = quiet;
        options.limits = ServiceLimits{0, 0, listCache};
        service = std::make_unique<ToplistService>(store, options.limits);
        server = std::make_unique<ToplistServer>(*service, options);
        server->Bind();
        thread = std::thread([this] { server->Run(); });
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ~Serving() {
        // Stop goes before join, which waits for Run to return.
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
    // Destroyed in reverse order: serving ends first, then the store, the Redis process and last
    // the folder.
    TempFolder folder;
    std::unique_ptr<RedisProcess> redis;
    std::unique_ptr<ToplistStore> store;
    std::unique_ptr<Serving> serving;

    Toplist(Engine engine, bool tls, bool quiet) {
        store = test::OpenEngine(engine, folder, redis);
        for (int i = 0; i < kListedPlayers; ++i) {
            const std::string device = fmt::format("p{}", i);
            store->ChangeName(device, fmt::format("Player number {}", i), i);
            // Gives each player a different amount, from 0.5 for p0 to 999000000.5 for p999.
            store->UpdatePlayer(device, 1e6 * i + 0.5, "de", i);
        }
        serving = std::make_unique<Serving>(*store, tls, quiet);
    }
};

}  // namespace toplist::bench
