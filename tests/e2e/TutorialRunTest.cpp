#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

#include "HeadlessRun.h"
#include "platform/sdl/PngFile.h"

namespace dv::test {
namespace {

constexpr int kTaps = 200;

// The tutorial script with its pictures going to `shots` and its taps written out.
fs::path TutorialScript(const fs::path& shots) {
    std::ifstream in(ScriptPath("tutorial.txt"));
    std::ostringstream text, taps;
    text << in.rdbuf();
    for (int i = 0; i < kTaps; ++i) taps << "tap 472 360\nwait 0.02\n";
    std::string script = std::regex_replace(text.str(), std::regex("SHOTS"), shots.string());
    script = std::regex_replace(script, std::regex("TAPS"), taps.str());
    const fs::path file = shots / "tutorial.txt";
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
    EXPECT_EQ(bank.Answer("pref tutorialdialogid", 0), "4");
    EXPECT_EQ(bank.Answer("pref tutorialdialogid", 1), "5") << "another coin's sale does not end the step";
    EXPECT_EQ(bank.Answer("pref tutorialdialogid", 2), "6");
    EXPECT_EQ(run.Of("upgrade").Answer("pref tutorialdialogid", 0), "7");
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

    const fs::path again = dataDir.Path() / "again.txt";
    std::ofstream(again) << "## again\nwait 1\nclick StartButton\nwait 1\nscene\npref tutorialdialogid\n"
                            "shown Tutorial/DialogBg\npref money\nquit\n";
    const ScriptRun next = PlayScript(again, dataDir.Path(), "03/12/2024 10:02:00");
    ASSERT_EQ(next.status, 0) << next.err;
    EXPECT_EQ(next.Of("again")["pref tutorialdialogid"], "9999999");
    EXPECT_EQ(next.Of("again")["shown Tutorial/DialogBg"], "0");
    EXPECT_GT(ShownNumber(next.Of("again")["pref money"]), 0) << "the run was not reset";
}

}  // namespace
}  // namespace dv::test
