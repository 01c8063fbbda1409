/*
 * Checks that worker tallies pass through a save, that a reset removes them from memory and from
 * the preferences, and when time away leaves earnings to collect. The test platform holds the
 * preferences and the clock, so it outlives the catalogues built on it.
 */
#include <gtest/gtest.h>

#include "core/GameDataController.h"
#include "support/Catalogues.h"
#include "support/TestPlatform.h"
#include "workers/WorkerData.h"

namespace dv {
namespace {

TEST(WorkerSave, TalliesSurviveASaveAndGoAtAReset) {
    test::TestPlatform tp;
    {
        // This block ends the first game before the second one starts, so the second can know the
        // tallies only from what was saved.
        test::Catalogues catalogues{tp};
        catalogues.workers.HireNewWorker();
        catalogues.workers.HireNewWorker();
        catalogues.workers.UpdateMinedAmount(2, 4.5);
        catalogues.data.LocalSaveGame();
    }
    test::Catalogues catalogues{tp};
    EXPECT_EQ(catalogues.workers.GetWorkerMiningDataList(), (std::vector<double>{0, 4.5}));
    EXPECT_EQ(catalogues.workers.GetTotalWorkerMined(), 4.5);
    EXPECT_EQ(catalogues.data.GetWorkersAmount(), 2);

    catalogues.data.ResetGame();
    EXPECT_EQ(catalogues.data.GetWorkersAmount(), 0);
    EXPECT_EQ(catalogues.workers.GetTotalWorkerMined(), 0);
    EXPECT_FALSE(tp.prefs.Has("workerminingdatalist"));
    EXPECT_FALSE(tp.prefs.Has("totalminingamount"));
}

TEST(WorkerSave, OfflineEarningsNeedAHiredWorkerAndAMinuteAway) {
    struct Case {
        int workers;
        double secondsAway;
        bool pending;
    };
    // The cases sit on the limit: 59 seconds is too short and 60 is enough, while an hour without
    // a worker earns nothing.
    for (const Case& c : {Case{1, 59, false}, Case{1, 60, true}, Case{0, 3600, false}}) {
        test::TestPlatform tp;
        test::Catalogues catalogues{tp};
        for (int i = 0; i < c.workers; ++i) catalogues.workers.HireNewWorker();
        catalogues.data.SetLastPlayedTime();
        tp.clock.Advance(c.secondsAway);
        // The return value is dropped. The call is made for its effect on the collected flag,
        // which reads false while earnings are pending.
        catalogues.data.IsOfflineMiningVisible();
        EXPECT_EQ(!catalogues.data.IsOfflineMiningCollected(), c.pending)
            << c.workers << " workers, " << c.secondsAway << " s away";
    }
}

}  // namespace
}  // namespace dv
