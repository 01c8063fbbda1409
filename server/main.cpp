// digvault-toplist: the game's online top list, over SQLite or a shared Redis.
#include <signal.h>
#include <sys/resource.h>

#include <cstdlib>
#include <iostream>
#include <memory>
#include <thread>

#include <CLI/CLI.hpp>

#include "LocalRateLimits.h"
#include "PlayerForgetter.h"
#include "RedisRateLimits.h"
#include "RedisToplistStore.h"
#include "ServerOptions.h"
#include "SqliteToplistStore.h"
#include "ToplistServer.h"
#include "ToplistService.h"

namespace {

using namespace toplist;

// The list, and the request limits where every server sharing the list counts them.
struct Storage {
    std::unique_ptr<ToplistStore> store;
    std::unique_ptr<RateLimits> limits;
};

Storage OpenStorage(const ServerOptions& options) {
    const int perAddress = options.limits.addressPerMinute;
    const int perDevice = options.limits.devicePerMinute;
    if (options.redis.empty())
        return {std::make_unique<SqliteToplistStore>(options.db),
                std::make_unique<LocalRateLimits>(perAddress, perDevice)};
    std::vector<RedisAddress> seeds;
    for (const std::string& url : options.redis) seeds.push_back(RedisAddress::Parse(url));
    const char* password = std::getenv("DIGVAULT_REDIS_PASSWORD");
    auto redis = std::make_unique<RedisToplistStore>(seeds, password ? password : "");
    auto limits = std::make_unique<RedisRateLimits>(redis->Cluster(), perAddress, perDevice);
    return {std::move(redis), std::move(limits)};
}

int Fail(const std::string& message) {
    std::cerr << "digvault-toplist: " << message << "\n";
    return 1;
}

// --help prints and ends well; every other problem with the command line is status 1.
int ParseFailure(const CLI::App& app, const CLI::ParseError& error) {
    const int printed = app.exit(error);
    return printed == 0 ? 0 : 1;
}

// Each idle connection is a descriptor: take all the system lets this process have.
void RaiseDescriptorLimit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur >= limit.rlim_max) return;
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
}

}  // namespace

int main(int argc, char** argv) {
    ServerOptions options;
    CLI::App app{"The DigVault top-list server"};
    options.AddTo(app);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return ParseFailure(app, error);
    }
    if (const std::string problem = options.Problem(); !problem.empty()) return Fail(problem);

    // Blocked before any thread starts, so only the waiter below ever sees them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    signal(SIGPIPE, SIG_IGN);
    RaiseDescriptorLimit();

    Storage storage;
    std::unique_ptr<PlayerForgetter> forgetter;
    std::unique_ptr<ToplistService> service;
    std::unique_ptr<ToplistServer> server;
    try {
        storage = OpenStorage(options);
        if (options.forgetAfterDays > 0) {
            forgetter = std::make_unique<PlayerForgetter>(*storage.store, std::chrono::days(options.forgetAfterDays));
            forgetter->Start();
        }
        service = std::make_unique<ToplistService>(*storage.store, options.limits, *storage.limits);
        server = std::make_unique<ToplistServer>(*service, options);
    } catch (const std::exception& e) {
        return Fail(e.what());
    }
    if (!server->Bind())
        return Fail("cannot listen on " + options.host + ":" + std::to_string(options.port) +
                    " (in use, or not an address of this machine)");
    std::cout << "digvault-toplist: listening on " << server->BaseUrl() << std::endl;

    std::thread waiter([&] {
        int signal = 0;
        sigwait(&stopSignals, &signal);
        server->Stop();
    });
    server->Run();
    // Run also ends on its own when the listening socket fails; the waiter must then end too.
    pthread_kill(waiter.native_handle(), SIGTERM);
    waiter.join();
    return 0;
}
