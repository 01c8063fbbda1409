/*
 * Checks on a real SQLite save what survives when the process is killed. The test forks: the child
 * plays, writes its coin amounts at the periodic save and at the end into a pipe, and kills
 * itself; the parent reads both lists, waits for the child and opens the same save. Its loaded
 * amounts must equal those of the save, not the later ones.
 */
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/GameDataController.h"
#include "game/Game.h"
#include "market/CryptaData.h"
#include "mining/GameLifecycle.h"
#include "mining/MiningData.h"
#include "platform/ManualTime.h"
#include "platform/SqlitePreferenceStore.h"
#include "store/TempDir.h"
#include "support/TestPlatform.h"
#include "workers/WorkerData.h"

namespace dv {
namespace {

std::vector<double> HeldAmounts(Game& game) {
    std::vector<double> amounts;
    for (const auto& [id, coin] : game.Parts().cryptaData.GetCryptaList()) amounts.push_back(coin.GetAmount());
    return amounts;
}

void WriteAmounts(FILE* out, const std::vector<double>& amounts) {
    // 17 significant digits bring a double back exactly, which the equality checks in the parent
    // rely on.
    for (double amount : amounts) std::fprintf(out, "%.17g ", amount);
    std::fprintf(out, "\n");
}

std::vector<double> ReadAmounts(FILE* in) {
    // Reads by count, not by line, as fscanf skips the line break. A report cut short gives an
    // empty list, which the size check then catches.
    std::vector<double> amounts(CryptaData::kCoinCount);
    for (double& amount : amounts)
        if (std::fscanf(in, "%lf", &amount) != 1) return {};
    return amounts;
}

// The child plays on the real save for 150 s of game time, reports what it held at the
// periodic save of 120 s and at the end, and is killed without any save of its own.
[[noreturn]] void PlayAndGetKilled(const SaveLocation& location, int reportFd) {
    // The store is opened after the fork, since an SQLite connection must not be carried into a
    // child process.
    SqlitePreferenceStore prefs{location};
    ManualClock clock{test::TestNow()};
    Mt19937Random random{7};
    Scheduler scheduler{clock};
    test::TestDevice device;
    KeyLocalization localization;
    Game game{Platform{prefs, clock, random, scheduler, device, localization}};
    game.Parts().gameLifecycle.StartUp();
    for (int i = 0; i < 3; ++i) {
        game.Parts().workerData.HireNewWorker();
        game.Parts().gameDataController.UpdateItemSelectedByWorker(i + 1, 1);
        game.Parts().miningData.UpdateMiningFormula(i + 1);
    }
    AdvanceThroughDueTimes(clock, scheduler, 119.5);
    // Lands exactly on 120 s, so that timers and routines can be run apart and the amounts read
    // between them.
    clock.Advance(120 - clock.GameTime());
    scheduler.RunTimers();  // the periodic save; the pass due now comes after it
    const std::vector<double> atSave = HeldAmounts(game);
    scheduler.RunRoutines();
    AdvanceThroughDueTimes(clock, scheduler, 30);
    FILE* report = fdopen(reportFd, "w");
    WriteAmounts(report, atSave);
    WriteAmounts(report, HeldAmounts(game));
    // Flushes the buffered report into the pipe; the kill below would lose it.
    std::fclose(report);
    // SIGKILL cannot be caught, so no destructor gets a chance to save.
    raise(SIGKILL);
    _exit(1);
}

TEST(KilledProcess, KeepsTheHeldCoinsOfTheLastPeriodicSave) {
    test::TempDir dir;
    const SaveLocation location{dir.path};
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(fds[0]);
        PlayAndGetKilled(location, fds[1]);
    }
    // While the parent holds a write end, reading would never meet the end of the pipe if the
    // child died early.
    close(fds[1]);
    FILE* report = fdopen(fds[0], "r");
    const std::vector<double> atSave = ReadAmounts(report);
    const std::vector<double> atKill = ReadAmounts(report);
    std::fclose(report);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    ASSERT_EQ(atSave.size(), 54u);
    ASSERT_NE(atSave, atKill);  // the coins mined after the save are what the kill costs

    SqlitePreferenceStore prefs{location};
    test::TestPlatform tp;
    Game game{Platform{prefs, tp.clock, tp.random, tp.scheduler, tp.device, tp.localization}};
    EXPECT_EQ(game.Parts().gameDataController.GetMinedCryptaAmountList(), atSave);
    // Makes sure the match above is not one between lists of zeros.
    EXPECT_GT(atSave[1], 0);
}

}  // namespace
}  // namespace dv
