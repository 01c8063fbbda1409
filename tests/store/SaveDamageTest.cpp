/*
 * Damages a save database, its log or its backups on disk, or fills the disk, then opens the store
 * again and checks both its report and the values it holds. The shared setup leaves money "5" and
 * coins 7 in the backup but 99 for both in the save, so a value read later tells which file it
 * came from. Stores sit in inner blocks because each must be closed before the next one opens the
 * same place. The DamageWhilePlaying tests are the exception: they spoil the file under an open
 * store and let a write run into it.
 */
#include <functional>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "core/SavedKeys.h"
#include "platform/SqlitePreferenceStore.h"
#include "store/SaveFiles.h"
#include "store/TempDir.h"

namespace dv {
namespace {

namespace fs = std::filesystem;
using Outcome = SaveOpenReport::Outcome;

// The store as the game opens it, with the game's check of its values.
struct GameSave : SqlitePreferenceStore {
    // The check handed to the base is what makes text such as "9x9" under money count as damage.
    // Tests that open a plain SqlitePreferenceStore leave this check out.
    explicit GameSave(const SaveLocation& location) : SqlitePreferenceStore(location, FindUnreadableSavedValue) {}
};

// A run that ended cleanly (so its save is the backup), then one that went further
// and did not: the save and its backup differ.
void PlayACleanRunThenAnotherOne(const SaveLocation& location, int fillers = 0) {
    {
        GameSave store{location};
        store.SetString("money", "5");
        store.SetString("minedcryptaamountlist", R"({"Items":[0,1.5,2]})");
        store.SetInt("coins", 7);
        // Fillers only add bulk: 300 of them hold 60,000 bytes of values, over 14 pages of 4096
        // bytes, and bring the save to 303 entries with the three keys above.
        for (int i = 0; i < fillers; ++i) store.SetString(fmt::format("filler{}", i), std::string(200, 'f'));
        // Copies the state as it is now, so the values must be set before this call.
        store.BackUpAfterCleanRun();
    }
    GameSave store{location};
    // This run ends without a backup call, so the backup keeps "5" and 7 while the save moves on
    // to 99.
    store.SetString("money", "99");
    store.SetInt("coins", 99);
}

// Checks the report alone; callers compare the values themselves. The player is to be told once,
// and the message has to name the backup by its file name.
void ExpectRestoredFrom(const SqlitePreferenceStore& store, const fs::path& backup) {
    const SaveOpenReport& report = store.OpenReport();
    EXPECT_EQ(report.outcome, Outcome::RestoredFromBackup);
    EXPECT_EQ(report.restoredFrom, backup);
    EXPECT_TRUE(report.backupTime.has_value());
    EXPECT_EQ(report.notices, 1);
    EXPECT_NE(report.message.find(backup.filename().string()), std::string::npos) << report.message;
}

// Unusable saves: each damage, with a good backup, with none and with damaged ones.
struct Damage {
    const char* name;
    // Gets the path of the save file and runs while no store has it open.
    std::function<void(const fs::path&)> apply;
};

// Garbage loses the database header, truncation keeps the first third and so the header but not
// the later pages, and the wrong schema is a sound database that still must not pass for a save.
const Damage kDamages[] = {
    {"garbage", [](const fs::path& f) { test::WriteFile(f, std::string(5000, '#') + " not a database"); }},
    {"truncated", [](const fs::path& f) { fs::resize_file(f, fs::file_size(f) / 3); }},
    {"wrong schema",
     [](const fs::path& f) {
         // The old file has to go first, since creating a table named prefs fails where one
         // already exists.
         fs::remove(f);
         test::Exec(f, "CREATE TABLE prefs(key TEXT, value TEXT); INSERT INTO prefs VALUES ('money', '5')");
     }},
};

enum class Backup { Good, None, Damaged };

// The parameter is the damage; the state of the backups is looped over inside the test, so three
// damages make nine cases.
class UnusableSaveTest : public ::testing::TestWithParam<Damage> {};

TEST_P(UnusableSaveTest, IsSetAsideUntouchedAndTheBackupOrAFreshSaveTakesItsPlace) {
    for (Backup backup : {Backup::Good, Backup::None, Backup::Damaged}) {
        // The trace shows the state as a number: 0 for Good, 1 for None, 2 for Damaged.
        SCOPED_TRACE(static_cast<int>(backup));
        test::TempDir dir;
        SaveLocation location{dir.path};
        // Enough pages that cutting the file loses some of them.
        PlayACleanRunThenAnotherOne(location, 300);
        // Every backup is treated, the daily one too. With only the newest spoiled, the store
        // would restore the daily copy and never reach the fresh start.
        for (const fs::path& file : location.BackupsNewestFirst()) {
            if (backup == Backup::None) fs::remove(file);
            if (backup == Backup::Damaged) test::WriteFile(file, "broken backup");
        }
        GetParam().apply(location.SaveFile());
        // Read after the damage and before the open, so that the file set aside can be compared
        // with it byte for byte.
        const std::string damaged = test::ReadFile(location.SaveFile());

        GameSave store{location};
        const SaveOpenReport& report = store.OpenReport();
        EXPECT_EQ(test::ReadFile(report.setAsideAs), damaged);
        // Searching backwards from position 0 can match only at the very start, so this tests for
        // a prefix.
        EXPECT_EQ(report.setAsideAs.filename().string().rfind("save.db.broken-", 0), 0u);
        EXPECT_NE(report.message.find(report.setAsideAs.filename().string()), std::string::npos);
        if (backup == Backup::Good) {
            ExpectRestoredFrom(store, location.BackupFile());
            EXPECT_EQ(store.GetInt("coins", 0), 7);
            // 300 fillers plus money, the list and coins.
            EXPECT_EQ(store.All().size(), 303u);
        } else {
            EXPECT_EQ(report.outcome, Outcome::StartedFresh);
            EXPECT_TRUE(report.restoredFrom.empty());
            EXPECT_TRUE(store.All().empty());
        }
        // Whichever way the store recovered, it must still take writes.
        store.SetInt("coins", 1);
        EXPECT_EQ(store.GetInt("coins", 0), 1);
    }
}

// Test names may not contain blanks, so "wrong schema" becomes "wrong_schema".
INSTANTIATE_TEST_SUITE_P(Damages, UnusableSaveTest, ::testing::ValuesIn(kDamages), [](const auto& test) {
    std::string name = test.param.name;
    std::replace(name.begin(), name.end(), ' ', '_');
    return name;
});

// Damage that SQLite's quick check does not see: a page written over by another, a key
// renamed by one byte, values that are sound to SQLite but do not read for the game.
// A small save keeps the table on page 2 and its key index on page 3.
const Damage kQuietDamages[] = {
    {"the key index overwritten by the table", [](const fs::path& f) { test::WritePage(f, 3, test::ReadPage(f, 2)); }},
    {"a key renamed by one byte",
     [](const fs::path& f) {
         std::string table = test::ReadPage(f, 2);
         // SQLite stores the columns of a row back to back, so the key money is followed directly
         // by its kind, string. Offset 4 is the y: the row now says monez while the index still
         // says money, and each page is well formed by itself.
         const auto at = table.find("moneystring");
         ASSERT_NE(at, std::string::npos);
         table[at + 4] = 'z';
         test::WritePage(f, 2, table);
     }},
    {"money that does not read",
     [](const fs::path& f) { test::Exec(f, "UPDATE prefs SET value = '9x9' WHERE key = 'money'"); }},
    {"a list cut short",
     [](const fs::path& f) {
         // The text stops after 1.5, without its closing brackets, so it is a fine string to
         // SQLite but no longer a readable list.
         test::Exec(f, R"(UPDATE prefs SET value = '{"Items":[0,1.5' WHERE key = 'minedcryptaamountlist')");
     }},
};

TEST(QuietDamage, IsFoundAtTheOpenAndTheBackupComesBackUnchanged) {
    for (const Damage& damage : kQuietDamages) {
        SCOPED_TRACE(damage.name);
        test::TempDir dir;
        SaveLocation location{dir.path};
        PlayACleanRunThenAnotherOne(location);
        const std::string backup = test::ReadFile(location.BackupFile());
        damage.apply(location.SaveFile());
        // Without this the test could pass for the wrong reason: the open has to find the damage
        // by more than the quick check.
        ASSERT_EQ(test::QuickCheck(location.SaveFile()), "ok");
        {
            GameSave store{location};
            ExpectRestoredFrom(store, location.BackupFile());
            EXPECT_EQ(store.GetString("money", ""), "5");
            EXPECT_EQ(store.GetInt("coins", 0), 7);
            // Never backed up: the damaged save did not pass.
            EXPECT_EQ(test::ReadFile(location.BackupFile()), backup);
        }
        // A second open must find nothing to repair, which shows that the restored copy was really
        // written to the place of the save.
        GameSave again{location};
        EXPECT_EQ(again.OpenReport().outcome, Outcome::Opened);
    }
}

TEST(Backups, AreTakenOnlyAtTheCleanEndOfARunWhoseSavePassesTheFullCheck) {
    test::TempDir dir;
    SaveLocation location{dir.path};
    {
        // Closing the store is not enough to make a backup; only the explicit call below does
        // that.
        GameSave store{location};
        store.SetString("money", "5");
    }
    EXPECT_TRUE(location.BackupsNewestFirst().empty()) << "a run that did not end cleanly";
    {
        GameSave store{location};
        // This run writes nothing itself, yet its one call yields both the plain backup and the
        // one for the day.
        store.BackUpAfterCleanRun();
    }
    EXPECT_EQ(location.BackupsNewestFirst(),
              (std::vector<fs::path>{location.BackupFile(), location.DailyBackupFile()}));
    const std::string backup = test::ReadFile(location.BackupFile());
    {
        // The game itself wrote money it could not read back: not a save to keep.
        GameSave store{location};
        // The write itself is accepted. The backup call then has to refuse quietly and leave the
        // earlier backup as it was, and the next open treats the save as damaged.
        store.SetString("money", "five");
        store.BackUpAfterCleanRun();
    }
    EXPECT_EQ(test::ReadFile(location.BackupFile()), backup);
    GameSave store{location};
    ExpectRestoredFrom(store, location.BackupFile());
    EXPECT_EQ(store.GetString("money", ""), "5");
}

// Daily backups: the first of each day, for the last three days played; when the newest
// backup fails its check the next one is restored and the failed one goes aside.
TEST(Backups, OneADayIsKeptForThreeDaysAndTheNewestGoodOneIsRestored) {
    test::TempDir dir;
    SaveLocation location{dir.path};
    // Makes backups dated 1 to 4 January 2020 by hand, each from a save of its own whose money is
    // the day. The store is closed before the copy, so that the one file holds everything.
    for (int day = 1; day <= 4; ++day) {
        SaveLocation old{dir.path / "old"};
        {
            SqlitePreferenceStore store{old};
            store.SetString("money", std::to_string(day));
        }
        fs::copy_file(old.SaveFile(), dir.path / fmt::format("save.db.bak-2020010{}", day));
        fs::remove_all(old.DataDir());
    }
    // Both runs fall on the current day: the first makes the daily backup with "50", the second
    // replaces only the plain backup with "60".
    for (const char* money : {"50", "60"}) {
        GameSave store{location};
        store.SetString("money", money);
        store.BackUpAfterCleanRun();
    }
    // Today and the two latest older days make three, so the copies of 1 and 2 January are gone.
    // The plain backup does not count as a day.
    const std::vector<fs::path> expected = {location.BackupFile(), location.DailyBackupFile(),
                                            dir.path / "save.db.bak-20200104", dir.path / "save.db.bak-20200103"};
    EXPECT_EQ(location.BackupsNewestFirst(), expected);

    test::WriteFile(location.SaveFile(), "garbage");
    // With the save and the newest backup both bad, the next candidate is today's daily copy,
    // hence "50" and not "60".
    test::WriteFile(location.BackupFile(), "garbage too");
    GameSave store{location};
    ExpectRestoredFrom(store, location.DailyBackupFile());
    EXPECT_EQ(store.GetString("money", ""), "50") << "the day's first backup";
    EXPECT_FALSE(fs::exists(location.BackupFile()));
}

TEST(MissingSave, TheNewestGoodBackupComesBackWhenOneExists) {
    test::TempDir dir;
    SaveLocation location{dir.path};
    PlayACleanRunThenAnotherOne(location);
    fs::remove(location.SaveFile());
    {
        GameSave store{location};
        ExpectRestoredFrom(store, location.BackupFile());
        EXPECT_EQ(store.GetInt("coins", 0), 7);
    }
    fs::remove(location.SaveFile());
    for (const fs::path& backup : location.BackupsNewestFirst()) fs::remove(backup);
    GameSave store{location};
    // With neither a save nor a backup this counts as a first start, Created, and not as
    // StartedFresh, which is for a save that had to be set aside.
    EXPECT_EQ(store.OpenReport().outcome, Outcome::Created);
    EXPECT_TRUE(store.All().empty());
}

TEST(UnusableSave, ItsLogIsNotReplayedIntoTheRestoredBackup) {
    test::TempDir dir;
    SaveLocation location{dir.path};
    PlayACleanRunThenAnotherOne(location, 300);
    // The killed child never closes its store, so its writes stay in the log beside the save.
    ASSERT_GE(test::WriteUntilKilled(location, 20), 20);
    ASSERT_TRUE(fs::exists(location.SaveFile().string() + "-wal"));
    test::WriteFile(location.SaveFile(), "garbage");
    {
        GameSave store{location};
        EXPECT_EQ(store.OpenReport().outcome, Outcome::RestoredFromBackup);
        // The log must move along with the broken save. Left in place it would sit beside the
        // restored file under the matching name, and SQLite could apply it there.
        EXPECT_TRUE(fs::exists(store.OpenReport().setAsideAs.string() + "-wal"));
    }
    GameSave store{location};
    EXPECT_EQ(store.OpenReport().outcome, Outcome::Opened);
    // The backup of the last run that ended cleanly, without what the killed one wrote.
    EXPECT_EQ(store.GetInt("coins", 0), 7);
    EXPECT_FALSE(store.Has("write1"));
    EXPECT_EQ(store.All().size(), 303u);
}

// While playing: a page of the key index goes bad on disk after the open, and the
// next write reads it.
class DamageWhilePlaying : public ::testing::Test {
protected:
    void SetUp() override {
        PlayACleanRunThenAnotherOne(location);
        store = std::make_unique<GameSave>(location);
        // Overwritten only after the open, which therefore passed. The byte 0x5a is no page type
        // SQLite knows, so the first write that needs the index fails.
        test::WritePage(location.SaveFile(), 3, std::string(test::kPageSize, '\x5a'));
    }

    // The report names the backup even though the values that survive are those in memory: a later
    // test reads "99" where the backup has "5".
    void ExpectRebuilt() {
        const SaveOpenReport& report = store->OpenReport();
        EXPECT_EQ(report.outcome, Outcome::Rebuilt);
        EXPECT_EQ(report.notices, 1);
        EXPECT_EQ(report.restoredFrom, location.BackupFile());
        EXPECT_TRUE(fs::exists(report.setAsideAs));
        EXPECT_NE(report.message.find("malformed"), std::string::npos) << report.message;
    }

    // Closes the store before opening the save again, so the fixture's pointer is null afterwards
    // and a test can call this only as its last step.
    std::vector<PrefEntry> Reopened() {
        store.reset();
        GameSave again{location};
        EXPECT_EQ(again.OpenReport().outcome, Outcome::Opened);
        return again.All();
    }

    // The order matters: the location is built from the folder, and destruction runs backwards, so
    // the store closes before the folder goes.
    test::TempDir dir;
    SaveLocation location{dir.path};
    std::unique_ptr<GameSave> store;
};

TEST_F(DamageWhilePlaying, SetsTheSaveAsideOnceAndWritesItAgainFromMemory) {
    // This write meets the damage and must neither throw nor get lost. The next one goes to the
    // rebuilt file without a second notice being needed.
    store->SetString("money", "100");
    ExpectRebuilt();
    store->SetInt("coins", 100);
    const std::vector<PrefEntry> expected = {{"coins", 100},
                                             {"minedcryptaamountlist", std::string(R"({"Items":[0,1.5,2]})")},
                                             {"money", std::string("100")}};
    EXPECT_EQ(store->All(), expected);
    EXPECT_EQ(Reopened(), expected);
}

TEST_F(DamageWhilePlaying, ATransactionOverTheRebuiltSaveStillLandsWholeOrNotAtAll) {
    // The damage turns up inside the transaction, and then the action itself fails. The rebuild
    // stays, but both writes are undone, and the exception still reaches the caller.
    EXPECT_THROW(store->Transaction([&] {
        store->SetString("money", "100");
        store->SetInt("coins", 100);
        throw std::runtime_error("the action failed");
    }),
                 std::runtime_error);
    ExpectRebuilt();
    EXPECT_EQ(store->GetString("money", ""), "99");
    store->Transaction([&] {
        store->SetString("money", "101");
        store->Delete("coins");
    });
    const std::vector<PrefEntry> expected = {{"minedcryptaamountlist", std::string(R"({"Items":[0,1.5,2]})")},
                                             {"money", std::string("101")}};
    EXPECT_EQ(Reopened(), expected);
}

// Killed after a checkpoint, then the log damaged: what the checkpoint moved is safe.
TEST(DamagedLog, CostsNothingThatACheckpointMovedIntoTheSave) {
    test::TempDir dir;
    SaveLocation location{dir.path};
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        SqlitePreferenceStore store{location};
        store.SetString("money", "1000");
        // Moves "1000" into the save file itself; "2000" after it exists only in the log when the
        // process dies.
        store.Checkpoint();
        store.SetString("money", "2000");
        // SIGKILL runs no destructors, so the log is neither folded in nor removed.
        raise(SIGKILL);
    }
    ASSERT_EQ(waitpid(child, nullptr, 0), child);
    const fs::path log = location.SaveFile().string() + "-wal";
    ASSERT_TRUE(fs::exists(log));
    std::string frames = test::ReadFile(log);
    // Starts behind the 32-byte header of the log. A step of 97 bytes is far shorter than a frame,
    // so each frame is hit, its checksum fails and SQLite ignores it.
    for (std::size_t i = 32; i < frames.size(); i += 97) frames[i] = static_cast<char>(frames[i] ^ 0x55);
    test::WriteFile(log, frames);
    SqlitePreferenceStore store{location};
    EXPECT_EQ(store.GetString("money", ""), "1000");
}

TEST(FullDisk, AtTheStartIsToldAsSuchAndAFailedRestoreLeavesNoPartialCopy) {
    test::TempDir dir;
    // Declared after the folder, so it is unmounted before the folder that holds it is deleted.
    test::SmallDisk disk{dir.path / "disk", 1024};
    if (!disk.Usable()) GTEST_SKIP() << "no small disk can be mounted here";
    {
        SaveLocation location{disk.path / "fresh"};
        disk.Fill();
        try {
            GameSave store{location};
            FAIL() << "a save opened on a full disk";
        } catch (const SaveError& e) {
            EXPECT_NE(std::string(e.what()).find("the disk is full"), std::string::npos) << e.what();
        }
        // Makes room again for the second half, which has to play two runs before the disk fills
        // up.
        fs::remove(disk.path / "filler");
    }
    SaveLocation location{disk.path / "played"};
    PlayACleanRunThenAnotherOne(location, 20);
    test::WriteFile(location.SaveFile(), "garbage");
    disk.Fill();
    // Restoring needs room for a copy of the backup and finds none. The open must fail with an
    // error, remove its unfinished copy and keep the backup, so that the last open below still
    // succeeds.
    EXPECT_THROW(GameSave{location}, SaveError);
    EXPECT_FALSE(fs::exists(location.SaveFile().string() + ".restoring"));
    fs::remove(disk.path / "filler");
    GameSave store{location};
    EXPECT_EQ(store.GetInt("coins", 0), 7);
}

}  // namespace
}  // namespace dv
