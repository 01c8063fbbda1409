#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <thread>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "ChildProcess.h"
#include "core/SavedKeys.h"
#include "platform/SqlitePreferenceStore.h"

namespace dv::test {

namespace {

namespace fs = std::filesystem;

// What the player owns, as the script prints it after each action and as the save holds it.
const std::vector<std::string> kOwned = {"money", "purchaseditemlist0", "itemselectedbyworkerslist"};

std::string PrintOwned() {
    std::string lines;
    for (const std::string& key : kOwned) lines += "pref " + key + "\n";
    return lines;
}

// Rounds of a sale of every coin, a purchase (three items fit the shop's first row) and a
// hire, each followed by what the player then owns.
std::string SoakScript() {
    std::string script = "wait 1\nclick StartButton\nwait 1\n" + PrintOwned();
    for (int round = 0; round < 8; ++round) {
        script +=
            "click BankButton\nwait 1\nclick SellAllButton\n" + PrintOwned() + "click BankPanel/CloseButton\nwait 1\n";
        if (round < 3)
            script += fmt::format("click UpgradeButton\nwait 1\nclick Item_{}\nclick ItemDetail/BuyButton\nwait 1\n",
                                  round + 2) +
                      PrintOwned();
        script += "click WorkersButton\nwait 1\nclick HireNewWorkerBtn\n" + PrintOwned() +
                  "click WorkersPanel/CloseButton\nwait 1\n";
    }
    return script + "quit\n";
}

using Owned = std::vector<std::string>;

// The states printed whole, in order.
std::vector<Owned> PrintedStates(const std::string& out) {
    std::istringstream lines(out);
    std::vector<Owned> states;
    Owned state;
    for (std::string line; std::getline(lines, line);) {
        state.push_back(line);
        if (state.size() == kOwned.size()) states.push_back(std::exchange(state, {}));
    }
    return states;
}

Owned SavedState(const fs::path& dataDir, SaveOpenReport& report) {
    SqlitePreferenceStore save{SaveLocation{dataDir}, FindUnreadableSavedValue};
    report = save.OpenReport();
    Owned state;
    for (const std::string& key : kOwned) state.push_back(save.GetString(key, "<absent>"));
    return state;
}

class KillSoak : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("digvault-soak-" + std::to_string(std::random_device{}()));
        fs::create_directories(root_);
        script_ = root_ / "soak.txt";
        std::ofstream(script_) << SoakScript();
        // A player well on in a run: the first-run guide done, money for every purchase and
        // coins to sell.
        const fs::path start = root_ / "start.json";
        std::ofstream(start) << R"({"is_first_launch": {"kind": "int", "value": 0},
            "tutorialdialogid": {"kind": "int", "value": 9999999},
            "money": {"kind": "string", "value": "1000000000"},
            "minedcryptaamountlist": {"kind": "string", "value": "{\"Items\":[0,5000,300]}"}})";
        ASSERT_EQ(
            RunGame({DV_BINARY, "--data-dir", (root_ / "start").string(), "save", "import", start.string()}).status, 0);
    }
    void TearDown() override { fs::remove_all(root_); }

    fs::path FreshCopy(const std::string& name) const {
        fs::path dir = root_ / name;
        fs::copy(root_ / "start", dir);
        return dir;
    }
    std::vector<std::string> Game(const fs::path& dataDir) const {
        return {DV_BINARY, "--headless", "--data-dir", dataDir.string(), "--clock", "03/12/2024 10:00:00",
                "--seed",  "7",          "--script",   script_.string()};
    }

    fs::path root_;
    fs::path script_;
};

// Killed at 50 moments spread over a whole run: each time the save opens as it is, and what
// the player owns is what the game printed last, or what the action under way committed.
TEST_F(KillSoak, AfterAKillAtAnyMomentTheSaveHoldsAStateTheGamePrinted) {
    const auto began = std::chrono::steady_clock::now();
    const RunResult whole = RunGame(Game(FreshCopy("whole")));
    const auto wholeRun = std::chrono::steady_clock::now() - began;
    ASSERT_EQ(whole.status, 0) << whole.err;
    const std::vector<Owned> states = PrintedStates(whole.out);
    ASSERT_EQ(states.size(), 20u);
    ASSERT_NE(states.front(), states.back());

    std::mt19937 moments{20240312};
    std::uniform_int_distribution<long long> after(
        0, std::chrono::duration_cast<std::chrono::microseconds>(wholeRun).count());
    for (int kill = 0; kill < 50; ++kill) {
        SCOPED_TRACE(kill);
        const fs::path dir = FreshCopy(fmt::format("kill{}", kill));
        ChildProcess game(Game(dir));
        std::this_thread::sleep_for(std::chrono::microseconds(after(moments)));
        game.Signal(SIGKILL);
        game.Finish();
        const std::vector<Owned> printed = PrintedStates(game.Out());
        ASSERT_LE(printed.size(), states.size());

        SaveOpenReport report;
        const Owned saved = SavedState(dir, report);
        EXPECT_EQ(report.outcome, SaveOpenReport::Outcome::Opened) << report.message;
        // The first state is printed before any action, so it is the one the game started from.
        const std::size_t last = printed.size();
        const bool known =
            saved == states[std::max<std::size_t>(last, 1) - 1] || (last < states.size() && saved == states[last]);
        EXPECT_TRUE(known) << "saved " << fmt::format("{}", fmt::join(saved, " | ")) << " after " << last
                           << " printed states";
        fs::remove_all(dir);
    }
}

}  // namespace

}  // namespace dv::test
