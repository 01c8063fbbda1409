/*
 * Follows the worker tallies through a save, a new Game over the same preferences and a reset,
 * then checks when offline earnings become due. The preferences belong to the test platform, which
 * outlives each Game and so stands for the device's storage between two runs.
 */
#include <gtest/gtest.h>

#include "core/GameDataController.h"
#include "support/TestPlatform.h"
#include "workers/WorkerData.h"

namespace dv {
namespace {

TEST(WorkerSave, TalliesSurviveASaveAndGoAtAReset) {
    test::TestPlatform tp;
    {
        // Lives only inside this block, so the second Game below can know the tallies from the
        // saved preferences alone.
        Game game{tp.Parts()};
        game.Workers().HireNewWorker();
        game.Workers().HireNewWorker();
        game.Workers().UpdateMinedAmount(2, 4.5);
        game.Data().LocalSaveGame();
    }
    Game game{tp.Parts()};
    EXPECT_EQ(game.Workers().GetWorkerMiningDataList(), (std::vector<double>{0, 4.5}));
    EXPECT_EQ(game.Workers().GetTotalWorkerMined(), 4.5);
    EXPECT_EQ(game.Data().GetWorkersAmount(), 2);

    game.Data().ResetGame();
    EXPECT_EQ(game.Data().GetWorkersAmount(), 0);
    EXPECT_EQ(game.Workers().GetTotalWorkerMined(), 0);
    // A reset removes the entries themselves instead of saving empty ones.
    EXPECT_FALSE(tp.prefs.Has("workerminingdatalist"));
    EXPECT_FALSE(tp.prefs.Has("totalminingamount"));
}

TEST(WorkerSave, OfflineEarningsNeedAHiredWorkerAndAMinuteAway) {
    struct Case {
        int workers;
        double secondsAway;
        bool pending;
    };
    // The first two cases sit on either side of the limit, where exactly 60 s is enough. The last
    // shows that an hour away earns nothing without a worker.
    for (const Case& c : {Case{1, 59, false}, Case{1, 60, true}, Case{0, 3600, false}}) {
        test::TestPlatform tp;
        Game game{tp.Parts()};
        for (int i = 0; i < c.workers; ++i) game.Workers().HireNewWorker();
        // Stamps the time before the clock moves on, so the advance becomes the time away.
        game.Data().SetLastPlayedTime();
        tp.clock.Advance(c.secondsAway);
        // Called for its effect, not its answer: the collected state read below is settled here.
        game.Data().IsOfflineMiningVisible();
        EXPECT_EQ(!game.Data().IsOfflineMiningCollected(), c.pending)
            << c.workers << " workers, " << c.secondsAway << " s away";
    }
}

}  // namespace
}  // namespace dv
