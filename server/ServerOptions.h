#pragma once

#include <string>
#include <vector>

#include "ToplistService.h"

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
    int threads = 64;
    ServiceLimits limits;

    void AddTo(CLI::App& app);
    // What is wrong with the combination, or empty.
    std::string Problem() const;
    // "host:port" (or "[v6]:port"); false when it is not one.
    bool SetListen(const std::string& text);
};

}  // namespace toplist
