#pragma once

#include <string>
#include <vector>

#include "ToplistService.h"
#include "TrustedProxies.h"

namespace CLI {
class App;
}

namespace toplist {

struct ServerOptions {
    std::string host = "127.0.0.1";
    int port = 8443;
    std::string cert;
    std::string key;
    bool plainHttp = false;
    std::string db = "toplist.db";
    // Seeds of one Redis or a Redis Cluster; empty: SQLite.
    std::vector<std::string> redis;
    // Players not seen for so many days are removed; 0 keeps them for ever.
    int forgetAfterDays = 0;
    // Threads for the storage calls: requests handled at once. Sized to the clients held
    // waiting at once, since each waiting update holds one and SQLite's writer commits
    // only the updates waiting beside it.
    int threads = 64;
    // Threads serving the sockets; 0: one per hardware thread.
    int ioThreads = 0;
    // Open connections one address may hold; 0: no cap.
    int connectionsPerAddress = 32;
    TrustedProxies trustedProxies;
    // How long a kept-alive connection may wait for its next request; the game asks about
    // once a minute and need not keep its connection that long.
    int idleSeconds = 5;
    // No access lines; errors are still written.
    bool quiet = false;
    ServiceLimits limits;

    void AddTo(CLI::App& app);
    // What is wrong with the combination, or empty.
    std::string Problem() const;
    // "host:port" (or "[v6]:port"); false when it is not one.
    bool SetListen(const std::string& text);
};

}  // namespace toplist
