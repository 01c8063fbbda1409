/*
 * Runs the built server as a process of its own and checks what only shows from outside: exit
 * status, error text, access lines, TLS, signals and recovery after an outage. Starts that must
 * fail go through RunToplist, which waits for the process to end; the others keep a ToplistBinary
 * running and talk to it over HTTP or HTTPS. Each test, and each round of the access-line test,
 * works in a temporary folder of its own, so databases, certificates and captured errors do not
 * mix.
 */
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>
#include <vector>

#include <gtest/gtest.h>
#include <httplib.h>

#include "RawHttp.h"
#include "ServerFixture.h"
#include "ToplistBinary.h"

namespace toplist::test {
namespace {

struct RunResult {
    int status;
    std::string errors;
};

// Blocks until the program ends, so it suits only command lines that must fail; a server that did
// start would hang the test. The shell splits args into words, and the cd makes relative file
// names land in the test's folder.
RunResult RunToplist(const TempFolder& folder, const std::string& args) {
    const auto errors = folder.path / "errors";
    const std::string command = std::string("cd '") + folder.path.string() + "' && '" + DV_TOPLIST_BINARY + "' " +
                                args + " >/dev/null 2>'" + errors.string() + "'";
    const int status = std::system(command.c_str());
    // -1 cannot be mistaken for a real exit status, which is 0 to 255.
    return RunResult{WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadAll(errors)};
}

// Each row pairs a command line with a piece of the message it must cause. Every failure shares
// status 1, so the text is what shows that the right check refused it.
TEST(ToplistBinaryTest, ABadStartEndsWithAClearError) {
    TempFolder folder;
    const int freePort = FreePort();
    const struct {
        std::string args;
        std::string says;
    } cases[] = {
        {"--bogus", "bogus"},
        {"--listen nonsense --plain-http", "HOST:PORT"},
        {"", "--plain-http"},
        {"--plain-http --cert x.pem", "--plain-http takes no"},
        {"--cert missing.pem --key missing.pem", "cannot use the certificate"},
        {"--plain-http --redis http://x", "redis://"},
        {"--plain-http --redis redis://127.0.0.1:" + std::to_string(freePort), "cannot reach Redis"},
        {"--plain-http --db /nonexistent/folder/toplist.db", "cannot open the database"},
        {"--plain-http --trusted-proxy 10.0.0.0/40", "--trusted-proxy"},
        {"--plain-http --threads 0", "--threads"},
        {"--plain-http --connections-per-address many", "--connections-per-address"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        // Rows that do not test --listen get loopback with port 0, so none of them can fail over a
        // port that happens to be taken.
        const bool listens = c.args.find("--listen") != std::string::npos;
        const RunResult result = RunToplist(folder, c.args + (listens ? "" : " --listen 127.0.0.1:0"));
        // The command-line library has exit codes of its own; main folds them all into 1.
        EXPECT_EQ(result.status, 1);
        EXPECT_NE(result.errors.find(c.says), std::string::npos) << result.errors;
    }
}

TEST(ToplistBinaryTest, ABusyPortEndsWithAClearError) {
    TempFolder folder;
    // A plain socket of the test holds the port, so no other server is needed to make it busy.
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // sin_port is still 0 here, so the system picks a free port; getsockname below reads back
    // which one.
    ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    listen(fd, 1);
    socklen_t length = sizeof address;
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    const RunResult result =
        RunToplist(folder, "--plain-http --listen 127.0.0.1:" + std::to_string(ntohs(address.sin_port)));
    // Closed only after the run, or the server could have bound the port and never returned.
    close(fd);
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.errors.find("cannot listen on"), std::string::npos) << result.errors;
}

// Both sides are the server itself here. That also catches a listening socket set up to share its
// port, which the plain socket of the test above would not reveal.
TEST(ToplistBinaryTest, ASecondServerOnAPortInUseEndsWithStatus1) {
    TempFolder folder;
    ToplistBinary first(folder.path, {"--plain-http", "--db", (folder.path / "first.db").string()});
    ASSERT_FALSE(first.BaseUrl().empty());
    const RunResult second =
        RunToplist(folder, "--plain-http --db second.db --listen 127.0.0.1:" + std::to_string(first.Port()));
    EXPECT_EQ(second.status, 1);
    EXPECT_NE(second.errors.find("cannot listen on"), std::string::npos) << second.errors;
    // The failed start must leave the first server answering.
    httplib::Client client("127.0.0.1", first.Port());
    auto result = client.Get("/health");
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 200);
}

TEST(ToplistBinaryTest, EachRequestWritesAnAccessLineWithoutTheDeviceOrTheNameUnlessQuiet) {
    // The same requests run with and without --quiet, so the second round proves that the flag
    // alone removes the lines.
    for (const bool quiet : {false, true}) {
        SCOPED_TRACE(quiet ? "quiet" : "not quiet");
        TempFolder folder;
        std::vector<std::string> args{"--plain-http", "--db", (folder.path / "toplist.db").string()};
        if (quiet) args.push_back("--quiet");
        ToplistBinary server(folder.path, args);
        ASSERT_FALSE(server.BaseUrl().empty());
        httplib::Client client("127.0.0.1", server.Port());
        ASSERT_EQ(client.Get("/digvault/toplist.php?op=updateplayer&android=SecretDevice42&newmoney=5")->status, 200);
        ASSERT_EQ(client.Get("/digvault/toplist.php?op=changename&android=SecretDevice42&newname=SecretName")->status,
                  200);
        ASSERT_EQ(client.Get("/digvault/toplist.php?op=gettoplist")->status, 200);
        // An unknown op is the client's own text, so its line must show "-" in place of it.
        ASSERT_EQ(client.Get("/digvault/toplist.php?op=SecretOp")->status, 400);
        // Stopped before the errors are read, so no line can still be on its way.
        EXPECT_EQ(server.Stop(), 0);
        const std::string lines = server.Errors();
        for (const char* expected : {" access 127.0.0.1 updateplayer 200 ", " access 127.0.0.1 changename 200 ",
                                     " access 127.0.0.1 gettoplist 200 ", " access 127.0.0.1 - 400 "})
            EXPECT_EQ(lines.find(expected) != std::string::npos, !quiet) << expected << "\n" << lines;
        // Checked in both rounds; "SecretDevice" is a prefix of the id sent, so a shortened id
        // would be noticed too.
        for (const char* secret : {"SecretDevice", "SecretName", "SecretOp"})
            EXPECT_EQ(lines.find(secret), std::string::npos) << lines;
    }
}

TEST(ToplistBinaryTest, IdleConnectionsThatNeverStartTlsLeaveARequestAnswered) {
    TempFolder folder;
    ASSERT_TRUE(MakeCertificate(folder.path));
    // All the connections come from one address, hence the changed cap per address. Two threads of
    // each kind are far fewer than the 300 idle connections, so a server that tied up a thread per
    // connection would have none left.
    ToplistBinary server(folder.path,
                         {"--cert", (folder.path / "toplist-cert.pem").string(), "--key",
                          (folder.path / "toplist-key.pem").string(), "--db", (folder.path / "toplist.db").string(),
                          "--connections-per-address", "0", "--io-threads", "2", "--threads", "2"});
    ASSERT_FALSE(server.BaseUrl().empty());
    std::vector<std::unique_ptr<RawConnection>> idle;
    // These connect and send nothing, so the server is left waiting for a TLS handshake on each.
    for (int i = 0; i < 300; ++i) idle.push_back(std::make_unique<RawConnection>(server.Port()));
    httplib::SSLClient client("127.0.0.1", server.Port());
    client.set_ca_cert_path((folder.path / "toplist-cert.pem").c_str());
    client.enable_server_certificate_verification(true);
    // The time limits turn a starved server into a failed request after seconds instead of a test
    // that hangs.
    client.set_connection_timeout(5);
    client.set_read_timeout(5);
    auto result = client.Get("/digvault/toplist.php?op=gettoplist");
    ASSERT_TRUE(result) << httplib::to_string(result.error());
    EXPECT_EQ(result->status, 200);
}

TEST(ToplistBinaryTest, ServesHttpsWithItsCertificateAndStopsOnSigterm) {
    TempFolder folder;
    ASSERT_TRUE(MakeCertificate(folder.path));
    ToplistBinary server(folder.path,
                         {"--cert", (folder.path / "toplist-cert.pem").string(), "--key",
                          (folder.path / "toplist-key.pem").string(), "--db", (folder.path / "toplist.db").string()});
    ASSERT_FALSE(server.BaseUrl().empty());
    // rfind from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(server.BaseUrl().rfind("https://127.0.0.1:", 0), 0u);
    httplib::SSLClient client("127.0.0.1", server.Port());
    // The generated certificate is its own authority here; with verification on, the request fails
    // if the server presents another one.
    client.set_ca_cert_path((folder.path / "toplist-cert.pem").c_str());
    client.enable_server_certificate_verification(true);
    auto result = client.Get("/digvault/toplist.php?op=gettoplist");
    ASSERT_TRUE(result) << httplib::to_string(result.error());
    EXPECT_EQ(result->status, 200);
    // A fresh database gives an empty array, not null, and count as a number; the whole body is
    // compared because clients parse exactly this.
    EXPECT_EQ(result->body, R"({"count":0,"leaderPlayers":[]})");
    // SIGTERM must end Run and let main return 0, rather than kill the process.
    EXPECT_EQ(server.Stop(), 0);
}

TEST(ToplistBinaryTest, WhenRedisGoesAwayItAnswers503AndRecoversByItself) {
    if (!RedisProcess::Available()) GTEST_SKIP() << "redis-server is not installed: scripts/install-deps installs it";
    TempFolder folder;
    std::unique_ptr<RedisProcess> redis;
    redis = std::make_unique<RedisProcess>();
    // Remembered so that the second Redis comes up where the running server still looks for it.
    const int redisPort = redis->Port();
    // A cache time of 0 makes each gettoplist ask the storage.
    ToplistBinary server(folder.path, {"--plain-http", "--redis", redis->Url(), "--list-cache-ms", "0"});
    ASSERT_FALSE(server.BaseUrl().empty());
    httplib::Client client("127.0.0.1", server.Port());
    const char* upload = "/digvault/toplist.php?op=updateplayer&android=a&newmoney=5&newcountry=de";
    ASSERT_EQ(client.Get(upload)->status, 200);

    redis.reset();
    // No list was requested before the outage, so there is no stale one to fall back on. A
    // gettoplist before the reset would turn this 503 into a 200 with the old list.
    EXPECT_EQ(client.Get("/digvault/toplist.php?op=gettoplist")->status, 503);
    EXPECT_EQ(client.Get(upload)->status, 503);
    EXPECT_EQ(client.Get("/health")->status, 503);

    redis = std::make_unique<RedisProcess>(redisPort);
    int status = 0;
    // Recovery may take a few attempts: up to 100, with 50 ms before each, so about 5 s of waiting
    // plus the requests themselves. The server is not restarted meanwhile.
    for (int i = 0; i < 100 && status != 200; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        status = client.Get(upload)->status;
    }
    EXPECT_EQ(status, 200);
    EXPECT_EQ(client.Get("/health")->status, 200);
    EXPECT_EQ(client.Get("/digvault/toplist.php?op=gettoplist")->status, 200);
    // Handle names the failed operation in the log, so this line comes from the upload refused
    // during the outage.
    EXPECT_NE(server.Errors().find(" error storage failed on updateplayer: "), std::string::npos) << server.Errors();
}

}  // namespace
}  // namespace toplist::test
