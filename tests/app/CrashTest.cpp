/*
 * Runs the real game binary on a save in a temporary folder, ends it by a kill, a quit or a fatal
 * signal, and compares what the disk holds with what the game printed. The fixture writes the save
 * before a child starts and opens a new store for each later read, so a value can only reach the
 * checks through the file. Scripts go in on stdin, and their answers come back as lines on stdout
 * in the order of the commands. The kill test is driven by a table of actions, the other two by
 * their own scripts.
 */
#include <gtest/gtest.h>

#include <signal.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "core/DateTimeText.h"
#include "platform/SqlitePreferenceStore.h"
#include "shell/CrashNotice.h"

namespace dv::test {

namespace {

namespace fs = std::filesystem;

// Used both for the game's clock and for the saved last played time, so by default no time has
// passed since the last session. The offline collection case saves 09:00:00 instead, which makes
// 3600 s away.
constexpr const char* kClock = "03/12/2024 10:00:00";
// Goes in front of every script that presses Start. It has to end in a newline, because the next
// command is appended directly to it.
constexpr const char* kStart = "wait 1\nclick StartButton\nwait 1\n";
// Serves as key and value at once, so "pref crash-test-marker" answers with a line the test
// already knows and can wait for.
constexpr const char* kMarker = "crash-test-marker";

using Saved = std::map<std::string, std::string>;

// A data folder per test with a save written beforehand, as a player who has played a while has.
class SavedGame : public ::testing::Test {
protected:
    void SetUp() override {
        // The random suffix keeps test processes that run at the same time out of each other's
        // folder.
        dir_ = fs::temp_directory_path() / ("digvault-crash-" + std::to_string(std::random_device{}()));
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // The store lives only as long as this call, so it is closed again before a child opens the
    // same folder.
    void Save(const Saved& values) {
        SqlitePreferenceStore prefs{SaveLocation{dir_}};
        prefs.SetInt("is_first_launch", 0);
        prefs.SetInt("apply_patch_time", 1);
        prefs.SetInt("tutorialdialogid", 9999999);
        prefs.SetString("lastplayedtime", kClock);
        // Read back last, so the test knows every value before it was printed.
        prefs.SetString(kMarker, kMarker);
        // Written after the defaults above, so a case can replace one of them, as offline
        // collection does with lastplayedtime.
        for (const auto& [key, value] : values) prefs.SetString(key, value);
    }
    // What the save on disk holds now, as the game's "pref" command prints it.
    std::string OnDisk(const std::string& key) {
        // A missing key comes back as "<absent>", which can't be mistaken for a key saved with an
        // empty value.
        SqlitePreferenceStore prefs{SaveLocation{dir_}};
        return prefs.GetString(key, "<absent>");
    }
    // Clock and seed are fixed, so a failing script can be repeated under the same conditions.
    // Only the restart test passes another clock.
    std::vector<std::string> Game(const std::string& clock = kClock) const {
        return {DV_BINARY, "--headless", "--data-dir", dir_.string(), "--clock", clock, "--seed", "7"};
    }
    // Plays the script, reads the saved values the game holds right after it, and kills the
    // game at once: no quit, no focus loss, no save of its own.
    Saved PlayAndKill(const std::string& script, const std::vector<std::string>& keys) {
        ChildProcess game(Game());
        std::string input = script;
        for (const std::string& key : keys) input += "pref " + key + "\n";
        // The marker is asked for last. Once its line arrives, the answers to the keys before it
        // are in the output too.
        game.Write(input + "pref " + kMarker + "\n");
        // Not an ASSERT, which can't be used in a function that returns a value. After a failure
        // the child is still killed and waited for.
        EXPECT_TRUE(game.WaitForLine(kMarker)) << game.Err();
        game.Signal(SIGKILL);
        // 128 + 9 = 137 shows that the game was still running when the kill came and had not left
        // by itself.
        EXPECT_EQ(game.Finish(), 128 + SIGKILL);
        std::vector<std::string> lines;
        std::istringstream out(game.Out());
        for (std::string line; std::getline(out, line);) lines.push_back(line);
        Saved held;
        // Too little output gives an empty map, which the caller's size check reports. Without
        // this return the unsigned subtraction below would wrap around.
        if (lines.size() < keys.size() + 1) return held;
        const std::size_t first = lines.size() - 1 - keys.size();
        for (std::size_t i = 0; i < keys.size(); ++i) held[keys[i]] = lines.at(first + i);
        return held;
    }

    fs::path dir_;
};

// Writes numbers with the six decimals of std::to_string: {2, 0.5} becomes
// {"Items":[2.000000,0.500000]}, and no values give {"Items":[]}.
std::string List(const std::vector<double>& values) {
    std::string text = "{\"Items\":[";
    for (std::size_t i = 0; i < values.size(); ++i) text += (i ? "," : "") + std::to_string(values[i]);
    return text + "]}";
}

// Turns coin ids, which count from 1, into a list of 54 amounts: {{2, 500}} puts 500 at index 1
// and leaves the rest 0. Ids must lie in 1 to 54, as the index isn't checked.
std::vector<double> Held(std::map<int, double> coins) {
    std::vector<double> held(54, 0);
    for (const auto& [id, amount] : coins) held[id - 1] = amount;
    return held;
}

// One action to be killed after. The script runs behind kStart and must end in a newline, since
// the "pref" lines are appended to it.
struct CrashCase {
    const char* action;
    Saved before;
    std::string script;
    // What the action changes: it must be on disk after the kill as the game held it.
    std::vector<std::string> changes;
};

// This list and the next are saved together wherever a run begins with workers.
const std::string kWorkers = R"({"Items":[0,0]})";
const std::string kWorkersItems = R"({"Items":[1,1,1]})";

const std::vector<CrashCase>& Cases() {
    // Built at the first call, from inside a test, when the strings above have already been
    // constructed.
    static const std::vector<CrashCase> cases{
        {"sale",
         {{"minedcryptaamountlist", List(Held({{1, 2}, {2, 1e6}}))}},
         "click BankButton\nwait 1\nclick BankCrypta_2/SellButton\n",
         {"money", "minedcryptaamountlist", "crystalearningdata", "passivecrystals"}},
        {"sell all",
         {{"minedcryptaamountlist", List(Held({{2, 500}, {3, 70}}))}},
         "click BankButton\nwait 1\nclick SellAllButton\n",
         {"money", "minedcryptaamountlist", "crystalearningdata"}},
        {"automatic sale",
         {{"minedcryptaamountlist", List(Held({{2, 500}}))},
          {"auto_sale", R"({"isSellByGoodPrice":false,"isSellByAnyPrice":true})"}},
         "wait 1\n",
         {"money", "minedcryptaamountlist", "crystalearningdata"}},
        {"hire",
         {{"money", "1000000"}},
         "click WorkersButton\nwait 1\nclick HireNewWorkerBtn\n",
         {"money", "workerminingdatalist", "itemselectedbyworkerslist"}},
        {"worker upgrade",
         {{"money", "1000000"}, {"workerminingdatalist", kWorkers}, {"itemselectedbyworkerslist", kWorkersItems}},
         "click WorkersButton\nwait 1\nclick MaxUpgrade\nclick Worker_1/Bg/Upgrade\nwait 1\nclick Item_2\n"
         "click ItemDetail/BuyButton\nwait 1\n",
         {"money", "itemselectedbyworkerslist", "purchaseditemlist1", "purchaseditemlist2"}},
        {"item purchase",
         {{"money", "1000000"}},
         "click UpgradeButton\nwait 1\nclick Item_2\nclick ItemDetail/BuyButton\nwait 1\n",
         {"money", "purchaseditemlist0", "itemselectedbyworkerslist"}},
        {"bonus purchase",
         {{"money", "1000000"}, {"minedcryptaamountlist", List(Held({{2, 1}}))}},
         "click UpgradeButton\nwait 1\nclick Tab2/Header\nwait 1\nclick Bonus_2/UpgradeAvailBtn\n",
         {"money", "bonusmininglevelList"}},
        {"reset",
         {{"money", "5000"},
          {"passivecrystals", "250"},
          {"workerminingdatalist", kWorkers},
          {"itemselectedbyworkerslist", kWorkersItems},
          {"minedcryptaamountlist", List(Held({{1, 3}, {2, 40}}))}},
         "click ResetGameButton\nwait 1\nclick PopupReview/CloseButton\nclick PopupResetGame/ResetButton\nwait 1\n",
         {"money", "activecrystals", "passivecrystals", "minedcryptaamountlist", "workerminingdatalist",
          "itemselectedbyworkerslist"}},
        {"offline collection",
         {{"workerminingdatalist", kWorkers},
          {"itemselectedbyworkerslist", kWorkersItems},
          {"lastplayedtime", "03/12/2024 09:00:00"}},
         "click CollectButton\n",
         {"minedcryptaamountlist", "lastplayedtime"}},
    };
    return cases;
}

// Killed right after an action, the game comes back with all the action gave and nothing it took.
TEST_F(SavedGame, EveryActionSurvivesAKillRightAfterIt) {
    for (const CrashCase& c : Cases()) {
        SCOPED_TRACE(c.action);
        // SetUp runs once for the whole loop, so each case empties the folder itself; otherwise it
        // would start on the save of the case before.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        Save(c.before);
        const Saved held = PlayAndKill(kStart + c.script, c.changes);
        // Stops before held.at() could throw for a missing key. A key listed twice in a case would
        // fail here as well, because the map keeps it once.
        ASSERT_EQ(held.size(), c.changes.size());
        bool changed = false;
        for (const std::string& key : c.changes) {
            EXPECT_EQ(OnDisk(key), held.at(key)) << key;
            const auto saved = c.before.find(key);
            // A key counts as changed if the case didn't save it beforehand or if the game now
            // holds another text for it. One such key is enough.
            changed = changed || saved == c.before.end() || saved->second != held.at(key);
        }
        EXPECT_TRUE(changed) << "the action did nothing to check";
    }
}

// Quit, then start again at once, a little later, past the minute that makes a return, and
// a day on: pressing Start finds the run as it was left; only workers earn while away.
TEST_F(SavedGame, ARestartKeepsTheRunWhateverTheTimeAway) {
    // The seconds between the quit and the next start, whether the save has workers, and the
    // expected answer to "shown OfflineMiningPanel".
    struct Restart {
        double away;
        bool workers;
        const char* offered;
    };
    // 30 and 61 lie on either side of the minute. 61 comes with and without workers, to show that
    // the time alone doesn't bring up the panel.
    for (const Restart& r : {Restart{0, false, "0"}, Restart{0, true, "0"}, Restart{30, true, "0"},
                             Restart{61, false, "0"}, Restart{61, true, "1"}, Restart{86400, true, "1"}}) {
        SCOPED_TRACE(std::to_string(r.away) + (r.workers ? " s with workers" : " s"));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        Saved before{{"money", "5000"}, {"minedcryptaamountlist", List(Held({{1, 1}, {2, 100}}))}};
        if (r.workers)
            before.insert({{"workerminingdatalist", kWorkers}, {"itemselectedbyworkerslist", kWorkersItems}});
        Save(before);
        // The two mining clicks move the coin list away from what was saved beforehand, so the
        // restart has something new to keep.
        const RunResult first =
            RunGame(Game(), std::string(kStart) + "click MiningButtonLeft\nclick MiningButtonRight\nquit\n");
        ASSERT_EQ(first.status, 0) << first.err;
        const std::vector<std::string> kept{"money", "minedcryptaamountlist", "workerminingdatalist",
                                            "itemselectedbyworkerslist", "purchaseditemlist0"};
        // Read before the second start, which may write to the same save.
        Saved left;
        for (const std::string& key : kept) left[key] = OnDisk(key);
        EXPECT_NE(left["minedcryptaamountlist"], before["minedcryptaamountlist"]) << "the taps are saved at the quit";

        // The time away is counted from the time the first session saved, not from kClock.
        const auto quit = ParseDateTimeText(OnDisk("lastplayedtime"));
        ASSERT_TRUE(quit);
        std::string script = kStart;
        for (const std::string& key : kept) script += "pref " + key + "\n";
        const RunResult second =
            RunGame(Game(ToDateTimeText(AddSeconds(*quit, r.away))), script + "shown OfflineMiningPanel\n");
        ASSERT_EQ(second.status, 0) << second.err;
        // The whole output is compared, so an extra line or another order fails too. A key missing
        // after the quit is expected as "<absent>".
        std::string expected;
        for (const std::string& key : kept) expected += left[key] + "\n";
        EXPECT_EQ(second.out, expected + r.offered + "\n");
    }
}

// A file that can't be opened gives an empty string, which then fails the search for the expected
// lines.
std::string Contents(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A fatal signal leaves a report beside the save with the last steps the game took, and
// nothing of the save itself; the next start tells the player of it, once.
TEST_F(SavedGame, AFatalSignalLeavesAReportTheNextStartTellsOfOnce) {
    const std::string name = "Quillon-Fernbrake";
    Save({{"playername", name}, {"money", "987654321"}, {"passivecrystals", "250"}});
    ChildProcess game(Game());
    // Takes the game through several steps first, and the marker at the end shows they were
    // carried out before the signal is sent.
    game.Write(std::string(kStart) +
               "click ResetGameButton\nwait 1\nclick PopupReview/CloseButton\nkey Escape\nwait 1\nclick "
               "MiningButtonLeft\npref " +
               kMarker + "\n");
    ASSERT_TRUE(game.WaitForLine(kMarker)) << game.Err();
    game.Signal(SIGSEGV);
    // 128 + 11 = 139: the game must still die of the signal after writing its report, not exit
    // normally.
    EXPECT_EQ(game.Finish(), 128 + SIGSEGV);

    std::vector<fs::path> reports;
    for (const auto& entry : fs::directory_iterator(dir_))
        if (entry.path().filename().string().starts_with("crash-2")) reports.push_back(entry.path());
    ASSERT_EQ(reports.size(), 1u);
    const std::string report = Contents(reports[0]);
    // Each text may stand anywhere in the report. The newline at the end of an entry pins the
    // whole number, so "GetRandomCoin 1" isn't satisfied by a 10.
    for (const char* line : {"time: ", "version: ", "signal: 11 SIGSEGV", "GetRandomCoin 1\n", "GetRandomCoin 3 0\n",
                             "GetRandomCoin 6\n", "GetRandomCoin 2\n", "SynchronizePlayerCrystals 1\n",
                             "SynchronizePlayerCrystals 2 250\n", "SynchronizePlayerCrystals 8\n", "backtrace:\n"}) {
        SCOPED_TRACE(line);
        EXPECT_NE(report.find(line), std::string::npos) << report;
    }
    // "Items" is the field name in the saved lists, so finding it would mean that a list had got
    // into the report.
    for (const std::string& secret : {name, std::string("987654321"), std::string(kMarker), std::string("Items")}) {
        SCOPED_TRACE(secret);
        EXPECT_EQ(report.find(secret), std::string::npos);
    }

    const std::string look = "wait 1\nshown PopupCrashNotice\ntext PopupCrashNotice/Window/Text\nquit\n";
    const RunResult next = RunGame(Game(), look);
    ASSERT_EQ(next.status, 0) << next.err;
    // The first output line answers "shown", so the popup must be up one wait after the start,
    // without any click.
    EXPECT_TRUE(next.out.starts_with("1\n")) << next.out;
    EXPECT_NE(next.out.find(reports[0].filename().string()), std::string::npos) << next.out;
    // A third start on the same folder, with the report already announced. The popup's name must
    // not turn up in what "tree" prints.
    const RunResult after = RunGame(Game(), "wait 1\ntree\nquit\n");
    ASSERT_EQ(after.status, 0) << after.err;
    EXPECT_EQ(after.out.find(CrashNotice::kPopup), std::string::npos);
}

}  // namespace

}  // namespace dv::test
