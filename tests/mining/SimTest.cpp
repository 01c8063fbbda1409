/*
 * Runs the built binary as a child process and judges its sim command by what it prints and saves.
 * RunBinary captures the text of one run, and Simulate parses that text as JSON. State passes
 * between runs through the save in a temporary directory, so the test that continues a game reuses
 * one directory and the test that compares two games takes two.
 */
#include <cstdio>
#include <numeric>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "store/TempDir.h"

namespace dv {
namespace {

// What the binary printed, its output or with "2>&1 >/dev/null" its messages; empty
// unless it ended with status 0.
std::string RunBinary(const std::string& arguments, const char* redirect = "2>/dev/null") {
    const std::string command = std::string(DV_BINARY) + " " + arguments + " " + redirect;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return "";
    std::string output;
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
    // Status 0 means a normal exit with code 0, so a crash and a refusal both come back as empty
    // text.
    return pclose(pipe) == 0 ? output : "";
}

nlohmann::json Simulate(const test::TempDir& dir, const std::string& arguments) {
    const std::string output = RunBinary("sim " + arguments + " --data-dir " + dir.path.string());
    // With exceptions off, empty or broken output becomes a discarded value, so callers check
    // is_object() before they index into it.
    return nlohmann::json::parse(output, nullptr, false);
}

TEST(Sim, PlaysHoursOfWorkersAndSavesWhatTheyMined) {
    test::TempDir dir;
    const nlohmann::json result = Simulate(dir, "--hours 1 --workers 2 --seed 3");
    ASSERT_TRUE(result.is_object()) << result.dump();
    EXPECT_EQ(result["seconds"], 3600);
    EXPECT_EQ(result["money"], 0);
    ASSERT_EQ(result["workers"].size(), 2u);
    const double tallies = result["workers"][0].get<double>() + result["workers"][1].get<double>();
    EXPECT_NEAR(result["totalMined"].get<double>(), tallies, 1e-6 * tallies);
    // Two workers, 1200 passes each, half of the draws on coin 2 at 1.3.
    EXPECT_NEAR(result["coins"]["2"].get<double>(), 2 * 1200 * 0.5 * 1.3, 150);
    EXPECT_FALSE(result["coins"].contains("1"));

    const std::string saved = RunBinary("save get minedcryptaamountlist --data-dir " + dir.path.string());
    const nlohmann::json list = nlohmann::json::parse(saved, nullptr, false);
    ASSERT_TRUE(list.is_object()) << saved;
    // Items counts from 0 and coin ids from 1, so coin 2 sits at index 1.
    EXPECT_EQ(list["Items"][1], result["coins"]["2"]);

    // The next run goes on from that save: the workers are still there, and selling turns coins into money.
    const nlohmann::json next = Simulate(dir, "--hours 0.5 --sell-every 60 --seed 3");
    ASSERT_TRUE(next.is_object());
    EXPECT_EQ(next["workers"].size(), 2u);
    EXPECT_GT(next["money"].get<double>(), 0);
}

// A run changes its save, so each one gets its own directory: in a shared one the second would
// start from the first one's result.
TEST(Sim, TheSameSeedOnTheSameSavePlaysTheSame) {
    test::TempDir first;
    test::TempDir second;
    const nlohmann::json a = Simulate(first, "--hours 2 --workers 3 --sell-every 30 --seed 11");
    const nlohmann::json b = Simulate(second, "--hours 2 --workers 3 --sell-every 30 --seed 11");
    ASSERT_TRUE(a.is_object());
    EXPECT_EQ(a, b);
}

TEST(Sim, PlaysOnAFreshSaveWhenTheSavedOneIsBrokenAndSaysSoOnce) {
    test::TempDir dir;
    // These bytes are no database. The run must still end with status 0, or messages would be
    // empty and the first search would fail.
    test::WriteFile(dir.path / "save.db", std::string(4096, 'x'));
    const std::string messages = RunBinary("sim --hours 0.1 --data-dir " + dir.path.string(), "2>&1 >/dev/null");
    const std::string told = "could not be used";
    const std::size_t first = messages.find(told);
    ASSERT_NE(first, std::string::npos) << messages;
    EXPECT_EQ(messages.find(told, first + 1), std::string::npos) << messages;
}

// A run that plays prints its JSON, so empty text stands for a refusal. "--workers 1" is refused
// because it gives no hours.
TEST(Sim, RefusesWhatItCannotPlay) {
    test::TempDir dir;
    // Huge hours and tiny sale periods would never end; nan would print no seconds.
    for (const char* arguments :
         {"--hours -1", "--hours 1 --workers 106", "--workers 1", "--hours nan", "--hours inf", "--hours 1e12",
          "--hours 1 --sell-every 0", "--hours 1 --sell-every 1e-300", "--hours 1 --sell-every nan"})
        EXPECT_EQ(RunBinary(std::string("sim ") + arguments + " --data-dir " + dir.path.string()), "") << arguments;
}

}  // namespace
}  // namespace dv
