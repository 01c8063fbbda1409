/*
 * Plays the real game binary without a window: each test feeds it a script of commands, then
 * checks the exit status, the printed lines and the error text. A run starts from a fixed clock
 * and seed, so dates and finds repeat. Runs within one test share a data folder, so a later run,
 * or a query of the save from the command line, sees what an earlier one left behind. Tests that
 * must act on a game still running, by a signal or a second game, hold it as a child process and
 * wait for a printed line first.
 */
#include <gtest/gtest.h>

#include "support/FinishedTutorial.h"

#include <signal.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "ChildProcess.h"
#include "core/DateTimeText.h"
#include "platform/sdl/PngFile.h"

namespace dv::test {

namespace {

namespace fs = std::filesystem;

// A fresh data folder per test, removed afterwards.
class HeadlessGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The random suffix keeps tests that run at the same time out of each other's folders.
        dir_ = fs::temp_directory_path() / ("digvault-app-" + std::to_string(std::random_device{}()));
        fs::create_directories(dir_);
        SaveTutorialFinished(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // The dates expected below count from this clock, and the taps rely on this seed; changing
    // either changes the expected output.
    std::vector<std::string> Headless() const {
        return {DV_BINARY, "--headless", "--data-dir", dir_.string(), "--clock", "03/12/2024 10:00:00", "--seed", "7"};
    }
    RunResult Play(const std::string& script) const { return RunGame(Headless(), script); }
    // Starts the binary again to read one key, so the game under test should have ended first: a
    // running game holds the save. The answer keeps its line break, which is why the expected
    // values end in one.
    std::string Saved(const std::string& key) const {
        return RunGame({DV_BINARY, "--data-dir", dir_.string(), "save", "get", key}).out;
    }

    static std::string ReadAll(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    fs::path dir_;
};

TEST_F(HeadlessGameTest, BadCommandsEndTheRunWithStatusTwoNamingWhatWasWrong) {
    struct Case {
        const char* line;
        const char* named;
    };
    // The last two cases sit on either side of plain sense: ten years of 365.25 days are
    // 315,576,000 seconds, so 315576001 is one second too many, while 1e300 is a valid number far
    // beyond the limit.
    const Case cases[] = {
        {"dig 5", "\"dig\""},
        {"click NoSuchButton", "NoSuchButton"},
        {"text Nowhere/Label", "Nowhere/Label"},
        {"shown start/NoSuchNode", "start/NoSuchNode"},
        {"wait soon", "soon"},
        {"clock \"2024-03-12 10:00\"", "2024-03-12 10:00"},
        {"focus sideways", "sideways"},
        {"key Spcae", "Spcae"},
        {"wait", "wait SECONDS"},
        {"wait 1e300", "ten years"},
        {"wait 315576001", "ten years"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // The line under test stands between two scene commands, so a run that carried on after it
        // would print start twice.
        const RunResult result = Play(std::string("wait 1\nscene\n") + c.line + "\nscene\n");
        EXPECT_EQ(result.status, 2);
        EXPECT_EQ(result.out, "start\n");  // what came before ran, nothing after
        EXPECT_NE(result.err.find("error:"), std::string::npos) << result.err;
        EXPECT_NE(result.err.find(c.named), std::string::npos) << result.err;
    }
}

TEST_F(HeadlessGameTest, AFreshSaveAndTheFirstScreens) {
    const RunResult result = Play(
        "# a fresh install\n"
        "scene\n"
        "wait 0.4\n"
        "scene   # the preload screen waits half a second\n"
        "wait 0.2\n"
        "scene\n"
        "pref apply_patch_time\n"
        "pref lastplayedtime\n"
        "pref no_such_key\n");
    ASSERT_EQ(result.status, 0) << result.err;
    // The first line is empty because no scene is up before time has passed. At 0.4 s the preload
    // screen still stands, at 0.6 s the start screen has replaced it. A key that was never saved
    // prints as <absent>, which differs from a key saved empty.
    EXPECT_EQ(result.out, "\npreload\nstart\n1\n03/12/2024 10:00:00\n<absent>\n");
}

TEST_F(HeadlessGameTest, TimersFireAtTheirOwnTimeThroughLongAndBrokenUpWaits) {
    // The minute's save writes the last-played time, so it shows when the timer ran.
    const RunResult result = Play(
        "wait 59.9\n"
        "pref lastplayedtime\n"
        "wait 0.2\n"
        "pref lastplayedtime\n"
        "wait 3000\n"
        "pref lastplayedtime\n");
    ASSERT_EQ(result.status, 0) << result.err;
    // 59.9 s falls short of the first minute and 60.1 s is just past it. The next wait ends at
    // 3060.1 s, just after the 51st minute, so the last save reads 10:51:00.
    EXPECT_EQ(result.out, "03/12/2024 10:00:00\n03/12/2024 10:01:00\n03/12/2024 10:51:00\n");
}

TEST_F(HeadlessGameTest, ClicksReachOnlyWhatIsInFront) {
    // On a first launch the language popup covers the start button.
    RunResult result = Play("wait 1\nclick StartButton\n");
    // A click on a covered button is an error that ends the run with status 2, as an unknown node
    // does; it is not silently ignored.
    EXPECT_EQ(result.status, 2);
    EXPECT_NE(result.err.find("covered"), std::string::npos) << result.err;

    // The failed run never answered the popup, so this run on the same folder meets it again. It
    // prints 1 before DoneButton and 0 a second after, and the start button then works.
    result = Play(
        "wait 1\n"
        "shown TranslatePopup\n"
        "click DoneButton\n"
        "wait 1\n"
        "shown TranslatePopup\n"
        "click StartButton\n"
        "wait 1\n"
        "scene\n");
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, "1\n0\nhome\n");
}

TEST_F(HeadlessGameTest, TapsAndKeysReachTheMainScreen) {
    // Not every tap finds a coin; with this seed the first tap and the keys after it do.
    const RunResult result = Play(
        "wait 1\n"
        "click DoneButton\n"
        "click StartButton\n"
        "wait 1\n"
        "focus lost\n"
        "pref minedcryptaamountlist\n"
        "tap 800 400   # the mining pad on the right\n"
        "focus lost\n"
        "pref minedcryptaamountlist\n"
        "key Space\n"
        "key return   # in any case, as the window names its keys\n"
        "key Space\n"
        "focus lost\n"
        "pref minedcryptaamountlist\n"
        "click SettingsButton\n"
        "wait 1\n"
        "shown SettingsPopup\n"
        "key Escape\n"
        "wait 1\n"
        "shown SettingsPopup\n");
    ASSERT_EQ(result.status, 0) << result.err;
    std::vector<std::string> lines;
    std::istringstream out(result.out);
    for (std::string line; std::getline(out, line);) lines.push_back(line);
    // Three saved coin lists, then the settings popup before and after Escape. Losing focus makes
    // the game save, so it comes before each pref; without it the list read back could be older
    // than the taps.
    ASSERT_EQ(lines.size(), 5u) << result.out;
    EXPECT_NE(lines[0], lines[1]) << "the tap mined";
    EXPECT_NE(lines[1], lines[2]) << "Space and Return mined";
    EXPECT_EQ(lines[3], "1");
    EXPECT_EQ(lines[4], "0") << "Escape closed the popup";
}

TEST_F(HeadlessGameTest, ReadsShownTextsAndTheTree) {
    const RunResult result = Play(
        "wait 1\n"
        "text StartButton/Text\n"
        "shown Language_en/en\n"
        "shown Language_de/de\n"
        "tree StartButton\n");
    ASSERT_EQ(result.status, 0) << result.err;
    // The texts before the tree hold no brace, so the first one marks where the tree begins.
    EXPECT_EQ(result.out.substr(0, result.out.find('{')), "Start\n1\n0\n");
    const std::string tree = result.out.substr(result.out.find('{'));
    EXPECT_EQ(tree.rfind('{', 0), 0u);
    EXPECT_NE(tree.find("\"name\":\"StartButton\""), std::string::npos) << tree;
    EXPECT_NE(tree.find("\"rect\":["), std::string::npos) << tree;
    // The popup is on screen in this run, so it would appear here if the tree were printed from
    // the root.
    EXPECT_EQ(tree.find("\"name\":\"TranslatePopup\""), std::string::npos) << "only the subtree";
}

TEST_F(HeadlessGameTest, AScreenshotIsAPngOfTheDrawnScreen) {
    const fs::path shot = dir_ / "start.png";
    const RunResult result = Play("wait 1\nscreenshot " + shot.string() + "\n");
    ASSERT_EQ(result.status, 0) << result.err;
    const auto png = ReadPng(shot.string());
    ASSERT_TRUE(png.has_value());
    EXPECT_EQ(png->width, 1280);
    EXPECT_EQ(png->height, 720);
    const Color background{0x14, 0x1A, 0x2E, 255};
    // Counts pixels that differ from the background. A screenshot of a bare cleared screen would
    // give 0, while the check asks for more than 230,400 of the 921,600.
    std::size_t drawn = 0;
    for (const Color& pixel : png->pixels) drawn += pixel == background ? 0 : 1;
    EXPECT_GT(drawn, png->pixels.size() / 4) << "the popup and its rows cover much of the screen";
}

TEST_F(HeadlessGameTest, FocusLossAndQuitSaveAtTheClockOfThatMoment) {
    const RunResult result = Play(
        "wait 1\n"
        "clock \"01/02/2025 08:00:00\"\n"
        "focus lost\n"
        "pref lastplayedtime\n"
        "focus gained\n"
        "wait 30\n"
        "quit\n"
        "scene\n");
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, "01/02/2025 08:00:00\n") << "nothing runs after quit";
    // The clock runs on from where the script set it: 08:00:00 plus the 30 s wait. The earlier
    // save on losing focus wrote 08:00:00, so this value can come only from a save made at quit.
    EXPECT_EQ(Saved("lastplayedtime"), "01/02/2025 08:00:30\n");
}

TEST_F(HeadlessGameTest, AStopSignalSavesAndEndsCleanly) {
    for (const int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal);
        ChildProcess game(Headless());
        // The input stays open: the game is waiting for its next command.
        game.Write("wait 5\nscene\n");
        // Once this line is out, the five seconds of game time have passed, so the signal cannot
        // arrive before them and the saved time must be 10:00:05.
        ASSERT_TRUE(game.WaitForLine("start")) << game.Err();
        game.Signal(signal);
        EXPECT_EQ(game.Finish(), 0) << game.Err();
        EXPECT_EQ(Saved("lastplayedtime"), "03/12/2024 10:00:05\n");
    }
}

// Removing the lock file is no way round: the game holds the save file itself.
TEST_F(HeadlessGameTest, ASaveInUseByAnotherGameIsLeftAloneWithAClearMessageEvenWithoutItsLockFile) {
    for (const bool removeLockFile : {false, true}) {
        SCOPED_TRACE(removeLockFile);
        ChildProcess first(Headless());
        first.Write("wait 1\nscene\n");
        // The printed scene shows that the first game is up and has its save open before the
        // second one tries.
        ASSERT_TRUE(first.WaitForLine("start")) << first.Err();
        if (removeLockFile) fs::remove(dir_ / "save.db.lock");
        std::vector<std::string> quick = Headless();
        quick.insert(quick.end(), {"--save-wait", "50"});
        const RunResult second = RunGame(quick, "wait 1\nscene\n");
        // A save in use has its own status, apart from the 2 of a bad command, and the empty
        // output shows that no command of the script ran.
        EXPECT_EQ(second.status, 3);
        EXPECT_EQ(second.out, "");
        EXPECT_NE(second.err.find("Close the other game"), std::string::npos) << second.err;
        // The first game must end before the next round, which starts another on the same folder.
        first.Write("quit\n");
        EXPECT_EQ(first.Finish(), 0) << first.Err();
    }
}

// A page of the key index written over by the table's: SQLite's quick check passes it,
// the game does not. The newest backup comes back, the screen says which and from when,
// and that backup is not touched by the damaged save.
TEST_F(HeadlessGameTest, ASaveDamagedWhereOnlyTheFullCheckLooksIsToldOnScreenWithItsBackup) {
    // A clean run first, to leave both a sound save and its backup on disk.
    ASSERT_EQ(Play("wait 1\nquit\n").status, 0);
    const fs::path backup = dir_ / "save.db.bak";
    ASSERT_TRUE(fs::exists(backup));
    const std::string kept = ReadAll(backup);
    std::string save = ReadAll(dir_ / "save.db");
    ASSERT_GE(save.size(), 3 * 4096u);
    // Copies the second 4096-byte page over the third, bytes 8192 to 12287. The file keeps its
    // length, and the check above makes sure that a third page exists.
    save.replace(2 * 4096, 4096, save.substr(4096, 4096));
    // The unnamed stream closes at the end of the statement, so the bytes are on file before the
    // game starts.
    std::ofstream(dir_ / "save.db", std::ios::binary) << save;

    const RunResult result = Play("wait 1\nshown PopupSaveNotice\ntext PopupSaveNotice/Window/Text\n");
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out.substr(0, 2), "1\n");
    const std::string named = "the backup save.db.bak of ";
    const auto at = result.out.find(named);
    ASSERT_NE(at, std::string::npos) << result.out;
    // A date text such as 03/12/2024 10:00:00 is 19 characters long, so exactly that much after
    // the backup's name must parse.
    EXPECT_TRUE(ParseDateTimeText(result.out.substr(at + named.size(), 19)).has_value()) << result.out;
    EXPECT_NE(result.err.find("set aside"), std::string::npos) << result.err;
    EXPECT_EQ(ReadAll(backup), kept);
}

TEST_F(HeadlessGameTest, ABrokenSaveIsSetAsideOnceWithItsMessageAndTheGamePlaysOn) {
    // One repeated byte, so the file lacks the header every SQLite database begins with.
    std::ofstream(dir_ / "save.db", std::ios::binary) << std::string(4096, '\x5a');
    const RunResult result = Play("wait 1\nscene\n");
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, "start\n");
    const auto said = result.err.find("set aside");
    ASSERT_NE(said, std::string::npos) << result.err;
    EXPECT_EQ(result.err.find("set aside", said + 1), std::string::npos) << "told once: " << result.err;
    // rfind from position 0 can match only at the start of a name, so this counts the files whose
    // names begin with save.db.broken, whatever follows.
    int setAside = 0;
    for (const auto& entry : fs::directory_iterator(dir_))
        setAside += entry.path().filename().string().rfind("save.db.broken", 0) == 0 ? 1 : 0;
    EXPECT_EQ(setAside, 1);
}

TEST_F(HeadlessGameTest, AScriptFileIsReadLikeStdin) {
    const fs::path script = dir_ / "play.txt";
    std::ofstream(script) << "wait 1\nscene\n";
    auto args = Headless();
    args.insert(args.end(), {"--script", script.string()});
    const RunResult result = RunGame(args);
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, "start\n");
    // The script's path was added last, so back() replaces just that argument. A script that
    // cannot be read ends with status 2, like a bad command.
    args.back() = (dir_ / "missing.txt").string();
    EXPECT_EQ(RunGame(args).status, 2);
}

TEST_F(HeadlessGameTest, TheSponsorScreenCanBeWatchedHeadless) {
    auto args = Headless();
    args.insert(args.end(), {"--ads", "sponsor"});
    // 0.6 s takes the game past the half second of the preload screen. The language popup must be
    // answered before the start button can be reached.
    const std::string toHome = "wait 0.6\nclick DoneButton\nclick StartButton\nwait 0.2\n";
    // Closed during its countdown: no reward, so no boost.
    RunResult result = RunGame(args, toHome +
                                         "click BoostBtn\nwait 1.2\ntext SponsorCountdown\nclick SponsorClose\n"
                                         "wait 0.1\nshown BoostTimer\n");
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, "Reward in 4 s\n0\n");
    // No DoneButton this time: the first run answered the language popup on this same save.
    // Waiting 5.1 s outlasts the countdown, which still showed 4 s after 1.2 s, so closing now
    // earns the boost.
    result = RunGame(args,
                     "wait 0.6\nclick StartButton\nwait 0.2\nclick BoostBtn\nwait 5.1\nclick SponsorClose\n"
                     "wait 0.1\nshown BoostTimer\n");
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, "1\n");
}

}  // namespace

}  // namespace dv::test
