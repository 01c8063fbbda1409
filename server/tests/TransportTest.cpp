/*
 * Tests the server at the level of connections: limits on header fields and on connections per
 * address, clients behind a proxy, and a storage that is down or stuck. Raw connections are used
 * where a test needs a certain source address, an unfinished request or a connection held open.
 * The fixture tests set their options before StartServer, which is when they take effect. The
 * suites for the connection counter and the trusted proxies call those classes directly, without a
 * socket.
 */
#include <deque>
#include <future>
#include <memory>
#include <vector>

#include "ConnectionCounter.h"
#include "HaproxyProcess.h"
#include "RawHttp.h"
#include "RequestParser.h"
#include "ServerFixture.h"
#include "TrustedProxies.h"

namespace toplist::test {
namespace {

class TransportTest : public ServerFixture {
protected:
    // One request on a connection of its own from `source`; the answer's status, 0 for none.
    int Ask(int port, const std::string& source, const std::string& target, const std::string& fields = "") {
        RawConnection connection(port, source);
        // Each line in `fields` must bring its own line end, because the Connection field is
        // appended straight after it.
        if (!connection.Connected() || !connection.Send(GetRequest(target, fields + "Connection: close\r\n"))) return 0;
        return RawConnection::Status(connection.ReadAnswer());
    }
};

// The running number keeps the field names distinct, as in "X-Field-0: vvvv".
std::string Fields(size_t count, size_t valueLength) {
    std::string fields;
    for (size_t i = 0; i < count; ++i)
        fields += "X-Field-" + std::to_string(i) + ": " + std::string(valueLength, 'v') + "\r\n";
    return fields;
}

TEST_P(TransportTest, TooManyOrTooLargeHeaderFieldsAre431AndTheServerGoesOn) {
    StartServer();
    // Host and Connection are fields too.
    const struct {
        const char* what;
        size_t fields;
        size_t valueLength;
        int status;
    } cases[] = {
        {"as many fields as allowed", RequestParser::kMaxFields - 2, 20, 200},
        {"one field more", RequestParser::kMaxFields - 1, 20, 431},
        {"one field past the header bytes", 1, RequestParser::kMaxHeaderBytes, 431},
        {"two hundred thousand fields", 200000, 8, 431},
    };
    // With Host and Connection added, the first row sends exactly kMaxFields and the second one
    // more. In the third a single value already fills kMaxHeaderBytes, so its name takes it past
    // the limit while the number of fields stays small.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Ask(server->Port(), "127.0.0.1", "/health", Fields(c.fields, c.valueLength)), c.status);
    }
    // A new request after the refusals shows that the server survived them.
    EXPECT_EQ(Status("op=gettoplist"), 200);
}

TEST_P(TransportTest, HundredsOfIdleConnectionsLeaveARequestAnswered) {
    // The cap per address is set to 0 to keep it from thinning out the idle connections this test
    // is about.
    options.connectionsPerAddress = 0;
    // Far fewer threads than connections: if an idle connection held on to a thread, the request
    // at the end would get no answer.
    options.threads = 2;
    options.ioThreads = 2;
    StartServer();
    std::vector<std::unique_ptr<RawConnection>> idle;
    for (int i = 0; i < 400; ++i) {
        idle.push_back(std::make_unique<RawConnection>(server->Port()));
        // Some stop halfway through their request.
        if (i % 4 == 0) idle.back()->Send("GET /health HTTP/1.1\r\nHost: 127.0.0.1\r\n");
    }
    EXPECT_EQ(Status("op=gettoplist"), 200);
}

TEST_P(TransportTest, ConnectionsPastTheCapOfTheirAddressAreClosedAtOnce) {
    options.connectionsPerAddress = 3;
    StartServer();
    std::vector<std::unique_ptr<RawConnection>> held;
    for (int i = 0; i < 3; ++i) held.push_back(std::make_unique<RawConnection>(server->Port(), "127.0.0.2"));
    // Sent without "Connection: close", unlike Ask(), since this connection has to go on counting
    // towards the cap.
    ASSERT_TRUE(held[0]->Send(GetRequest("/health")));
    EXPECT_EQ(RawConnection::Status(held[0]->ReadAnswer()), 200);
    RawConnection extra(server->Port(), "127.0.0.2");
    EXPECT_TRUE(extra.ClosedByPeer());
    EXPECT_EQ(Ask(server->Port(), "127.0.0.3", "/health"), 200);
    // A connection that goes makes room for the next one.
    held.pop_back();
    int status = 0;
    // The server learns of the closed connection in its own time, so the request is repeated for
    // up to about a second.
    for (int i = 0; i < 50 && status != 200; ++i) {
        status = Ask(server->Port(), "127.0.0.2", "/health");
        if (status != 200) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_EQ(status, 200);
}

TEST_P(TransportTest, BehindHaproxyOnlyATrustedProxyNamesTheClient) {
    if (!HaproxyProcess::Available()) GTEST_SKIP() << "haproxy is not installed: scripts/install-deps installs it";
    const std::string list = std::string(ToplistServer::kPath) + "?op=gettoplist";
    const struct {
        bool trusted;
        int otherClient;
    } cases[] = {{true, 200}, {false, 429}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.trusted ? "trusted" : "not trusted");
        // The options are read when a server is built, so each case needs a new one. In the first
        // round there is nothing to stop yet.
        StopServer();
        options.limits.addressPerMinute = 2;
        options.trustedProxies = TrustedProxies();
        if (c.trusted) {
            ASSERT_TRUE(options.trustedProxies.Add("127.0.0.1/32"));
        }
        StartServer();
        HaproxyProcess proxy(folder, server->Port());
        EXPECT_EQ(Ask(proxy.Port(), "127.0.0.2", list), 200);
        EXPECT_EQ(Ask(proxy.Port(), "127.0.0.2", list), 200);
        // A forged entry does not make a new client of an old one.
        EXPECT_EQ(Ask(proxy.Port(), "127.0.0.2", list, "X-Forwarded-For: 192.0.2.1\r\n"), 429);
        EXPECT_EQ(Ask(proxy.Port(), "127.0.0.3", list), c.otherClient);
    }
}

INSTANTIATE_TEST_SUITE_P(Sqlite, TransportTest, ::testing::Values(Engine::Sqlite), EngineName);

class StaleListTest : public ServerFixture {};

TEST_P(StaleListTest, WhileTheStorageIsAwayTheLastListIsServedMarkedStaleForAWhile) {
    // Short enough for the test to outlast it: the sleep of 1000 ms below ends after these 800 ms
    // are over.
    options.limits.staleListTime = std::chrono::milliseconds(800);
    StartServer();
    Upload("a", "5");
    // This answer is also the list the server falls back on, so it has to be fetched while Redis
    // is still up.
    const auto fresh = Get("op=gettoplist");
    ASSERT_TRUE(fresh);
    ASSERT_EQ(fresh->status, 200);
    EXPECT_FALSE(fresh->has_header(ToplistService::kStaleHeader));

    redis->Stop();
    const auto stale = Get("op=gettoplist");
    ASSERT_TRUE(stale);
    EXPECT_EQ(stale->status, 200);
    EXPECT_EQ(stale->body, fresh->body);
    EXPECT_EQ(stale->get_header_value(ToplistService::kStaleHeader), "0");
    // A kept list can stand in for reading, but a change has nowhere to go, so it is refused even
    // while stale lists are served.
    EXPECT_EQ(Status("op=updateplayer&android=a&newmoney=6"), 503);
    EXPECT_EQ(Status("op=changename&android=a&newname=Ann"), 503);

    std::this_thread::sleep_for(std::chrono::milliseconds(1000));
    EXPECT_EQ(Status("op=gettoplist"), 503);
}

// Runs on Redis alone, as the test stops the Redis process to take the storage away.
INSTANTIATE_TEST_SUITE_P(Redis, StaleListTest, ::testing::Values(Engine::Redis), EngineName);

// A storage whose list does not come until the test lets it.
class HangingStore : public ToplistStore {
public:
    void UpdatePlayer(const std::string&, double, const std::string&, std::int64_t) override {}
    void ChangeName(const std::string&, const std::string&, std::int64_t) override {}
    std::vector<ListedPlayer> TopList(int) override {
        // A shared future lets any number of threads wait here at once; after Release() they all
        // return, and later calls no longer wait.
        released_.wait();
        return {};
    }
    int Forget(std::int64_t, std::int64_t, int) override { return 0; }
    bool IsHealthy() override { return true; }
    // May be called once: a promise takes a single value and throws at a second.
    void Release() { release_.set_value(); }

private:
    std::promise<void> release_;
    // Initialised from release_, which must therefore stay declared before it.
    std::shared_future<void> released_{release_.get_future().share()};
};

TEST(SlowStorageTest, AStorageThatHangsLeavesTheConnectionsServed) {
    HangingStore store;
    ServerOptions options;
    options.plainHttp = true;
    options.port = 0;
    options.quiet = true;
    options.ioThreads = 2;
    options.threads = 2;
    options.limits = ServiceLimits{0, 0, std::chrono::milliseconds(0)};
    ToplistService service(store, options.limits);
    ToplistServer server(service, options);
    ASSERT_TRUE(server.Bind());
    std::thread serving([&] { server.Run(); });
    std::vector<std::unique_ptr<RawConnection>> waiting;
    // Six list requests against two worker threads: both get stuck in TopList() and the other
    // requests have to wait behind them.
    for (int i = 0; i < 6; ++i) {
        waiting.push_back(std::make_unique<RawConnection>(server.Port()));
        waiting.back()->Send(GetRequest(std::string(ToplistServer::kPath) + "?op=gettoplist"));
    }
    // Neither an unknown path nor an oversized header needs the storage, so both must be answered
    // while the workers hang.
    RawConnection other(server.Port());
    ASSERT_TRUE(other.Send(GetRequest("/elsewhere")));
    EXPECT_EQ(RawConnection::Status(other.ReadAnswer()), 404);
    RawConnection hostile(server.Port());
    ASSERT_TRUE(hostile.Send(GetRequest("/health", Fields(200, 8))));
    EXPECT_EQ(RawConnection::Status(hostile.ReadAnswer()), 431);
    // Has to come before the reads below, which would otherwise wait for answers that cannot come.
    store.Release();
    for (auto& connection : waiting) EXPECT_EQ(RawConnection::Status(connection->ReadAnswer()), 200);
    // The thread uses the locals of this test, so it is stopped and joined before they go out of
    // scope.
    server.Stop();
    serving.join();
}

TEST(ConnectionCounterTest, EachAddressHasItsCapAndAnIpv6OneIsItsSlash64) {
    ConnectionCounter counter(2);
    const auto address = [](const char* text) { return boost::asio::ip::make_address(text); };
    // A ticket keeps its place taken for as long as it lives, so the admitted ones are stored here
    // and dropping one frees a place.
    std::deque<ConnectionCounter::Ticket> held;
    // The cap is 2. The IPv6 pair differs only after the first 64 bits, 2001:db8:1:2, so it fills
    // one common allowance; 2001:db8:1:3 below is a different one.
    for (const char* text : {"192.0.2.1", "192.0.2.1", "2001:db8:1:2::1", "2001:db8:1:2:ffff::9"}) {
        auto ticket = counter.Admit(address(text));
        ASSERT_TRUE(ticket) << text;
        held.emplace_back(std::move(*ticket));
    }
    EXPECT_FALSE(counter.Admit(address("192.0.2.1")));
    EXPECT_FALSE(counter.Admit(address("2001:db8:1:2:abcd::1")));
    EXPECT_TRUE(counter.Admit(address("192.0.2.2")));
    EXPECT_TRUE(counter.Admit(address("2001:db8:1:3::1")));
    held.pop_front();
    EXPECT_TRUE(counter.Admit(address("192.0.2.1")));
}

TEST(TrustedProxiesTest, TheClientIsTheRightMostAddressNoTrustedProxyWrote) {
    TrustedProxies proxies;
    ASSERT_TRUE(proxies.Add("10.0.0.0/8"));
    ASSERT_TRUE(proxies.Add("fd00::1"));
    const struct {
        const char* peer;
        const char* forwardedFor;
        const char* client;
    } cases[] = {
        {"203.0.113.9", "198.51.100.7", "203.0.113.9"},
        {"10.1.2.3", "", "10.1.2.3"},
        {"10.1.2.3", "198.51.100.7", "198.51.100.7"},
        {"10.1.2.3", "6.6.6.6, 198.51.100.7", "198.51.100.7"},
        {"10.1.2.3", "198.51.100.7, 10.9.9.9", "198.51.100.7"},
        {"10.1.2.3", " 198.51.100.7 ,\t10.9.9.9 ", "198.51.100.7"},
        {"10.1.2.3", "10.8.8.8, 10.9.9.9", "10.8.8.8"},
        {"10.1.2.3", "198.51.100.7, nonsense, 10.9.9.9", "10.9.9.9"},
        {"::ffff:10.1.2.3", "::ffff:198.51.100.7", "198.51.100.7"},
        {"fd00::1", "2001:db8::5", "2001:db8::5"},
        {"fd00::2", "2001:db8::5", "fd00::2"},
        {"11.0.0.1", "198.51.100.7", "11.0.0.1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.peer) + " / " + c.forwardedFor);
        EXPECT_EQ(proxies.ClientOf(boost::asio::ip::make_address(c.peer), c.forwardedFor), c.client);
    }
}

TEST(TrustedProxiesTest, OnlyAddressesAndRangesAreTaken) {
    // A prefix may be as long as the address, 32 or 128 bits, but not longer, and it must be a
    // single plain number. Host names are refused, even localhost.
    const struct {
        const char* text;
        bool taken;
    } cases[] = {
        {"127.0.0.1", true},     {"10.0.0.0/8", true},   {"0.0.0.0/0", true},  {"::1/128", true},
        {"fd00::/8", true},      {"10.0.0.0/33", false}, {"::/129", false},    {"10.0.0.0/", false},
        {"10.0.0.0/8/8", false}, {"10.0.0.0/-1", false}, {"localhost", false}, {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // New for each row, so that a range taken earlier cannot affect the next result.
        TrustedProxies proxies;
        EXPECT_EQ(proxies.Add(c.text), c.taken);
    }
}

}  // namespace
}  // namespace toplist::test
