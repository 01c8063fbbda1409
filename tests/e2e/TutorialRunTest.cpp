/*
 * Drives the game binary with scripts to check the tutorial: played to the end, left half-way, and
 * printing its first dialog in two languages. TutorialScript fills in a script template,
 * PlayScript runs it on a data directory at a given clock, and a second run on the same directory
 * shows what was kept and what was reset. The saved tutorialdialogid runs through the first two
 * tests: absent at the start, then rising step by step, and 9999999 once the tutorial is finished
 * or skipped. The last test writes its own script, calls RunBinary directly and reads the plain
 * output line by line.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

#include <nlohmann/json.hpp>

#include "HeadlessRun.h"
#include "core/DateTimeText.h"
#include "platform/sdl/PngFile.h"
#include "platform/text/Graphemes.h"

namespace dv::test {
namespace {

// How many taps replace TAPS in the template. Each is followed by a wait of 0.02, so 200 of them
// add up to a wait of 4.
constexpr int kTaps = 200;

// A newline at the very end gives no empty last line, so back() is the last text that was printed.
// Empty output gives an empty list.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The tutorial script with its pictures going to `shots` and its taps written out; a script
// cut short before the line `stopBefore` quits there.
fs::path TutorialScript(const fs::path& shots, const std::string& stopBefore = {}) {
    std::ifstream in(ScriptPath("tutorial.txt"));
    std::ostringstream text, taps;
    text << in.rdbuf();
    // Everything before the marker is kept and a quit is added, so the run ends there and leaves
    // its save behind for the next one. A marker that does not occur leaves the script whole, with
    // the quit after it.
    if (!stopBefore.empty()) {
        const std::string whole = text.str();
        text.str(whole.substr(0, whole.find(stopBefore)) + "quit\n");
    }
    for (int i = 0; i < kTaps; ++i) taps << "tap 472 360\nwait 0.02\n";
    std::string script = std::regex_replace(text.str(), std::regex("SHOTS"), shots.string());
    script = std::regex_replace(script, std::regex("TAPS"), taps.str());
    fs::path file = shots / "tutorial.txt";
    std::ofstream(file) << script;
    return file;
}

// Played through the binary from a fresh save to the end, then started again at once: the
// finished tutorial stays finished and the run is kept.
TEST(TutorialRun, TheWholeTutorialIsPlayedToTheEndAndStaysFinished) {
    DataDir dataDir;
    const ScriptRun run = PlayScript(TutorialScript(dataDir.Path()), dataDir.Path(), "03/12/2024 10:00:00");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.Of("start")["scene"], "home");
    EXPECT_EQ(run.Of("start")["pref tutorialdialogid"], "<absent>") << "absent reads as the first step";
    EXPECT_EQ(run.Of("mine")["pref tutorialdialogid"], "3");
    const Step& bank = run.Of("bank");
    EXPECT_EQ(bank["scene"], "bank");
    // The same query is made three times within this step, and the index tells the replies apart:
    // 4, then 5, then 6.
    EXPECT_EQ(bank.Answer("pref tutorialdialogid", 0), "4");
    EXPECT_EQ(bank.Answer("pref tutorialdialogid", 1), "5") << "another coin's sale does not end the step";
    EXPECT_EQ(bank.Answer("pref tutorialdialogid", 2), "6");
    EXPECT_EQ(run.Of("upgrade").Answer("pref tutorialdialogid", 0), "7");
    // From 7 to 11 within one step: the queries see the id at two moments, not each value in
    // between.
    EXPECT_EQ(run.Of("upgrade").Answer("pref tutorialdialogid", 1), "11");
    const Step& workers = run.Of("workers");
    EXPECT_EQ(workers.Answer("pref tutorialdialogid", 0), "13");
    EXPECT_EQ(workers.Answer("scene", 1), "Home");
    EXPECT_EQ(workers.Answer("pref tutorialdialogid", 1), "9999999");
    EXPECT_EQ(workers["shown Tutorial/DialogBg"], "0");
    for (const char* shot : {"home.png", "bank.png", "upgrade.png", "workers.png"}) {
        SCOPED_TRACE(shot);
        EXPECT_TRUE(ReadPng((dataDir.Path() / shot).string()).has_value());
    }

    // The second run uses the same data directory two minutes later by the clock, so it loads what
    // the first one saved. The script is written here because it needs neither pictures nor taps.
    const fs::path again = dataDir.Path() / "again.txt";
    std::ofstream(again) << "## again\nwait 1\nclick StartButton\nwait 1\nscene\npref tutorialdialogid\n"
                            "shown Tutorial/DialogBg\npref money\nquit\n";
    const ScriptRun next = PlayScript(again, dataDir.Path(), "03/12/2024 10:02:00");
    ASSERT_EQ(next.status, 0) << next.err;
    EXPECT_EQ(next.Of("again")["pref tutorialdialogid"], "9999999");
    EXPECT_EQ(next.Of("again")["shown Tutorial/DialogBg"], "0");
    // Money above zero is the sign of a kept run; after a reset the next test expects exactly 0.
    EXPECT_GT(ShownNumber(next.Of("again")["pref money"]), 0) << "the run was not reset";
}

// Left at step 9 and started again: within a minute the tutorial begins anew on a reset run,
// after more than a minute the run is reset and the tutorial skipped.
TEST(TutorialRun, LeavingAtStepNineResetsTheRunAndRestartsOrSkipsTheTutorial) {
    // `away` is the time in seconds between the last saved moment and the second start,
    // `stepAfter` the tutorialdialogid expected then, and `dimmed` the answer about the dialog's
    // background, "1" while it is shown.
    struct Case {
        const char* what;
        double away;
        const char* stepAfter;
        const char* dimmed;
    };
    // 30 and 90 lie on either side of the one-minute limit. Each case has its own data directory,
    // so the second does not start from what the first left.
    for (const Case& c : {Case{"back within a minute", 30, "1", "1"}, Case{"back later", 90, "9999999", "0"}}) {
        SCOPED_TRACE(c.what);
        DataDir dataDir;
        const ScriptRun left = PlayScript(TutorialScript(dataDir.Path(), "click ShowNextTutorialStep\nclick Bonus_2"),
                                          dataDir.Path(), "03/12/2024 10:00:00");
        ASSERT_EQ(left.status, 0) << left.err;
        const auto saved = RunBinary({"--data-dir", dataDir.Path().string(), "save", "get", "tutorialdialogid"});
        ASSERT_EQ(saved.second, "9\n");
        // The second start is counted from the time the first run saved, not from its 10:00:00,
        // because the script itself takes game time. Saved at 10:00:40, for example, 30 seconds
        // away means a start at 10:01:10. `save get` ends its answer with a newline, which is cut
        // off before parsing.
        const auto quitAt = RunBinary({"--data-dir", dataDir.Path().string(), "save", "get", "lastplayedtime"});
        const auto lastPlayed = ParseDateTimeText(quitAt.second.substr(0, quitAt.second.find('\n')));
        ASSERT_TRUE(lastPlayed.has_value()) << quitAt.second;

        const fs::path again = dataDir.Path() / "again.txt";
        std::ofstream(again) << "## again\nwait 1\nclick StartButton\nwait 1\npref tutorialdialogid\n"
                                "shown Tutorial/DialogBg\npref money\nquit\n";
        const ScriptRun next = PlayScript(again, dataDir.Path(), ToDateTimeText(AddSeconds(*lastPlayed, c.away)));
        ASSERT_EQ(next.status, 0) << next.err;
        EXPECT_EQ(next.Of("again")["pref tutorialdialogid"], c.stepAfter);
        EXPECT_EQ(next.Of("again")["shown Tutorial/DialogBg"], c.dimmed);
        EXPECT_EQ(ShownNumber(next.Of("again")["pref money"]), 0) << "the run was reset";
    }
}

// The first dialog printed in Hindi and in Arabic: at every moment the text shown is a
// whole number of the full text's characters, never half a conjunct or a mark without its letter.
TEST(TutorialRun, PrintingInHindiAndArabicNeverShowsABrokenCharacter) {
    for (const char* language : {"hi", "ar"}) {
        SCOPED_TRACE(language);
        DataDir dataDir;
        // The expected text comes from the same translation files as the game's, so a reworded
        // dialog needs no change here.
        const nlohmann::json texts = nlohmann::json::parse(
            std::ifstream(fs::path(DV_SOURCE_DIR) / "assets/i18n" / (std::string(language) + ".json")));
        const std::string full = texts.at("DIALOG1");
        // Graphemes are the unit the printing has to advance by: a step of bytes or code points
        // could show a letter without its marks.
        const std::vector<std::string> characters = SplitGraphemes(full);
        std::ostringstream script;
        script << "wait 1\nclick DoneButton\nwait 1\nclick StartButton\n";
        // One sample for each character and five to spare, so the printing has room to finish: the
        // last sample must equal the full text.
        for (std::size_t i = 0; i < characters.size() + 5; ++i) {
            script << "text Tutorial/Dialog/DialogText\nwait 0.05\n";
            // One picture from the middle of the printing: with 90 characters it is taken at
            // sample 30.
            if (i == characters.size() / 3)
                script << "screenshot " << (dataDir.Path() / "midprint.png").string() << "\n";
        }
        script << "quit\n";
        const fs::path file = dataDir.Path() / "print.txt";
        std::ofstream(file) << script.str();
        const auto [status, out] =
            RunBinary({"--headless", "--lang", language, "--data-dir", (dataDir.Path() / "data").string(), "--clock",
                       "03/12/2024 10:00:00", "--script", file.string()});
        ASSERT_EQ(status, 0);
        // Each line is taken for one sample of the dialog, so other output that is no beginning of
        // the text would fail the comparison below.
        const std::vector<std::string> shown = Lines(out);
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown.back(), full);
        std::size_t grew = 0;
        for (const std::string& text : shown) {
            // Adds whole characters until they are at least as long as the sample. With characters
            // of three bytes, a sample of 6 bytes gives 6 and matches, while one of 7 bytes gives
            // 9 and fails. An empty sample, taken before the first character, gives an empty text
            // and passes.
            std::string whole;
            std::size_t count = 0;
            while (whole.size() < text.size() && count < characters.size()) whole += characters[count++];
            EXPECT_EQ(text, whole) << "a cut inside a character";
            grew = std::max(grew, count);
        }
        EXPECT_EQ(grew, characters.size());
        EXPECT_TRUE(ReadPng((dataDir.Path() / "midprint.png").string()).has_value());
    }
}

}  // namespace
}  // namespace dv::test
