/*
 * Checks desktop reminders from both ends: the "notify" command that shows one, and the timers
 * that run this command later. The fixture runs the game on a private session bus with a scripted
 * notification server, and reads the outcome from JSON lines on stdout and from a file the started
 * program leaves behind. The timer tests build SystemdReminders directly and look at its command
 * line, at its behaviour without a session bus and, where the login has one, at a real user
 * service manager.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "platform/notifications/Programs.h"
#include "platform/notifications/SystemdReminders.h"
#include "support/TaggedLocalization.h"
#include "support/TestPlatform.h"

namespace dv::test {

namespace {

namespace fs = std::filesystem;

const std::string kServer = std::string(DV_TEST_DATA_DIR) + "/notifications/notification_server.py";

// Takes the expected text from the game's own language files, so a reworded translation needs no
// change here. A missing file or key throws and fails the test.
std::string Translation(const std::string& language, const std::string& key) {
    std::ifstream file(std::string(DV_SOURCE_DIR) + "/assets/i18n/" + language + ".json");
    return nlohmann::json::parse(file).at(key).get<std::string>();
}

// Keeps only the lines that begin with a brace, so other output on the same stream is ignored. A
// broken JSON line throws.
std::vector<nlohmann::json> Records(const std::string& out) {
    std::vector<nlohmann::json> records;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);)
        if (!line.empty() && line[0] == '{') records.push_back(nlohmann::json::parse(line));
    return records;
}

// A data folder and a stand-in for the game that a click starts, which writes down its arguments.
class DesktopReminder : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("digvault-notify-" + std::to_string(std::random_device{}()));
        fs::create_directories(dir_);
        std::ofstream game(Game());
        // Prints one argument per line, so the test sees where each argument ends and not just the
        // joined text.
        game << "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"" << Started() << "\"\n";
        // Closing writes out the buffered text, so the script is complete before anything can
        // start it.
        game.close();
        // A file made by ofstream isn't executable, and the click could not start it without this.
        fs::permissions(Game(), fs::perms::owner_all);
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path Game() const { return dir_ / "game"; }
    fs::path Started() const { return dir_ / "started"; }
    std::string StartedWith() const {
        std::ifstream file(Started());
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }
    // The reminder shown on a private session bus whose notification service answers `answer`.
    RunResult Notify(const std::string& answer, const std::string& kind) const {
        return RunGame({"/usr/bin/dbus-run-session", "--", "/usr/bin/python3", kServer, answer, "--", DV_BINARY,
                        "notify", kind, "--lang", "ja", "--data-dir", dir_.string(), "--game", Game().string()});
    }

    fs::path dir_;
};

TEST_F(DesktopReminder, ShowsTheReminderAndAClickStartsTheGame) {
    struct Case {
        const char* answer;
        bool started;
        bool closedByTheGame;
    };
    for (const Case& c : {Case{"click", true, false}, Case{"dismiss", false, false}, Case{"stop", false, true}}) {
        SCOPED_TRACE(c.answer);
        // The cases share one folder. The file left by "click" would otherwise make "dismiss" look
        // as if it had started the game.
        fs::remove(Started());
        const RunResult run = Notify(c.answer, "evening");
        ASSERT_EQ(run.status, 0) << run.err;
        const std::vector<nlohmann::json> records = Records(run.out);
        ASSERT_FALSE(records.empty()) << run.out;
        const nlohmann::json& shown = records.front();
        EXPECT_EQ(shown.at("call"), "Notify");
        EXPECT_EQ(shown.at("title"), Translation("ja", "EVENING_TITLE"));
        EXPECT_EQ(shown.at("text"), Translation("ja", "EVENING_DESC"));
        EXPECT_TRUE(shown.at("icon").get<std::string>().ends_with("/desktop/digvault.svg"));
        EXPECT_TRUE(fs::exists(shown.at("icon").get<std::string>()));
        EXPECT_EQ(shown.at("desktop-entry"), "digvault");
        EXPECT_EQ(shown.at("actions").at(0), "default");
        EXPECT_EQ(records.back().at("exit"), 0);
        // For "stop" the records are Notify, CloseNotification with the same id, and the exit
        // status. The size is tested first, so records[1] is read only when it exists.
        const bool closed = records.size() == 3 && records[1].at("call") == "CloseNotification" &&
                            records[1].at("id") == shown.at("id");
        EXPECT_EQ(closed, c.closedByTheGame) << run.out;
        // The started program runs on its own and may be late, so its file is awaited for up to
        // 100 x 20 ms = 2 s. Cases that must not start it don't wait.
        for (int tries = 0; c.started && !fs::exists(Started()) && tries < 100; ++tries) usleep(20'000);
        EXPECT_EQ(fs::exists(Started()), c.started);
        if (c.started) {
            // The kind and the data folder are handed on to the game, so it opens the same save
            // the reminder belonged to.
            EXPECT_EQ(StartedWith(), "--from-notification\nevening\n--data-dir\n" + dir_.string() + "\n");
        }
    }
}

TEST_F(DesktopReminder, AnUnknownKindShowsNothing) {
    // Begins with a valid kind, so a check of the beginning alone would let it through.
    const RunResult run = Notify("click", "evening;reboot");
    EXPECT_NE(run.status, 0);
    EXPECT_EQ(Records(run.out).size(), 1u) << "only the exit status: " << run.out;
    EXPECT_FALSE(fs::exists(Started()));
}

TEST(ReminderTimers, EachReminderIsATimerThatRunsTheNotifyCommand) {
    TestPlatform tp;
    TaggedLocalization texts;
    texts.SetLanguage("ar");
    // No unit prefix is given, so the names checked below use the default one,
    // "digvault-reminder-".
    const SystemdReminders timers(tp.clock, texts, ReminderCommand{"/opt/dv/digvault", "/data/dv", std::nullopt}, {});
    struct Case {
        const char* kind;
        bool scheduled;
    };
    // The kind becomes part of a unit name and of a command line. A hyphen is accepted; a
    // semicolon, a path or an empty kind must give no command at all.
    for (const Case& c : {Case{"morning", true}, Case{"offline-mining", true}, Case{"morning;x", false},
                          Case{"../evening", false}, Case{"", false}}) {
        SCOPED_TRACE(c.kind);
        RepeatingNotification n;
        n.kind = c.kind;
        n.repeatSeconds = 86400;
        const auto argv = timers.TimerCommand(n, "2024-03-13 10:00:00");
        ASSERT_EQ(argv.has_value(), c.scheduled);
        if (!argv) continue;
        auto has = [&argv](const std::string& word) {
            return std::find(argv->begin(), argv->end(), word) != argv->end();
        };
        EXPECT_EQ(argv->front(), "systemd-run");
        EXPECT_TRUE(has("--user"));
        EXPECT_TRUE(has(std::string("--unit=digvault-reminder-") + c.kind));
        EXPECT_TRUE(has("--on-calendar=2024-03-13 10:00:00"));
        EXPECT_TRUE(has("--timer-property=OnUnitActiveSec=86400s"));
        const auto command = std::find(argv->begin(), argv->end(), "--");
        // Must hold before the next line, since command + 1 would step past the end if there were
        // no "--".
        ASSERT_NE(command, argv->end());
        // What follows "--" is the command the timer runs. It is compared as a whole, so a
        // missing, extra or moved argument fails.
        const std::vector<std::string> runs(command + 1, argv->end());
        EXPECT_EQ(runs, (std::vector<std::string>{"/opt/dv/digvault", "notify", c.kind, "--lang", "ar", "--data-dir",
                                                  "/data/dv"}));
    }
}

TEST(ReminderTimers, WithoutASessionBusNothingIsScheduledAndItIsSaidOnce) {
    std::vector<std::pair<std::string, std::string>> saved;
    for (const char* name : {"DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR"}) {
        // The value is copied into a string before unsetenv, after which the pointer from getenv
        // may no longer be valid.
        if (const char* value = std::getenv(name)) saved.emplace_back(name, value);
        unsetenv(name);
    }
    TestPlatform tp;
    TaggedLocalization texts;
    std::vector<std::string> said;
    // Built while both variables are unset. The callback holds a reference to said, which is
    // declared earlier and so outlives timers.
    SystemdReminders timers(tp.clock, texts, ReminderCommand{"/bin/false", "", std::nullopt},
                            [&said](const std::string& line) { said.push_back(line); });
    // Put back at once, because the environment belongs to the whole process and later tests need
    // the login's own bus.
    for (const auto& [name, value] : saved) setenv(name.c_str(), value.c_str(), 1);
    EXPECT_FALSE(timers.Available());
    EXPECT_EQ(said, std::vector<std::string>{"no session bus: reminders are not scheduled"});
}

// Only where this login has a service manager of its own; a test unit name keeps the game's alone.
TEST(ReminderTimers, AUserManagerHoldsTheTimersUntilTheReturn) {
    if (RunProgram({"systemctl", "--user", "show-environment"}) != 0)
        GTEST_SKIP() << "no user service manager runs for this login";
    TestPlatform tp;
    // The service manager goes by real time, so the timers need the system clock and not the test
    // one.
    SystemClock clock;
    TaggedLocalization texts;
    // The process id keeps two test runs under the same login from touching each other's units.
    const std::string prefix = "digvault-test-" + std::to_string(getpid()) + "-";
    SystemdReminders timers(clock, texts, ReminderCommand{"/bin/true", "", std::nullopt, prefix}, {});
    ASSERT_TRUE(timers.Available());
    RepeatingNotification n;
    n.kind = "morning";
    // An hour ahead, so the timer is waiting but doesn't go off during the test.
    n.delaySeconds = 3600;
    n.repeatSeconds = 86400;
    timers.SendRepeating(n);
    const std::string unit = prefix + "morning.timer";
    EXPECT_EQ(RunProgram({"systemctl", "--user", "is-active", "--quiet", unit}), 0);
    // Stands for the player's return: the timer must be gone afterwards, which also leaves no unit
    // of this test behind.
    timers.Initialise();
    EXPECT_NE(RunProgram({"systemctl", "--user", "is-active", "--quiet", unit}), 0);
}

}  // namespace

}  // namespace dv::test
