/*
 * Runs the HTTP server over a chosen storage engine on a thread of the test process and sends it
 * requests as a client would. SetUp opens the store and fills in the options but starts nothing,
 * so a test can change the options and then call StartServer. The request helpers need that call
 * first, as they ask the server for its port. After StopServer a test may start again with other
 * options on the same store; TearDown stops whatever still runs.
 */
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include "Engines.h"
#include "ToplistServer.h"
#include "ToplistService.h"

namespace toplist::test {

inline std::string EngineName(const ::testing::TestParamInfo<Engine>& info) {
    return info.param == Engine::Sqlite ? "Sqlite" : "Redis";
}

// One engine behind a plain-HTTP server on a free loopback port, run in this process.
class ServerFixture : public ::testing::TestWithParam<Engine> {
protected:
    // Declared in order of dependence: destruction runs backwards, so the server goes before the
    // service it refers to, the service before the store, and the store before Redis and the
    // folder.
    TempFolder folder;
    std::unique_ptr<RedisProcess> redis;
    std::unique_ptr<ToplistStore> store;
    std::unique_ptr<ToplistService> service;
    ServerOptions options;
    std::unique_ptr<ToplistServer> server;
    std::thread serving;

    void SetUp() override {
        if (GetParam() == Engine::Redis && !RedisProcess::Available())
            GTEST_SKIP() << "redis-server is not installed: scripts/install-deps installs it";
        store = OpenEngine(GetParam(), folder, redis);
        options.plainHttp = true;
        // The system picks a free port, which server->Port() gives once the server is bound.
        options.port = 0;
        options.threads = 8;
        options.quiet = true;
        options.limits = ServiceLimits{0, 0, std::chrono::milliseconds(0)};
    }

    void TearDown() override { StopServer(); }

    void StartServer() {
        service = std::make_unique<ToplistService>(*store, options.limits);
        server = std::make_unique<ToplistServer>(*service, options);
        ASSERT_TRUE(server->Bind());
        serving = std::thread([this] { server->Run(); });
    }

    void StopServer() {
        // Makes a second call harmless, and a TearDown after a skipped or never started test too.
        if (!server) return;
        server->Stop();
        // Run() must have returned before the server is destroyed, hence stop, join, reset in this
        // order.
        serving.join();
        server.reset();
    }

    httplib::Result Get(const std::string& query) {
        httplib::Client client("127.0.0.1", server->Port());
        client.set_connection_timeout(5);
        client.set_read_timeout(5);
        return client.Get((std::string(ToplistServer::kPath) + "?" + query).c_str());
    }

    int Status(const std::string& query) {
        auto result = Get(query);
        // 0 means that no answer came, so a comparison with an expected status fails instead of
        // reading an empty result.
        return result ? result->status : 0;
    }

    nlohmann::json TopList() {
        auto result = Get("op=gettoplist");
        EXPECT_TRUE(result);
        if (!result) return {};
        EXPECT_EQ(result->status, 200);
        return nlohmann::json::parse(result->body);
    }

    // The values go into the query as they are, so they must need no URL escaping. A failed
    // assertion leaves this method only; the calling test goes on.
    void Upload(const std::string& device, const std::string& money, const std::string& country = "de") {
        ASSERT_EQ(Status("op=updateplayer&android=" + device + "&newmoney=" + money + "&newcountry=" + country), 200)
            << device;
    }
};

}  // namespace toplist::test
