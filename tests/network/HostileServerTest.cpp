/*
 * Drives the leaderboard client over real HTTPS on loopback and checks that bad answers end in the
 * no-internet view, never in a long frame. A HostileServer answers on its own threads while the
 * test thread plays frames: each tick of the scheduler lets finished requests reach the client,
 * which then calls the RecordingView. One test spoils the second answer and expects the first list
 * to stay cached; the other never gets a good answer and expects an empty list.
 */
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include <gtest/gtest.h>
#include <httplib.h>

#include "ToplistBinary.h"
#include "core/GameDataController.h"
#include "game/Game.h"
#include "leaderboard/LeaderboardController.h"
#include "platform/http/CurlHttp.h"
#include "support/TestPlatform.h"

namespace dv::test {
namespace {

using toplist::test::MakeCertificate;
using toplist::test::SilentSocket;
using toplist::test::TempFolder;

// Holds one player, so a cached count of 1 tells this list from the count of 0 of a client that
// received nothing.
const char* kGoodList = R"({"count":1,"leaderPlayers":[{"rank":"1","name":"Ann","country":"de","money":"5"}]})";

class RecordingView : public TopListView {
public:
    int drawn = 0;
    int failed = 0;
    void DrawTopList(const LeaderList&) override { ++drawn; }
    void ShowNoInternet() override { ++failed; }
};

// An HTTPS server on a free loopback port whose first top list is a good one and every
// later request meets `hostile`.
class HostileServer {
public:
    using Behaviour = std::function<void(httplib::Response&)>;

    HostileServer(const std::filesystem::path& certDir, Behaviour hostile)
        : server_((certDir / "toplist-cert.pem").c_str(), (certDir / "toplist-key.pem").c_str()),
          hostile_(std::move(hostile)) {
        server_.Get("/digvault/toplist.php", [this](const httplib::Request& request, httplib::Response& response) {
            // Requests with another op get an empty answer and are not counted, so they cannot use
            // up the good list.
            if (request.get_param_value("op") != "gettoplist") return;
            // The counter is atomic because the server runs handlers on pool threads. The first
            // list request reads 0 and gets the good list, the second reads 1 and goes on to
            // hostile_.
            if (answered_++ == 0) {
                response.set_content(kGoodList, "application/json");
                return;
            }
            hostile_(response);
        });
        // Binding before the thread starts makes port_ final when the constructor returns, so
        // BaseUrl() can be used at once.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
    }
    ~HostileServer() {
        // Release comes first: a handler still inside Hang() would hold up the join until its 20
        // seconds ran out.
        Release();
        server_.stop();
        thread_.join();
    }
    std::string BaseUrl() const { return "https://127.0.0.1:" + std::to_string(port_); }

    // A handler that hangs until the test is over.
    void Hang() {
        // The predicate covers a Release() that came before the wait, and the time limit keeps a
        // forgotten one from blocking forever.
        std::unique_lock lock(mutex_);
        released_.wait_for(lock, std::chrono::seconds(20), [this] { return release_; });
    }
    void Release() {
        std::lock_guard lock(mutex_);
        release_ = true;
        released_.notify_all();
    }

private:
    httplib::SSLServer server_;
    Behaviour hostile_;
    std::atomic<int> answered_{0};
    int port_ = 0;
    // Started in the constructor body, not in the initializer list, so the members declared below
    // it exist before a handler can use them.
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable released_;
    bool release_ = false;
};

class HostileServerTest : public ::testing::Test {
protected:
    TempFolder folder;
    TestPlatform tp;
    // Built from tp, so it must stay declared after it.
    Game game{tp.Parts()};
    RecordingView view;
    double longestFrame = 0;

    // The client is given the certificate of "ours" in both tests; "theirs" serves only the server
    // it must refuse. A failed assertion here skips the test body.
    void SetUp() override {
        ASSERT_TRUE(MakeCertificate(folder.path / "ours"));
        ASSERT_TRUE(MakeCertificate(folder.path / "theirs"));
    }

    CurlHttpOptions Trusting(const std::string& dir, long requestTimeoutMs = 10000) {
        return CurlHttpOptions{(folder.path / dir / "toplist-cert.pem").string(), 5000, requestTimeoutMs};
    }

    // Plays frames as the game does (a few milliseconds apart) until nothing is in flight,
    // and keeps the longest one.
    void PlayFramesUntilIdle(Http& http) {
        // The limit runs on real time, since the game clock moves by 1/60 s a turn whatever the
        // network does. It lies well above the 1.5 s request timeout of the silent cases, so those
        // end by their own timeout.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        do {
            const auto start = std::chrono::steady_clock::now();
            tp.clock.Advance(1.0 / 60);
            tp.scheduler.Tick();
            // Measured before the sleep, so only the work of the tick counts as frame time.
            longestFrame =
                std::max(longestFrame, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        } while (http.InFlight() > 0 && std::chrono::steady_clock::now() < giveUp);
    }

    // Opens the popup once against a good answer, then once more a period later.
    void OpenTwice(const std::string& baseUrl, CurlHttp& http) {
        LeaderboardController client(game.Parts().gameDataController, &http, tp.clock, tp.device,
                                     LeaderboardSettings{baseUrl, 60});
        client.SetView(&view);
        client.OpenTopList();
        PlayFramesUntilIdle(http);
        tp.clock.Advance(60);
        client.OpenTopList();
        PlayFramesUntilIdle(http);
        // Copied out because the client ends with this method. After a failed second request, a
        // count of 1 shows that the first list survived.
        cachedCount = client.GetLeaderList().count;
    }

    int cachedCount = -1;
};

TEST_F(HostileServerTest, EachHostileAnswerShowsNoInternetAndKeepsTheCache) {
    const struct {
        const char* what;
        std::function<void(HostileServer&, httplib::Response&)> behaviour;
        long requestTimeoutMs;
    } cases[] = {
        {"garbage JSON",
         [](HostileServer&, httplib::Response& r) { r.set_content("{\"count\":1,[[[", "application/json"); }, 10000},
        {"HTTP 500",
         [](HostileServer&, httplib::Response& r) {
             // The body is a valid list, so the status alone has to make this answer fail.
             r.status = 500;
             r.set_content(kGoodList, "application/json");
         },
         10000},
        {"a 50 MiB body",
         [](HostileServer&, httplib::Response& r) {
             // Called again with a growing offset until all 52428800 bytes are sent: 800 chunks of
             // 64 KiB, with min() capping the last one at what is left.
             r.set_content_provider(50u << 20, "application/json", [](size_t offset, size_t, httplib::DataSink& sink) {
                 static const std::string chunk(64 * 1024, ' ');
                 return sink.write(chunk.data(), std::min(chunk.size(), (50u << 20) - offset));
             });
         },
         10000},
        // The game waits 10 seconds; the test need not.
        {"never answering", [](HostileServer& server, httplib::Response&) { server.Hang(); }, 1500},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        view = RecordingView{};
        longestFrame = 0;
        // The game outlives each case's client, so the request time left by the case before is
        // overwritten here.
        game.Parts().gameDataController.SetTopListLastRequstTime(tp.clock.Now());
        // Declared empty first so the lambda can capture it by reference. The lambda runs only on
        // a request, and the first one is sent in OpenTwice, after the assignment.
        std::unique_ptr<HostileServer> server;
        server = std::make_unique<HostileServer>(folder.path / "ours",
                                                 [&c, &server](httplib::Response& r) { c.behaviour(*server, r); });
        CurlHttp http(tp.scheduler, Trusting("ours", c.requestTimeoutMs));
        OpenTwice(server->BaseUrl(), http);
        server->Release();
        EXPECT_EQ(view.drawn, 1);
        EXPECT_EQ(view.failed, 1);
        EXPECT_EQ(cachedCount, 1);
        // Generous: a frame that waited on the network would take seconds.
        EXPECT_LT(longestFrame, 0.5);
    }
}

TEST_F(HostileServerTest, AServerThatIsNotTrustedOrNeverAnswersIsANetworkError) {
    // Its first answer would be the good list, so a client that accepted the wrong certificate
    // would draw it and fail the check for 0 drawn lists. The empty behaviour is never needed.
    std::unique_ptr<HostileServer> stranger =
        std::make_unique<HostileServer>(folder.path / "theirs", [](httplib::Response&) {});
    SilentSocket silent;
    const struct {
        const char* what;
        std::string baseUrl;
        long requestTimeoutMs;
    } cases[] = {
        {"a certificate from another CA", stranger->BaseUrl(), 10000},
        {"accepts and never answers", silent.BaseUrl(), 1500},
        {"nobody listening", "https://127.0.0.1:1", 10000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        view = RecordingView{};
        longestFrame = 0;
        CurlHttp http(tp.scheduler, Trusting("ours", c.requestTimeoutMs));
        LeaderboardController client(game.Parts().gameDataController, &http, tp.clock, tp.device,
                                     LeaderboardSettings{c.baseUrl, 60});
        client.SetView(&view);
        // Opening returns before any outcome is known; the failure reaches the view during the
        // frames played next.
        EXPECT_EQ(client.OpenTopList(), TopListState::Waiting);
        PlayFramesUntilIdle(http);
        EXPECT_EQ(view.failed, 1);
        EXPECT_EQ(view.drawn, 0);
        EXPECT_EQ(client.GetLeaderList().count, 0);
        EXPECT_LT(longestFrame, 0.5);
    }
}

}  // namespace
}  // namespace dv::test
