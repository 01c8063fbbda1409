#include <gtest/gtest.h>

#include "core/GameDataController.h"
#include "support/TestPlatform.h"
#include "workers/WorkerData.h"

namespace dv {
namespace {

TEST(WorkerSave, TalliesSurviveASaveAndGoAtAReset) {
    test::TestPlatform tp;
    {
        Game game{tp.Parts()};
        game.Parts().workerData.HireNewWorker();
        game.Parts().workerData.HireNewWorker();
        game.Parts().workerData.UpdateMinedAmount(2, 4.5);
        game.Parts().gameDataController.LocalSaveGame();
    }
    Game game{tp.Parts()};
    EXPECT_EQ(game.Parts().workerData.GetWorkerMiningDataList(), (std::vector<double>{0, 4.5}));
    EXPECT_EQ(game.Parts().workerData.GetTotalWorkerMined(), 4.5);
    EXPECT_EQ(game.Parts().gameDataController.GetWorkersAmount(), 2);

    game.Parts().gameDataController.ResetGame();
    EXPECT_EQ(game.Parts().gameDataController.GetWorkersAmount(), 0);
    EXPECT_EQ(game.Parts().workerData.GetTotalWorkerMined(), 0);
    EXPECT_FALSE(tp.prefs.Has("workerminingdatalist"));
    EXPECT_FALSE(tp.prefs.Has("totalminingamount"));
}

TEST(WorkerSave, OfflineEarningsNeedAHiredWorkerAndAMinuteAway) {
    struct Case {
        int workers;
        double secondsAway;
        bool pending;
    };
    for (const Case& c : {Case{1, 59, false}, Case{1, 60, true}, Case{0, 3600, false}}) {
        test::TestPlatform tp;
        Game game{tp.Parts()};
        for (int i = 0; i < c.workers; ++i) game.Parts().workerData.HireNewWorker();
        game.Parts().gameDataController.SetLastPlayedTime();
        tp.clock.Advance(c.secondsAway);
        game.Parts().gameDataController.IsOfflineMiningVisible();
        EXPECT_EQ(!game.Parts().gameDataController.IsOfflineMiningCollected(), c.pending)
            << c.workers << " workers, " << c.secondsAway << " s away";
    }
}

}  // namespace
}  // namespace dv
