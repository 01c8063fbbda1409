/*
 * Checks that a transaction takes effect as a whole or not at all, through exceptions, nesting and
 * a killed process. The typed tests run once for the memory store and once for the SQLite store;
 * StoreUnderTest hides the difference by giving both an Open and a Reopen. The tests after them
 * cover what only one store has: counted flushes in memory, and a child process killed in the
 * middle of a transaction on disk.
 */
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <memory>
#include <stdexcept>

#include <gtest/gtest.h>

#include "platform/MemoryPreferenceStore.h"
#include "platform/SqlitePreferenceStore.h"
#include "store/TempDir.h"

namespace dv {
namespace {

// The same rules hold over the file and over the test store in memory.
template <typename Store>
struct StoreUnderTest;

// Nothing here outlives the object, so Reopen hands back the same store and the checks after it
// simply look at it again.
template <>
struct StoreUnderTest<MemoryPreferenceStore> {
    MemoryPreferenceStore store;
    PreferenceStore& Open() { return store; }
    PreferenceStore& Reopen() { return store; }
};

template <>
struct StoreUnderTest<SqlitePreferenceStore> {
    test::TempDir dir;
    std::unique_ptr<SqlitePreferenceStore> store;
    // The new store is built before the assignment drops the old one, so calling this with a store
    // still open would run into its own lock.
    PreferenceStore& Open() { return *(store = std::make_unique<SqlitePreferenceStore>(SaveLocation{dir.path})); }
    // What a later game finds on disk.
    PreferenceStore& Reopen() {
        // Closes the save first, so that Open can take it. References from an earlier Open or
        // Reopen are dead from here on.
        store.reset();
        return Open();
    }
};

template <typename Store>
class TransactionTest : public ::testing::Test {
protected:
    StoreUnderTest<Store> subject;
};

using Stores = ::testing::Types<MemoryPreferenceStore, SqlitePreferenceStore>;
// Runs each TYPED_TEST below once per store in the list.
TYPED_TEST_SUITE(TransactionTest, Stores);

// A type of its own, so that EXPECT_THROW cannot mistake an error from the store for the planned
// one.
struct Thrown : std::runtime_error {
    Thrown() : std::runtime_error("the action failed half way") {}
};

TYPED_TEST(TransactionTest, AllOfItLandsTogetherAndReadsInsideSeeIt) {
    PreferenceStore& store = this->subject.Open();
    store.SetString("money", "10");
    store.SetInt("gone", 1);
    store.Transaction([&] {
        store.SetString("money", "25");
        store.Delete("gone");
        store.SetString("passivecrystals", "3");
        // Reads inside the transaction see its own writes before anything is committed.
        EXPECT_EQ(store.GetString("money", ""), "25");
        EXPECT_FALSE(store.Has("gone"));
    });
    PreferenceStore& reopened = this->subject.Reopen();
    std::vector<PrefEntry> expected = {{"money", std::string("25")}, {"passivecrystals", std::string("3")}};
    EXPECT_EQ(reopened.All(), expected);
}

TYPED_TEST(TransactionTest, AnExceptionLeavesNothingOfItInMemoryOrOnDisk) {
    PreferenceStore& store = this->subject.Open();
    store.SetString("money", "10");
    store.SetInt("gone", 1);
    const std::vector<PrefEntry> before = store.All();
    EXPECT_THROW(store.Transaction([&] {
        store.SetString("money", "25");
        store.SetString("money", "30");
        store.Delete("gone");
        store.SetInt("added", 2);
        // Even replacing the whole content has to be undone by the rollback.
        store.ReplaceAll({{"only", 1}});
        throw Thrown();
    }),
                 Thrown);
    // Checked twice: first the open store, whose view must be rolled back, then the reopened one,
    // which shows what reached the disk.
    EXPECT_EQ(store.All(), before);
    EXPECT_EQ(this->subject.Reopen().All(), before);
}

TYPED_TEST(TransactionTest, ANestedTransactionJoinsTheOuterOne) {
    PreferenceStore& store = this->subject.Open();
    store.Transaction([&] {
        store.SetInt("outer", 1);
        store.Transaction([&] { store.SetInt("inner", 2); });
    });
    EXPECT_EQ(store.GetInt("inner", 0), 2);
    // The inner transaction ends normally here, but its write of 20 still belongs to the outer one
    // and goes when that throws. Both keys keep the values 1 and 2 from the first round.
    EXPECT_THROW(store.Transaction([&] {
        store.SetInt("outer", 10);
        store.Transaction([&] { store.SetInt("inner", 20); });
        throw Thrown();
    }),
                 Thrown);
    PreferenceStore& reopened = this->subject.Reopen();
    EXPECT_EQ(reopened.GetInt("outer", 0), 1);
    EXPECT_EQ(reopened.GetInt("inner", 0), 2);
    // The store is usable again, outside a transaction and in a new one.
    reopened.SetInt("after", 3);
    // A rollback that left the store believing it was still in a transaction would lose this write
    // on the reopen below.
    reopened.Transaction([&] { reopened.SetInt("again", 4); });
    EXPECT_EQ(this->subject.Reopen().GetInt("again", 0), 4);
}

TEST(MemoryTransaction, AFlushInsideWaitsForTheCommitAndARollbackDropsIt) {
    MemoryPreferenceStore store;
    store.Transaction([&] {
        store.Flush();
        store.Transaction([&] { store.Flush(); });
        EXPECT_EQ(store.FlushCount(), 0);
    });
    // The two requests made inside, one of them nested, become a single flush at the outer commit.
    EXPECT_EQ(store.FlushCount(), 1);
    EXPECT_THROW(store.Transaction([&] {
        store.Flush();
        throw Thrown();
    }),
                 Thrown);
    // Still 1, because the flush asked for in the failed transaction went with it.
    EXPECT_EQ(store.FlushCount(), 1);
}

// The child commits "before", then begins a transaction, writes into it, tells the
// parent and waits to be killed in the middle of it.
void KillInsideATransaction(const SaveLocation& location) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(ready[0]);
        SqlitePreferenceStore store{location};
        store.SetString("money", "10");
        store.Transaction([&] {
            store.SetString("money", "99999");
            // About 60 KB of further changes, so that the kill hits a transaction of some size.
            for (int i = 0; i < 200; ++i) store.SetString("filler" + std::to_string(i), std::string(300, 'x'));
            store.Delete("money");
            store.SetString("money", "55555");
            char done = 1;
            if (write(ready[1], &done, 1) != 1) _exit(2);
            // Keeps the transaction open until the signal arrives; returning from the lambda would
            // commit it.
            pause();
        });
        // _exit ends the child at once, so it never goes on to run the parent's remaining tests.
        _exit(1);
    }
    // With this end closed, a child that dies early makes the read below return 0 instead of
    // waiting forever.
    close(ready[1]);
    char done = 0;
    ASSERT_EQ(read(ready[0], &done, 1), 1);
    close(ready[0]);
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Shows that the child died from the signal and did not leave through one of its _exit calls.
    ASSERT_TRUE(WIFSIGNALED(status));
}

TEST(SqliteTransaction, AGameKilledInTheMiddleOfOneLeavesNothingOfIt) {
    test::TempDir dir;
    const SaveLocation location{dir.path};
    KillInsideATransaction(location);
    SqlitePreferenceStore store{location};
    // Only the value committed before the transaction is left: neither 99999 nor 55555, and no
    // filler keys.
    std::vector<PrefEntry> expected = {{"money", std::string("10")}};
    EXPECT_EQ(store.All(), expected);
}

}  // namespace
}  // namespace dv
