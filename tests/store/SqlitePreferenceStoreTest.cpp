/*
 * Exercises the SQLite save through real files in a temporary folder: a store is opened, written
 * and destroyed, and a later store on the same location shows what reached the disk. The inner
 * braces matter, because a store keeps its save to itself until its destructor runs, and the next
 * open would otherwise be refused. Some tests add rows through raw SQLite, to get contents the
 * setters are not used for; others hold the save or kill its writer to check locking and
 * durability.
 */
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <functional>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "platform/SqlitePreferenceStore.h"
#include "store/SaveFiles.h"
#include "store/TempDir.h"

namespace dv {
namespace {

namespace fs = std::filesystem;
using Outcome = SaveOpenReport::Outcome;

// Floats are compared by their bytes, because == takes -0.0f and 0.0f as equal and a lost sign
// would go unnoticed. The index check comes first, so std::get<float>(b) cannot throw for a value
// of another kind.
bool SameBits(const PrefValue& a, const PrefValue& b) {
    if (a.index() != b.index()) return false;
    if (auto* fa = std::get_if<float>(&a))
        return std::memcmp(fa, &std::get<float>(b), sizeof(float)) ==
               0;  // NOLINT(bugprone-suspicious-memory-comparison)
    return a == b;
}

class SqliteStoreTest : public ::testing::Test {
protected:
    // Must stay declared before location, whose initialiser reads dir.path: members are
    // initialised in the order they are declared.
    test::TempDir dir;
    SaveLocation location{dir.path / "data"};
    // A save held by another is found out at the first wait; waiting longer proves nothing more.
    const SqliteStoreOptions shortWait{std::chrono::milliseconds(50)};
};

TEST_F(SqliteStoreTest, EveryKindReadsBackAfterReopening) {
    // The values sit at the edges of each kind. 1e-45f rounds to the smallest float above zero, so
    // a pass through text with too few digits would lose it. The length 3 keeps "a\0b" whole,
    // where the plain constructor would stop after the a.
    const std::vector<PrefEntry> entries = {
        {"int zero", 0},
        {"int min", INT_MIN},
        {"int max", INT_MAX},
        {"float tenth", 0.1f},
        {"float negative zero", -0.0f},
        {"float tiny", 1e-45f},
        {"float max", 3.4028235e38f},
        {"string empty", std::string()},
        {"string unicode", std::string("Привет, 世界 ✓")},
        {"string with nul", std::string("a\0b", 3)},
        {"string long", std::string(100000, 'x')},
    };
    {
        SqlitePreferenceStore store{location};
        EXPECT_EQ(store.OpenReport().outcome, Outcome::Created);
        for (const auto& [key, value] : entries) store.Set(key, value);
    }
    SqlitePreferenceStore store{location};
    EXPECT_EQ(store.OpenReport().outcome, Outcome::Opened);
    EXPECT_TRUE(store.OpenReport().message.empty());
    for (const auto& [key, value] : entries) {
        auto read = store.Get(key);
        ASSERT_TRUE(read.has_value()) << key;
        EXPECT_TRUE(SameBits(*read, value)) << key;
    }
    // The loop above looks only for the keys it knows; the count also shows that no further rows
    // are listed.
    EXPECT_EQ(store.All().size(), entries.size());
    EXPECT_TRUE(fs::exists(location.DataDir() / "save.db"));
}

TEST_F(SqliteStoreTest, OverwritesDeletesAndReplacementsAreKept) {
    {
        SqlitePreferenceStore store{location};
        store.SetInt("money", 5);
        store.SetString("money", "12.5");  // a key may change its kind
        store.SetInt("gone", 1);
        store.Delete("gone");
        store.Delete("never there");
    }
    {
        SqlitePreferenceStore store{location};
        EXPECT_EQ(store.GetString("money", ""), "12.5");
        // The key now holds a string, so asking for an int gives the fallback; "12.5" is not
        // converted to 12.
        EXPECT_EQ(store.GetInt("money", -1), -1);
        EXPECT_FALSE(store.Has("gone"));
        // Replacing drops "money" as well. Of the two entries for "b" the later one wins, so 3 is
        // kept, and All() lists "a" first although "b" was given first.
        store.ReplaceAll({{"b", 2}, {"a", std::string("one")}, {"b", 3}});
    }
    SqlitePreferenceStore store{location};
    std::vector<PrefEntry> expected = {{"a", std::string("one")}, {"b", 3}};
    EXPECT_EQ(store.All(), expected);
}

TEST_F(SqliteStoreTest, NonFiniteFloatsAreRefusedAndTheOldValueStays) {
    SqlitePreferenceStore store{location};
    store.SetFloat("sound", 0.5f);
    // The refusal is silent: an exception here would fail the test. The store keeps the 0.5 it
    // already had.
    store.SetFloat("sound", NAN);
    store.SetFloat("sound", INFINITY);
    EXPECT_EQ(store.GetFloat("sound", 0), 0.5f);
}

TEST_F(SqliteStoreTest, ARowWhoseValueDoesNotMatchItsKindReadsAsAbsent) {
    {
        SqlitePreferenceStore store{location};
        store.SetInt("good", 4);
    }
    // Each row names a kind its value cannot be read as. 4294967296 is 2^32, which would become 0
    // if it were cut to 32 bits, and 1e300 is a valid double but too large for a float. The first
    // store is closed by now, so this connection can write.
    test::Exec(location.SaveFile(),
               "INSERT INTO prefs VALUES ('int as text', 'int', 'abc'), ('int as real', 'int', 1.5), "
               "('int too big', 'int', 4294967296), ('float as text', 'float', 'x'), "
               "('float as blob', 'float', x'00'), ('float overflowing', 'float', 1e300), "
               "('string as int', 'string', 5), ('string as blob', 'string', x'41')");
    SqlitePreferenceStore store{location};
    std::vector<PrefEntry> expected = {{"good", 4}};
    EXPECT_EQ(store.All(), expected);
    EXPECT_EQ(store.GetInt("int as text", 9), 9);
    EXPECT_EQ(store.GetFloat("float overflowing", 0.25f), 0.25f);
}

TEST_F(SqliteStoreTest, FlushAndCheckpointPutEveryCommitIntoTheSaveFileItself) {
    // Pointers to members let one body test both calls. The money is 78 for the flush and 79 for
    // the checkpoint, so a second call that moved nothing would leave 78 in the copy and fail.
    const std::pair<const char*, void (PreferenceStore::*)()> ways[] = {{"flush", &PreferenceStore::Flush},
                                                                        {"checkpoint", &PreferenceStore::Checkpoint}};
    SqlitePreferenceStore store{location};
    int money = 77;
    for (const auto& [name, moveLog] : ways) {
        SCOPED_TRACE(name);
        store.SetInt("money", ++money);
        (store.*moveLog)();
        // Without the write-ahead log only what the checkpoint wrote is there.
        SaveLocation copy{dir.path / name};
        fs::create_directories(copy.DataDir());
        fs::copy_file(location.SaveFile(), copy.SaveFile());
        EXPECT_EQ(SqlitePreferenceStore{copy}.GetInt("money", 0), money);
    }
}

TEST_F(SqliteStoreTest, AKeyWithANulInsideStaysAKeyOfItsOwn) {
    {
        SqlitePreferenceStore store{location};
        store.SetString("money", "5");
    }
    // The SQL appends a zero byte, giving a six-byte key that starts with "money". Code that
    // treated keys as C strings would cut it there and mix up the two rows.
    test::Exec(location.SaveFile(), "INSERT INTO prefs VALUES ('money' || char(0), 'string', '99999999')");
    SqlitePreferenceStore store{location};
    EXPECT_EQ(store.GetString("money", ""), "5");
    // The length 6 takes in the zero byte; without it the string would be plain "money".
    EXPECT_EQ(store.GetString(std::string("money\0", 6), ""), "99999999");
}

TEST_F(SqliteStoreTest, EveryWriteCommittedBeforeAKillSurvivesIt) {
    int acked = test::WriteUntilKilled(location, 500);
    ASSERT_GE(acked, 500);
    SqlitePreferenceStore store{location};
    EXPECT_EQ(store.OpenReport().outcome, Outcome::Opened);
    // At least, not exactly: the kill can fall after a commit but before its acknowledgement, so
    // the save may be ahead of the count.
    EXPECT_GE(std::stoi(store.GetString("last", "0")), acked);
    for (int i = 1; i <= acked; ++i) ASSERT_EQ(store.GetInt(fmt::format("write{}", i), 0), i) << i;
}

TEST_F(SqliteStoreTest, ASecondGameCannotOpenTheSaveWhileOneHasIt) {
    // Held by pointer so that reset() can close the store in the middle of the test.
    auto first = std::make_unique<SqlitePreferenceStore>(location);
    first->SetInt("money", 1);
    try {
        SqlitePreferenceStore second{location};
        FAIL() << "a second open succeeded";
    } catch (const SaveInUseError& e) {
        EXPECT_NE(std::string(e.what()).find("in use by another running game"), std::string::npos);
    }
    // The refused open must not have disturbed the holder, which can still write; its 2 is what
    // the next open reads.
    first->SetInt("money", 2);
    first.reset();
    SqlitePreferenceStore again{location};
    EXPECT_EQ(again.GetInt("money", 0), 2);
}

// The save itself is held, not only the lock file beside it.
TEST_F(SqliteStoreTest, ASecondGameIsKeptOutEvenWithTheLockFileRemoved) {
    SqlitePreferenceStore first{location};
    first.SetInt("money", 1);
    // With the file gone a second store can make and lock a new one, so the refusal has to come
    // from the database itself.
    fs::remove(location.LockFile());
    try {
        SqlitePreferenceStore second{location, {}, shortWait};
        FAIL() << "a second open succeeded";
    } catch (const SaveInUseError& e) {
        EXPECT_NE(std::string(e.what()).find("in use by another running game"), std::string::npos) << e.what();
    }
    first.SetInt("money", 2);
    EXPECT_TRUE(fs::exists(location.SaveFile()));
    EXPECT_EQ(first.GetInt("money", 0), 2);
}

TEST_F(SqliteStoreTest, ASaveLockedByAnotherProgramIsLeftAloneNotSetAside) {
    {
        SqlitePreferenceStore store{location};
        store.SetInt("money", 3);
    }
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(location.SaveFile().c_str(), &other), SQLITE_OK);
    // In exclusive locking mode the open write transaction keeps every other connection out. The
    // inserted row is never committed, so the save's contents do not change.
    ASSERT_EQ(sqlite3_exec(other,
                           "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; "
                           "INSERT INTO prefs VALUES ('held', 'int', 1)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    // The extra parentheses keep the commas inside the braces from being read as separate macro
    // arguments.
    EXPECT_THROW((SqlitePreferenceStore{location, {}, shortWait}), SaveError);
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    // The rollback alone is not enough: in exclusive locking mode a connection keeps its lock
    // after the transaction, until it closes.
    sqlite3_close(other);
    SqlitePreferenceStore store{location};
    // Opened rather than Created, with the 3 still there, shows that the failed open did not
    // replace the save with an empty one.
    EXPECT_EQ(store.OpenReport().outcome, Outcome::Opened);
    EXPECT_EQ(store.GetInt("money", 0), 3);
}

TEST_F(SqliteStoreTest, AFolderThatCannotBeMadeIsASaveError) {
    // An ordinary file stands where the parent folder would have to be, so the data folder cannot
    // be created.
    test::WriteFile(dir.path / "file", "in the way");
    EXPECT_THROW(SqlitePreferenceStore{SaveLocation{dir.path / "file" / "data"}}, SaveError);
}

}  // namespace
}  // namespace dv
