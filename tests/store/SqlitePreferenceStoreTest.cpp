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
#include "store/TempDir.h"

namespace dv {
namespace {

namespace fs = std::filesystem;
using Outcome = SaveOpenReport::Outcome;

bool SameBits(const PrefValue& a, const PrefValue& b) {
    if (a.index() != b.index()) return false;
    if (auto* fa = std::get_if<float>(&a)) return std::memcmp(fa, &std::get<float>(b), sizeof(float)) == 0;
    return a == b;
}

void Exec(const fs::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    std::string message = error ? error : "";
    sqlite3_free(error);
    sqlite3_close(db);
    ASSERT_EQ(rc, SQLITE_OK) << message;
}

class SqliteStoreTest : public ::testing::Test {
protected:
    test::TempDir dir;
    SaveLocation location{dir.path / "data"};
};

TEST_F(SqliteStoreTest, EveryKindReadsBackAfterReopening) {
    const std::vector<PrefEntry> entries = {
        {"int zero", 0}, {"int min", INT_MIN}, {"int max", INT_MAX},
        {"float tenth", 0.1f}, {"float negative zero", -0.0f}, {"float tiny", 1e-45f},
        {"float max", 3.4028235e38f}, {"string empty", std::string()},
        {"string unicode", std::string("Привет, 世界 ✓")},
        {"string with nul", std::string("a\0b", 3)}, {"string long", std::string(100000, 'x')},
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
        EXPECT_EQ(store.GetInt("money", -1), -1);
        EXPECT_FALSE(store.Has("gone"));
        store.ReplaceAll({{"b", 2}, {"a", std::string("one")}, {"b", 3}});
    }
    SqlitePreferenceStore store{location};
    std::vector<PrefEntry> expected = {{"a", std::string("one")}, {"b", 3}};
    EXPECT_EQ(store.All(), expected);
}

TEST_F(SqliteStoreTest, NonFiniteFloatsAreRefusedAndTheOldValueStays) {
    SqlitePreferenceStore store{location};
    store.SetFloat("sound", 0.5f);
    store.SetFloat("sound", NAN);
    store.SetFloat("sound", INFINITY);
    EXPECT_EQ(store.GetFloat("sound", 0), 0.5f);
}

TEST_F(SqliteStoreTest, ARowWhoseValueDoesNotMatchItsKindReadsAsAbsent) {
    { SqlitePreferenceStore store{location}; store.SetInt("good", 4); }
    Exec(location.SaveFile(),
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

TEST_F(SqliteStoreTest, FlushPutsEveryCommitIntoTheSaveFileItself) {
    SqlitePreferenceStore store{location};
    store.SetInt("money", 77);
    store.Flush();
    // Without the write-ahead log only what the checkpoint wrote is there.
    SaveLocation copy{dir.path / "copy"};
    fs::create_directories(copy.DataDir());
    fs::copy_file(location.SaveFile(), copy.SaveFile());
    SqlitePreferenceStore copied{copy};
    EXPECT_EQ(copied.GetInt("money", 0), 77);
}

// A game in a child process writes "write1", "write2", ... and "last" until it
// is killed; returns how many writes it reported done.
int WriteUntilKilled(const SaveLocation& location, int atLeast) {
    int acks[2];
    if (pipe(acks) != 0) return 0;
    pid_t child = fork();
    if (child == 0) {
        close(acks[0]);
        try {
            SqlitePreferenceStore store{location};
            for (int i = 1;; ++i) {
                store.SetInt(fmt::format("write{}", i), i);
                store.SetString("last", std::to_string(i));
                if (write(acks[1], &i, sizeof i) != sizeof i) _exit(2);
            }
        } catch (...) {
        }
        _exit(1);
    }
    close(acks[1]);
    int acked = 0;
    while (acked < atLeast && read(acks[0], &acked, sizeof acked) == sizeof acked) {
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    for (int more; read(acks[0], &more, sizeof more) == sizeof more;) acked = more;
    close(acks[0]);
    return acked;
}

TEST_F(SqliteStoreTest, EveryWriteCommittedBeforeAKillSurvivesIt) {
    int acked = WriteUntilKilled(location, 500);
    ASSERT_GE(acked, 500);
    SqlitePreferenceStore store{location};
    EXPECT_EQ(store.OpenReport().outcome, Outcome::Opened);
    EXPECT_GE(std::stoi(store.GetString("last", "0")), acked);
    for (int i = 1; i <= acked; ++i) ASSERT_EQ(store.GetInt(fmt::format("write{}", i), 0), i) << i;
}

TEST_F(SqliteStoreTest, ASecondGameCannotOpenTheSaveWhileOneHasIt) {
    auto first = std::make_unique<SqlitePreferenceStore>(location);
    first->SetInt("money", 1);
    try {
        SqlitePreferenceStore second{location};
        FAIL() << "a second open succeeded";
    } catch (const SaveInUseError& e) {
        EXPECT_NE(std::string(e.what()).find("in use by another running game"), std::string::npos);
    }
    first->SetInt("money", 2);
    first.reset();
    SqlitePreferenceStore again{location};
    EXPECT_EQ(again.GetInt("money", 0), 2);
}

TEST_F(SqliteStoreTest, ASaveLockedByAnotherProgramIsLeftAloneNotSetAside) {
    { SqlitePreferenceStore store{location}; store.SetInt("money", 3); }
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(location.SaveFile().c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; "
                                  "INSERT INTO prefs VALUES ('held', 'int', 1)", nullptr, nullptr, nullptr),
              SQLITE_OK);
    EXPECT_THROW(SqlitePreferenceStore{location}, SaveError);
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    SqlitePreferenceStore store{location};
    EXPECT_EQ(store.OpenReport().outcome, Outcome::Opened);
    EXPECT_EQ(store.GetInt("money", 0), 3);
}

TEST_F(SqliteStoreTest, AFolderThatCannotBeMadeIsASaveError) {
    test::WriteFile(dir.path / "file", "in the way");
    EXPECT_THROW(SqlitePreferenceStore{SaveLocation{dir.path / "file" / "data"}}, SaveError);
}

// Unusable saves: each damage, with a good backup, with none and with a damaged one.
struct Damage {
    const char* name;
    std::function<void(const fs::path&)> apply;
};

const Damage kDamages[] = {
    {"garbage", [](const fs::path& f) { test::WriteFile(f, std::string(5000, '#') + " not a database"); }},
    {"truncated", [](const fs::path& f) { fs::resize_file(f, fs::file_size(f) / 3); }},
    {"wrong schema", [](const fs::path& f) {
         fs::remove(f);
         Exec(f, "CREATE TABLE prefs(key TEXT, value TEXT); INSERT INTO prefs VALUES ('money', '5')");
     }},
};

enum class Backup { Good, None, Damaged };

class UnusableSaveTest : public ::testing::TestWithParam<Damage> {};

// Two sessions, so the backup (taken at the second open) differs from the save.
void PlaySessions(const SaveLocation& location) {
    {
        SqlitePreferenceStore store{location};
        store.SetInt("coins", 7);
        // Enough pages that cutting the file loses some of them.
        for (int i = 0; i < 300; ++i) store.SetString(fmt::format("filler{}", i), std::string(200, 'f'));
    }
    SqlitePreferenceStore store{location};
    store.SetInt("coins", 99);
}

TEST_P(UnusableSaveTest, IsSetAsideUntouchedAndTheBackupOrAFreshSaveTakesItsPlace) {
    for (Backup backup : {Backup::Good, Backup::None, Backup::Damaged}) {
        SCOPED_TRACE(static_cast<int>(backup));
        test::TempDir dir;
        SaveLocation location{dir.path};
        PlaySessions(location);
        if (backup == Backup::None) fs::remove(location.BackupFile());
        if (backup == Backup::Damaged) test::WriteFile(location.BackupFile(), "broken backup");
        GetParam().apply(location.SaveFile());
        const std::string damaged = test::ReadFile(location.SaveFile());

        SqlitePreferenceStore store{location};
        const SaveOpenReport& report = store.OpenReport();
        EXPECT_EQ(test::ReadFile(report.setAsideAs), damaged);
        EXPECT_EQ(report.setAsideAs.filename().string().rfind("save.db.broken-", 0), 0u);
        EXPECT_NE(report.message.find(report.setAsideAs.filename().string()), std::string::npos);
        if (backup == Backup::Good) {
            EXPECT_EQ(report.outcome, Outcome::RestoredFromBackup);
            EXPECT_EQ(store.GetInt("coins", 0), 7);
            EXPECT_EQ(store.All().size(), 301u);
        } else {
            EXPECT_EQ(report.outcome, Outcome::StartedFresh);
            EXPECT_TRUE(store.All().empty());
        }
        store.SetInt("coins", 1);
        EXPECT_EQ(store.GetInt("coins", 0), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Damages, UnusableSaveTest, ::testing::ValuesIn(kDamages),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

TEST(MissingSave, TheLastGoodBackupComesBackWhenOneExists) {
    test::TempDir dir;
    SaveLocation location{dir.path};
    PlaySessions(location);
    fs::remove(location.SaveFile());
    {
        SqlitePreferenceStore store{location};
        EXPECT_EQ(store.OpenReport().outcome, Outcome::RestoredFromBackup);
        // The backup taken when the last game started.
        EXPECT_EQ(store.GetInt("coins", 0), 7);
    }
    fs::remove(location.SaveFile());
    fs::remove(location.BackupFile());
    SqlitePreferenceStore store{location};
    EXPECT_EQ(store.OpenReport().outcome, Outcome::Created);
    EXPECT_TRUE(store.All().empty());
}

TEST(UnusableSave, ItsLogIsNotReplayedIntoTheRestoredBackup) {
    test::TempDir dir;
    SaveLocation location{dir.path};
    PlaySessions(location);
    ASSERT_GE(WriteUntilKilled(location, 20), 20);
    ASSERT_TRUE(fs::exists(location.SaveFile().string() + "-wal"));
    test::WriteFile(location.SaveFile(), "garbage");
    {
        SqlitePreferenceStore store{location};
        EXPECT_EQ(store.OpenReport().outcome, Outcome::RestoredFromBackup);
        EXPECT_TRUE(fs::exists(store.OpenReport().setAsideAs.string() + "-wal"));
    }
    SqlitePreferenceStore store{location};
    EXPECT_EQ(store.OpenReport().outcome, Outcome::Opened);
    // The backup the killed game took when it started, without what it wrote later.
    EXPECT_EQ(store.GetInt("coins", 0), 99);
    EXPECT_FALSE(store.Has("write1"));
    EXPECT_EQ(store.All().size(), 301u);
}

}  // namespace
}  // namespace dv
