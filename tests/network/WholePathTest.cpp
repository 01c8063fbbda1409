/*
 * Runs the game as a separate process and judges it by the lines it prints, most of the time
 * against a toplist server started by the test. Play sets up a data folder and a script for one
 * player and hands both to RunGame. Upload first imports a save with the wanted money, then lets
 * Play rename the player. In the two ranking tests a certificate must exist before the server
 * starts, the uploads come next, and a last run reads the rows. The final two tests start the play
 * shell script instead and look at its output and the files it leaves.
 */
#include <array>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <httplib.h>
#include "platform/sdl/PngFile.h"
#include "support/FinishedTutorial.h"

#include "ToplistBinary.h"

namespace dv::test {
namespace {

namespace fs = std::filesystem;
using toplist::test::MakeCertificate;
using toplist::test::TempFolder;
using toplist::test::ToplistBinary;

// Single quotes keep the shell from splitting at spaces or expanding signs such as & and $. This
// holds for text that has no single quote of its own.
std::string Quoted(const std::string& text) { return "'" + text + "'"; }

// The game's output lines; the status of a failed run makes the test fail.
std::vector<std::string> RunGame(const std::vector<std::string>& args) {
    std::string command = Quoted(DV_BINARY);
    for (const auto& arg : args) command += " " + Quoted(arg);
    // Error output is merged into the same pipe, so a warning counts as a line too and would break
    // the exact comparisons in the tests.
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    std::string out;
    std::array<char, 4096> buffer{};
    while (const size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) out.append(buffer.data(), n);
    // pclose waits for the process to end, so a following run finds its files written. The
    // expectation does not return early: the lines are still handed back after a failed run.
    EXPECT_EQ(pclose(pipe), 0) << out;
    std::vector<std::string> lines;
    std::istringstream in(out);
    // The last newline adds no empty entry: "1\n0\n" becomes the two lines "1" and "0".
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Replaces an existing file. The stream is a temporary and closes at the end of its statement, so
// the text is on disk before a game process reads it.
void Write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

class WholePathTest : public ::testing::Test {
protected:
    TempFolder folder;

    // The folder and the device id both come from the player's name. A second call with the same
    // name therefore continues the first one's save under the same id, while different names stay
    // separate players.
    std::vector<std::string> Play(const std::string& player, const std::string& baseUrl, const std::string& script) {
        const fs::path dataDir = folder.path / player;
        Write(dataDir / "device-id", player + "\n");
        SaveTutorialFinished(dataDir);
        Write(folder.path / (player + ".script"), script);
        return RunGame({"--headless", "--data-dir", dataDir.string(), "--toplist", baseUrl, "--toplist-ca",
                        (folder.path / "toplist-cert.pem").string(), "--script",
                        (folder.path / (player + ".script")).string()});
    }

    // Sets the money, then renames the player in the settings popup.
    void Upload(const std::string& player, const std::string& money, const std::string& name,
                const std::string& baseUrl) {
        // The money is stored as text, so 7500000000, too large for a 32-bit integer, passes
        // unchanged. For "2000" the file reads {"money": {"kind": "string", "value": "2000"}}.
        Write(folder.path / (player + ".json"), R"({"money": {"kind": "string", "value": ")" + money + "\"}}");
        RunGame({"--data-dir", (folder.path / player).string(), "save", "import",
                 (folder.path / (player + ".json")).string()});
        // Must follow the import, because this run is the one that takes the imported money to the
        // server. The name stands in double quotes in the script, which keeps one with spaces,
        // such as Bob Smith, together.
        Play(player, baseUrl,
             "wait 1\nclick DoneButton\nwait 1\nclick StartButton\nwait 1\nclick SettingsButton\nclick NameField\n"
             "type \"" +
                 name + "\"\nclick RenameButton\nnetwork\nquit\n");
    }
};

// The uploads arrive as 3M, 2K and 7.5B, so neither the order of arrival nor its reverse gives the
// expected ranking. The fourth player uploads nothing beforehand and still gets a row of her own
// below the others.
TEST_F(WholePathTest, ThreeGamesUploadAndTheFourthsPopupShowsThemInOrder) {
    ASSERT_TRUE(MakeCertificate(folder.path));
    // The server gets the same certificate file that Play passes to the game as its authority. The
    // list cache time is zero because the list is read straight after the last upload.
    ToplistBinary server(folder.path, {"--cert", (folder.path / "toplist-cert.pem").string(), "--key",
                                       (folder.path / "toplist-key.pem").string(), "--db",
                                       (folder.path / "toplist.db").string(), "--list-cache-ms", "0"});
    // Without an address the uploads would have nowhere to go, so the test stops here.
    ASSERT_FALSE(server.BaseUrl().empty());
    Upload("ann", "3000000", "Ann & Co", server.BaseUrl());
    Upload("bob", "2000", "Bob Smith", server.BaseUrl());
    Upload("cy", "7500000000", "Cy", server.BaseUrl());

    const auto shown =
        Play("dee", server.BaseUrl(),
             "wait 1\nclick DoneButton\nwait 1\nclick StartButton\nwait 1\nclick LeaderboardButton\nnetwork\n"
             "shown LeaderList\nshown NoInternet\n"
             "text LeaderRow_1/Name\ntext LeaderRow_2/Name\ntext LeaderRow_3/Name\n"
             "text LeaderRow_1/Money\ntext LeaderRow_2/Money\ntext LeaderRow_3/Money\n"
             "text LeaderRow_4/Rank\ntext LeaderRow_4/Name\ntext LeaderRow_4/Money\nquit\n");
    // One entry for each query of the script, in its order: the list is shown, the no-internet
    // notice is not, then three names, three amounts and the three parts of row 4.
    EXPECT_EQ(shown, (std::vector<std::string>{"1", "0", "Cy", "Ann & Co", "Bob Smith", "7.5B$", "3M$", "2K$", "#4.",
                                               "Player", "0$"}));
}

TEST_F(WholePathTest, NamesInAnyScriptKeepTheirRowsInPlaceAndThePlayersOwnRowIsFramed) {
    ASSERT_TRUE(MakeCertificate(folder.path));
    ToplistBinary server(folder.path, {"--cert", (folder.path / "toplist-cert.pem").string(), "--key",
                                       (folder.path / "toplist-key.pem").string(), "--db",
                                       (folder.path / "toplist.db").string(), "--list-cache-ms", "0"});
    ASSERT_FALSE(server.BaseUrl().empty());
    // The falling amounts fix the ranking, so each name is expected in a known row whatever its
    // writing direction.
    Upload("heb", "3000", "שלום עולם", server.BaseUrl());
    Upload("ara", "2000", "محمد الأحمد", server.BaseUrl());
    // The name starts with U+202E, which turns the direction of the text after it. The row is
    // expected without that sign but with the U+200D joiners, which bind the three figures into
    // one family picture.
    Upload("emo", "1000", "\u202E\U0001F468\u200D\U0001F469\u200D\U0001F467 Family \U0001F3AE", server.BaseUrl());
    // Kept to be looked at.
    const fs::path shot = fs::temp_directory_path() / "digvault-toplist-names.png";
    // This is the second run in heb's folder. The upload already clicked DoneButton, so this
    // script goes straight to StartButton.
    const auto shown =
        Play("heb", server.BaseUrl(),
             "wait 1\nclick StartButton\nwait 1\nclick LeaderboardButton\nnetwork\n"
             "text LeaderRow_1/Rank\ntext LeaderRow_1/Name\ntext LeaderRow_2/Name\ntext LeaderRow_3/Name\n"
             "wait 1\nscreenshot " +
                 shot.string() + "\nquit\n");
    EXPECT_EQ(shown, (std::vector<std::string>{"#1.", "שלום עולם", "محمد الأحمد",
                                               "\U0001F468\u200D\U0001F469\u200D\U0001F467 Family \U0001F3AE"}));
    const auto png = ReadPng(shot.string());
    ASSERT_TRUE(png);
    // The left edge of the first two rows: the player's own is framed in gold, the next is not.
    const auto gold = [](Color c) { return c.r > 150 && c.g > 110 && c.b < 90; };
    // Both points have the same x and lie 80 pixels apart in height. A colour of 200, 160, 40
    // would count as gold, while a light grey of 200 in all three channels fails on blue.
    EXPECT_TRUE(gold(png->At(305, 236)));
    EXPECT_FALSE(gold(png->At(305, 316)));
}

// Port 1 on the own machine stands for a server that cannot be reached. RunGame also demands exit
// status 0, so the failed request must not end the game with an error.
TEST_F(WholePathTest, WithoutAServerThePopupSaysNoInternetAndTheGamePlaysOn) {
    const auto shown =
        Play("eve", "https://127.0.0.1:1",
             "wait 1\nclick DoneButton\nwait 1\nclick StartButton\nwait 1\nclick LeaderboardButton\nnetwork\n"
             "shown NoInternet\nshown LeaderList\nscene\nquit\n");
    EXPECT_EQ(shown, (std::vector<std::string>{"1", "0", "home"}));
}

TEST_F(WholePathTest, ThePlayScriptRunsALocalServerForTheGameAndStopsIt) {
    const fs::path dataDir = folder.path / "data";
    SaveTutorialFinished(dataDir);
    Write(folder.path / "play.script",
          "wait 1\nclick DoneButton\nwait 1\nclick StartButton\nwait 1\nclick LeaderboardButton\nnetwork\n"
          "shown LeaderList\ntext LeaderRow_1/Name\nquit\n");
    // The binaries under test, as they are: nothing is installed or built.
    const std::string command = "DV_BUILD_DIR=" + Quoted(DV_BUILD_DIR) + " bash " +
                                Quoted(DV_SOURCE_DIR "/scripts/play") + " --no-build --headless --data-dir " +
                                Quoted(dataDir.string()) + " --script " +
                                Quoted((folder.path / "play.script").string()) + " 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    std::string out;
    std::array<char, 4096> buffer{};
    while (const size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) out.append(buffer.data(), n);
    EXPECT_EQ(pclose(pipe), 0);
    // A search rather than a full comparison, since the script may print lines of its own. The two
    // answers must still be neighbours: 1 for the shown list, then the name in the first row.
    EXPECT_NE(out.find("1\nPlayer\n"), std::string::npos) << out;
    // The server said where it listened, and is gone with the game.
    const std::string log = toplist::test::ReadAll(dataDir / "toplist" / "server.log");
    EXPECT_NE(log.find("listening on https://127.0.0.1:"), std::string::npos) << log;
    // The missing pid file is taken as the sign that the server was stopped. The certificate stays
    // behind in the data folder.
    EXPECT_FALSE(fs::exists(dataDir / "toplist" / "server.pid"));
    EXPECT_TRUE(fs::exists(dataDir / "toplist" / "toplist-cert.pem"));
}

TEST_F(WholePathTest, ThePlayScriptWithoutBuildingRefusesAFolderWithoutTheGame) {
    // The build folder is the fixture's empty one. Here error output is kept, because the refusal
    // is searched for in whichever stream it was written to.
    const std::string command = "DV_BUILD_DIR=" + Quoted(folder.path.string()) + " bash " +
                                Quoted(DV_SOURCE_DIR "/scripts/play") + " --no-build --headless 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    std::string out;
    std::array<char, 4096> buffer{};
    while (const size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) out.append(buffer.data(), n);
    EXPECT_NE(pclose(pipe), 0);
    EXPECT_NE(out.find(folder.path.string() + "/digvault is not built"), std::string::npos) << out;
    EXPECT_FALSE(fs::exists(folder.path / "build.ninja")) << "nothing was configured there";
}

}  // namespace
}  // namespace dv::test
