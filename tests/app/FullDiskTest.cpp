#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "platform/SqlitePreferenceStore.h"

namespace dv::test {

namespace {

namespace fs = std::filesystem;

constexpr const char* kMarker = "full-disk-marker";

// The save on a small filesystem of its own, which the test can fill. Mounting needs root;
// without it the test says so and is skipped.
class SmallDisk : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("digvault-disk-" + std::to_string(std::random_device{}()));
        fs::create_directories(dir_);
    }
    void TearDown() override {
        if (mounted_) std::system(("umount " + dir_.string()).c_str());
        fs::remove_all(dir_);
    }
    bool Mount(const std::string& options) {
        mounted_ =
            std::system(("mount -t tmpfs -o " + options + " tmpfs " + dir_.string() + " 2>/dev/null").c_str()) == 0;
        return mounted_;
    }
    fs::path Save() const { return dir_ / "save"; }
    std::vector<std::string> Game() const {
        return {DV_BINARY, "--headless",          "--data-dir", Save().string(),
                "--clock", "03/12/2024 10:00:00", "--seed",     "7"};
    }
    // Writes zeros until the disk refuses them.
    void Fill() {
        std::ofstream filler(dir_ / "filler", std::ios::binary);
        const std::string block(4096, '\0');
        while (filler.write(block.data(), static_cast<std::streamsize>(block.size())) && filler.flush()) {
        }
    }
    void Empty() { fs::remove(dir_ / "filler"); }
    // The answers the game printed to the commands, up to the marker.
    std::vector<std::string> Ask(ChildProcess& game, const std::string& commands) {
        const std::string marker = Marker(++asked_);
        game.Write(commands + "pref " + marker + "\n");
        if (!game.WaitForLine(marker)) {
            ADD_FAILURE() << game.Err();
            return {};
        }
        std::vector<std::string> lines;
        std::istringstream out(game.Out().substr(read_));
        for (std::string line; std::getline(out, line);) lines.push_back(line);
        read_ = game.Out().size();
        lines.pop_back();
        return lines;
    }

    // A saved value per question, printed after its answers: the test waits for it.
    static std::string Marker(int n) { return std::string(kMarker) + std::to_string(n); }

    fs::path dir_;
    bool mounted_ = false;
    std::size_t read_ = 0;
    int asked_ = 0;
};

TEST_F(SmallDisk, AFullDiskStopsNoGameAndDamagesNoSave) {
    if (!Mount("size=16m")) GTEST_SKIP() << "mounting a small filesystem needs root";
    {
        SqlitePreferenceStore prefs{SaveLocation{Save()}};
        prefs.SetInt("is_first_launch", 0);
        prefs.SetInt("tutorialdialogid", 9999999);
        for (int n = 1; n <= 4; ++n) prefs.SetString(Marker(n), Marker(n));
        prefs.SetString("minedcryptaamountlist", R"({"Items":[0,100,100]})");
    }
    ChildProcess game(Game());
    const auto sold = Ask(game,
                          "wait 1\nclick StartButton\nwait 1\nclick BankButton\nwait 1\n"
                          "click BankCrypta_2/SellButton\nshown SaveWarning\npref money\n");
    ASSERT_EQ(sold.size(), 2u);
    EXPECT_EQ(sold[0], "0");
    const std::string& money = sold[1];

    Fill();
    // The sale is refused whole, the player is told, and the game goes on.
    EXPECT_EQ(Ask(game, "click BankCrypta_3/SellButton\nshown SaveWarning\npref money\ntext BankCrypta_3/Amount\n"),
              (std::vector<std::string>{"1", money, "100"}));
    EXPECT_EQ(Ask(game, "wait 61\nshown SaveWarning\n"), std::vector<std::string>{"1"})
        << "the periodic save failed too";

    Empty();
    const auto recovered = Ask(game,
                               "wait 60\nshown SaveWarning\ntext SaveWarning\nwait 5\nshown SaveWarning\n"
                               "click BankCrypta_3/SellButton\n");
    EXPECT_EQ(recovered, (std::vector<std::string>{"1", "Progress is saved again.", "0"}));
    game.Write("quit\n");
    EXPECT_EQ(game.Finish(), 0) << game.Err();
    EXPECT_NE(game.Err().find("progress cannot be saved"), std::string::npos) << game.Err();

    // The save opens as it is, set aside nowhere, with its last committed state.
    SqlitePreferenceStore prefs{SaveLocation{Save()}};
    EXPECT_EQ(prefs.OpenReport().outcome, SaveOpenReport::Outcome::Opened);
    EXPECT_NE(prefs.GetString("money", ""), money) << "the sale after the disk emptied is saved";
    for (const auto& entry : fs::directory_iterator(Save()))
        EXPECT_EQ(entry.path().string().find("broken"), std::string::npos) << entry.path();
}

// A data folder the game cannot write is a clear error at start, not a game that cannot save.
TEST_F(SmallDisk, AReadOnlyDataFolderIsAClearErrorAtStart) {
    if (!Mount("size=1m,ro")) GTEST_SKIP() << "mounting a small filesystem needs root";
    const RunResult run = RunGame({DV_BINARY, "--headless", "--data-dir", dir_.string()}, "quit\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("the save cannot be used"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("Read-only file system"), std::string::npos) << run.err;
}

}  // namespace

}  // namespace dv::test
