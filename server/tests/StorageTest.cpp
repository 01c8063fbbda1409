/*
 * Checks what the storage engines promise: forgetting old players, keeping concurrent and
 * acknowledged changes, taking over lists of an earlier layout, reporting failures and sharing
 * rate limits. The StorageTest cases run on both engines through the common interface. The suites
 * after them build their stores by hand, because they reopen a file, write the earlier layout
 * themselves or take Redis away in the middle. Visit times are passed in as numbers, so months go
 * by without waiting.
 */
#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <thread>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include "PlayerForgetter.h"
#include "RedisClusterProcesses.h"
#include "ServerFixture.h"
#include "ToplistBinary.h"

namespace toplist::test {
namespace {

// Times are counted in microseconds: 86400 seconds times 1000000 is 86400000000, more than 32 bits
// hold, hence the LL.
constexpr std::int64_t kDay = 86400LL * 1000000;

// Sorted, so that a comparison tells who is in the list whatever the ranking.
std::vector<std::string> Names(const std::vector<ListedPlayer>& players) {
    std::vector<std::string> names;
    for (const auto& player : players) names.push_back(player.name);
    std::sort(names.begin(), names.end());
    return names;
}

class StorageTest : public ::testing::TestWithParam<Engine> {
protected:
    TempFolder folder;
    std::unique_ptr<RedisProcess> redis;
    std::unique_ptr<ToplistStore> store;

    void SetUp() override {
        if (GetParam() == Engine::Redis && !RedisProcess::Available())
            GTEST_SKIP() << "redis-server is not installed: scripts/install-deps installs it";
        store = OpenEngine(GetParam(), folder, redis);
    }

    // The name serves as device id too. Both calls carry the same time, so the visit falls on
    // `day` whichever of them is looked at; ChangeName is needed because an update alone leaves
    // the default name.
    void Seen(const std::string& name, std::int64_t day) {
        store->ChangeName(name, name, day * kDay);
        store->UpdatePlayer(name, 10, "de", day * kDay);
    }
};

TEST_P(StorageTest, PlayersNotSeenSinceTheCutAreForgottenInBatches) {
    for (const auto& [name, day] :
         std::vector<std::pair<std::string, int>>{{"ann", 1}, {"bob", 2}, {"cy", 3}, {"dee", 4}, {"eve", 10}})
        Seen(name, day);
    // A rename alone counts as a visit.
    store->ChangeName("ann", "ann", 9 * kDay);
    // The cut is day 5. Ann moved from day 1 to day 9 by her rename, so bob, cy and dee are due.
    // With at most two to a batch the calls forget 2, then 1, then 0, and the list shrinks from
    // five to three to two.
    EXPECT_EQ(store->Forget(5 * kDay, 11 * kDay, 2), 2);
    EXPECT_EQ(store->TopList(10).size(), 3u);
    EXPECT_EQ(store->Forget(5 * kDay, 11 * kDay, 2), 1);
    EXPECT_EQ(store->Forget(5 * kDay, 11 * kDay, 2), 0);
    EXPECT_EQ(Names(store->TopList(10)), (std::vector<std::string>{"ann", "eve"}));
    // Forgotten players come back as new ones.
    store->UpdatePlayer("bob", 3, "fr", 12 * kDay);
    const auto players = store->TopList(10);
    ASSERT_EQ(players.size(), 3u);
    // Bob's 3 is below the 10 of the others, so he comes last. The default name shows that his old
    // one was really dropped and not just hidden.
    EXPECT_EQ(players[2].name, ToplistStore::kDefaultName);
    EXPECT_EQ(players[2].money, 3);
}

TEST_P(StorageTest, TheForgetterGoesOnBatchAfterBatchUntilNoneIsLeft) {
    // Two full batches and 50 more, so that a single RunOnce has to go on into a third, partly
    // filled batch.
    for (int i = 0; i < PlayerForgetter::kBatch * 2 + 50; ++i)
        store->UpdatePlayer("old" + std::to_string(i), i, "de", kDay + i);
    Seen("new", 40);
    PlayerForgetter forgetter(*store, std::chrono::days(30));
    // Thirty days before day 41 is day 11: the players of day 1 go, the one of day 40 stays.
    EXPECT_GE(forgetter.RunOnce(41 * kDay), PlayerForgetter::kBatch * 2 + 50);
    EXPECT_EQ(Names(store->TopList(1000)), (std::vector<std::string>{"new"}));
}

TEST_P(StorageTest, ManyWritersAtOnceAreAllKept) {
    constexpr int kWriters = 16;
    constexpr int kEach = 40;
    std::vector<std::thread> writers;
    for (int w = 0; w < kWriters; ++w)
        writers.emplace_back([&, w] {
            // No two threads share a device or an amount: w * 40 + i runs from 0 to 639 without a
            // repeat. A lost write therefore shows in the count of 640, and the two ends of the
            // ranking are known.
            for (int i = 0; i < kEach; ++i) store->UpdatePlayer(fmt::format("w{}-{}", w, i), w * kEach + i, "de", i);
        });
    for (auto& writer : writers) writer.join();
    // Asks for ten more than were written, so that surplus entries would show up as well.
    const auto players = store->TopList(kWriters * kEach + 10);
    ASSERT_EQ(players.size(), static_cast<size_t>(kWriters * kEach));
    EXPECT_EQ(players.front().money, kWriters * kEach - 1);
    EXPECT_EQ(players.back().money, 0);
}

// EngineName puts the engine into the test's name. Where redis-server is missing, the Redis half
// is skipped in SetUp.
INSTANTIATE_TEST_SUITE_P(BothEngines, StorageTest, ::testing::Values(Engine::Sqlite, Engine::Redis), EngineName);

TEST(SqliteStoreTest, AcknowledgedChangesAreInTheFileOnceItIsReopened) {
    TempFolder folder;
    const std::string file = (folder.path / "toplist.db").string();
    {
        // The inner scope closes this store before the file is opened again, so what is read below
        // has come from the file and not from the memory of the first store.
        SqliteToplistStore store(file);
        for (int i = 0; i < 50; ++i) store.UpdatePlayer("p" + std::to_string(i), i, "de", i);
        // p49 has the highest amount, 49, so its new name must head the list after reopening.
        store.ChangeName("p49", "Last", 60);
    }
    SqliteToplistStore store(file);
    const auto players = store.TopList(100);
    ASSERT_EQ(players.size(), 50u);
    EXPECT_EQ(players.front().name, "Last");
}

// Lists saved before last visits were kept: those players count as seen at the first pass.
TEST(StorageKeptFromBeforeTest, SqlitePlayersWithoutAVisitCountAsSeenAtTheFirstPass) {
    TempFolder folder;
    const std::string file = (folder.path / "toplist.db").string();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    // Built with plain SQLite, since the store itself would create its present layout. This table
    // has no column for last visits.
    ASSERT_EQ(sqlite3_exec(db,
                           "CREATE TABLE players (device TEXT PRIMARY KEY, name TEXT NOT NULL DEFAULT 'Player',"
                           " country TEXT NOT NULL DEFAULT 'zz', money REAL NOT NULL DEFAULT 0,"
                           " updated INTEGER NOT NULL);"
                           "INSERT INTO players VALUES ('a', 'Ann', 'de', 5, 1), ('b', 'Bob', 'fr', 7, 2);",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    SqliteToplistStore store(file);
    EXPECT_EQ(Names(store.TopList(10)), (std::vector<std::string>{"Ann", "Bob"}));
    // Bob gets a visit on day 50, Ann has none. The pass of day 60 cuts at day 30 and counts Ann
    // as seen on day 60. On day 85 the cut is day 55, so Bob goes and Ann stays; on day 91 it is
    // day 61, and Ann goes too.
    store.UpdatePlayer("b", 8, "fr", 50 * kDay);
    PlayerForgetter forgetter(store, std::chrono::days(30));
    forgetter.RunOnce(60 * kDay);
    EXPECT_EQ(Names(store.TopList(10)), (std::vector<std::string>{"Ann", "Bob"}));
    forgetter.RunOnce(85 * kDay);
    EXPECT_EQ(Names(store.TopList(10)), (std::vector<std::string>{"Ann"}));
    forgetter.RunOnce(91 * kDay);
    EXPECT_TRUE(store.TopList(10).empty());
}

TEST(StorageKeptFromBeforeTest, RedisPlayersWithoutAVisitCountAsSeenAtTheFirstPass) {
    if (!RedisProcess::Available()) GTEST_SKIP() << "redis-server is not installed: scripts/install-deps installs it";
    RedisProcess redis;
    // The layout written before visits were kept: the ranking and the players' hashes.
    for (int i = 0; i < 700; ++i) {
        const std::string device = "d" + std::to_string(i);
        // The ranking's member is 16 hex digits of the inverted number followed by the device: for
        // i = 5 that is fifteen f's, an a and then "d5". The hash repeats the same digits under
        // "at", so the two must be built alike.
        RedisClusterProcesses::Ask(redis.Port(), {"ZADD", "{digvault}:toplist", std::to_string(i),
                                                  fmt::format("{:016x}", ~static_cast<std::uint64_t>(i)) + device});
        RedisClusterProcesses::Ask(redis.Port(),
                                   {"HSET", "{digvault}:player:" + device, "name", device, "country", "de", "money",
                                    std::to_string(i), "at", fmt::format("{:016x}", ~static_cast<std::uint64_t>(i))});
    }
    RedisToplistStore store(RedisAddress::Parse(redis.Url()), "");
    // d5 alone has a visit, on day 50, and the top amount. The pass of day 85 cuts at day 55 and
    // takes just this one, leaving 699 players with 699 as the highest amount. The others count as
    // seen on day 60 and go on day 91.
    store.UpdatePlayer("d5", 5000, "de", 50 * kDay);
    PlayerForgetter forgetter(store, std::chrono::days(30));
    forgetter.RunOnce(60 * kDay);
    EXPECT_EQ(store.TopList(1000).size(), 700u);
    forgetter.RunOnce(85 * kDay);
    const auto left = store.TopList(1000);
    ASSERT_EQ(left.size(), 699u);
    EXPECT_EQ(left.front().money, 699);
    forgetter.RunOnce(91 * kDay);
    EXPECT_TRUE(store.TopList(1000).empty());
}

TEST(StorageFailureTest, SaysWhichRedisFailedAndWhyButNeverThePassword) {
    if (!RedisProcess::Available()) GTEST_SKIP() << "redis-server is not installed: scripts/install-deps installs it";
    auto redis = std::make_unique<RedisProcess>();
    const std::string where = "127.0.0.1:" + std::to_string(redis->Port());
    try {
        RedisToplistStore refused(RedisAddress::Parse(redis->Url()), "hunter2-secret");
        ADD_FAILURE() << "a wrong password was taken";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find(where), std::string::npos) << e.what();
        // Looks for a part of the password, so that a shortened copy in the message would be
        // noticed too.
        EXPECT_EQ(std::string(e.what()).find("hunter2"), std::string::npos) << e.what();
    }
    // Connected while Redis still runs, so that the failure below comes from the update and not
    // from opening the store.
    RedisToplistStore store(RedisAddress::Parse(redis->Url()), "");
    redis.reset();
    try {
        store.UpdatePlayer("a", 1, "de", 1);
        ADD_FAILURE() << "an update without Redis succeeded";
    } catch (const StoreUnavailable& e) {
        EXPECT_NE(std::string(e.what()).find(where), std::string::npos) << e.what();
    }
}

// Two servers on one Redis count each device's changes together.
TEST(SharedLimitsTest, TwoServersOnOneRedisEnforceOneDeviceLimit) {
    if (!RedisProcess::Available()) GTEST_SKIP() << "redis-server is not installed: scripts/install-deps installs it";
    TempFolder folder;
    RedisProcess redis;
    std::vector<std::unique_ptr<ToplistBinary>> servers;
    for (int i = 0; i < 2; ++i) {
        servers.push_back(std::make_unique<ToplistBinary>(
            folder.path, std::vector<std::string>{"--plain-http", "--redis", redis.Url(), "--device-rate", "30"}));
        ASSERT_FALSE(servers.back()->BaseUrl().empty());
    }
    int accepted = 0;
    int refused = 0;
    for (int i = 0; i < 50; ++i) {
        // The requests alternate, 25 to each server. If each server counted for itself, none would
        // reach 30 and nothing would be refused; refusals prove a common count.
        httplib::Client client("127.0.0.1", servers[i % 2]->Port());
        auto result = client.Get("/digvault/toplist.php?op=updateplayer&android=shared&newmoney=" + std::to_string(i));
        ASSERT_TRUE(result);
        accepted += result->status == 200;
        refused += result->status == 429;
    }
    // The bucket refills half a change a second, so a slow run may earn one more.
    EXPECT_GE(accepted, 30);
    EXPECT_LE(accepted, 31);
    // Rules out other answers: a 503, say, would be missing from the sum.
    EXPECT_EQ(accepted + refused, 50);
    httplib::Client other("127.0.0.1", servers[1]->Port());
    // Another device still gets through on the same server, so the refusals hang on the device and
    // not on the address all these requests share.
    EXPECT_EQ(other.Get("/digvault/toplist.php?op=updateplayer&android=another&newmoney=1")->status, 200);
}

}  // namespace
}  // namespace toplist::test
