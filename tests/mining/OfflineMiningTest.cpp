#include <vector>

#include "core/DateTimeText.h"
#include "mining/EngineFixture.h"
#include "mining/GameLifecycle.h"
#include "mining/OfflineMining.h"

namespace dv {
namespace {

// Item 1 weighs coin 2 at 50 and coin 3 at 3; a worker pass mines 1.3 of either.

TEST(OfflinePasses, SinglePrecisionRoundedHalfToEven) {
    struct Case {
        double seconds;
        double workerSpeed;
        double passes;
    };
    for (const Case& c : {Case{3600, 3000, 1200}, Case{10, 4000, 2}, Case{14, 4000, 4}, Case{18, 4000, 4},
                          Case{11, 4000, 3}, Case{86400, 290, 297931}})
        EXPECT_EQ(OfflineMining::OfflinePasses(c.seconds, c.workerSpeed), c.passes) << c.seconds << " s";
}

struct RecordingPanel : OfflineMiningView {
    std::vector<OfflineAmounts> shown;
    void ShowOfflineMining(const OfflineAmounts& amounts) override { shown.push_back(amounts); }
};

class Offline : public test::EngineFixture {
protected:
    RecordingPanel panel;

    OfflineMining& Earnings() { return Engine().GetOfflineMining(); }
    void Away(double seconds) {
        tp.prefs.SetString("lastplayedtime", ToDateTimeText(AddSeconds(tp.clock.Now(), -seconds)));
    }
    void StartWithPanel() {
        Start();
        Earnings().SetPanel(&panel);
    }
};

TEST_F(Offline, AnHourWithOneWorkerIsTheExpectedYieldOf1200Passes) {
    StartWithPanel();
    HireWorker();
    Away(3600);
    EXPECT_TRUE(Earnings().CalculateOfflineMining());
    ASSERT_EQ(panel.shown.size(), 1u);
    ASSERT_EQ(panel.shown[0].size(), 2u);
    EXPECT_EQ(panel.shown[0][0].first, 2);
    EXPECT_DOUBLE_EQ(panel.shown[0][0].second, 12 * 50 * 1.3);
    EXPECT_EQ(panel.shown[0][1].first, 3);
    EXPECT_DOUBLE_EQ(panel.shown[0][1].second, 12 * 3 * 1.3);
    EXPECT_EQ(game->Parts().workerData.GetMinedAmount(1), 0);  // offline earnings are no worker's tally
}

TEST_F(Offline, TwoWorkersWithTheSameItemAddUpOnTheSameCoins) {
    StartWithPanel();
    HireWorker();
    HireWorker();
    Away(3600);
    Earnings().CalculateOfflineMining();
    ASSERT_EQ(panel.shown.size(), 1u);
    EXPECT_DOUBLE_EQ(panel.shown[0][0].second, 2 * 12 * 50 * 1.3);
    EXPECT_DOUBLE_EQ(panel.shown[0][1].second, 2 * 12 * 3 * 1.3);
}

TEST_F(Offline, TooShortAwayOrNoWorkerEarnsNothingAndShowsNoPanel) {
    StartWithPanel();
    Away(10 * 86400);
    EXPECT_FALSE(Earnings().CalculateOfflineMining());  // no worker, however long
    HireWorker();
    Away(9);
    EXPECT_FALSE(Earnings().CalculateOfflineMining());
    EXPECT_TRUE(Earnings().GetOfflineMinedCryptaList().empty());
    Away(-3600);  // a clock set back
    EXPECT_FALSE(Earnings().CalculateOfflineMining());
    EXPECT_TRUE(panel.shown.empty());
}

TEST_F(Offline, TakingTheEarningsCreditsThemOnceAndEndsTheOfflinePeriod) {
    Start();
    HireWorker();
    Away(3600);
    Data().SetIsOfflineMiningCollected(false);
    Earnings().CalculateOfflineMining();
    Earnings().CollectOfflineCoinsWithoutDouble();
    EXPECT_DOUBLE_EQ(Coin(2).GetAmount(), 780);
    EXPECT_TRUE(Data().IsOfflineMiningCollected());
    EXPECT_EQ(Data().GetLastPlayedTime(), "03/12/2024 10:00:00");
    EXPECT_DOUBLE_EQ(Data().GetMinedCryptaAmountList()[1], 780);  // saved with the new start
    Earnings().CollectOfflineCoinsWithoutDouble();                // a second press pays nothing
    EXPECT_DOUBLE_EQ(Coin(2).GetAmount(), 780);
}

TEST_F(Offline, TheDoublingVideoPaysTwiceWhatItWasHanded) {
    Start();
    HireWorker();
    Away(3600);
    Data().SetIsOfflineMiningCollected(false);
    Earnings().CalculateOfflineMining();
    const OfflineAmounts handed = Earnings().GetOfflineMinedCryptaList();
    Earnings().CollectOfflineCoinsDoubled(handed);
    EXPECT_DOUBLE_EQ(Coin(2).GetAmount(), 1560);
    EXPECT_DOUBLE_EQ(Coin(3).GetAmount(), 93.6);
    EXPECT_TRUE(Data().IsOfflineMiningCollected());
    EXPECT_DOUBLE_EQ(Data().GetMinedCryptaAmountList()[2], 93.6);
}

// The desktop game mines live while it runs, focused or not: offline earnings owe only the
// time it did not run, each second once.
TEST_F(Offline, PendingEarningsOweTheTimeAwayOnceWhateverIsPlayedLiveMeanwhile) {
    tp.prefs.SetString("workerminingdatalist", R"({"Items":[0]})");
    tp.prefs.SetString("itemselectedbyworkerslist", R"({"Items":[1,1]})");
    Away(3600);
    StartWithPanel();
    ASSERT_FALSE(Data().IsOfflineMiningCollected());
    GameLifecycle& lifecycle = game->Parts().gameLifecycle;
    Run(60);
    lifecycle.OnFocusLost();
    // The minute played live moves the start on: a crash now owes the same hour next time.
    EXPECT_EQ(Data().GetLastPlayedTime(), "03/12/2024 09:01:00");
    lifecycle.OnFocusGained();
    EXPECT_TRUE(panel.shown.empty()) << "the game ran in the background";

    Earnings().CalculateOfflineMining();  // the hour away: 1200 passes
    ASSERT_EQ(panel.shown.size(), 1u);
    EXPECT_DOUBLE_EQ(panel.shown[0][0].second, 12 * 50 * 1.3);
    const double before = Coin(2).GetAmount();
    EXPECT_TRUE(Earnings().CollectOfflineCoinsWithoutDouble().IsDone());
    EXPECT_DOUBLE_EQ(Coin(2).GetAmount() - before, 12 * 50 * 1.3);
    EXPECT_EQ(Data().GetLastPlayedTime(), "03/12/2024 10:01:00");
    EXPECT_EQ(Earnings().CollectOfflineCoinsWithoutDouble().outcome, ActionOutcome::Unavailable) << "taken once";

    // Collected: the saves move the start along; a minute in the background owes nothing.
    Run(60);
    EXPECT_EQ(Data().GetLastPlayedTime(), "03/12/2024 10:02:00");
    lifecycle.OnFocusLost();
    const double mined = game->Parts().workerData.GetMinedAmount(1);
    Run(55);
    lifecycle.OnFocusGained();
    EXPECT_EQ(panel.shown.size(), 1u);
    EXPECT_GT(game->Parts().workerData.GetMinedAmount(1), mined) << "paid once: live, in the background";
}

TEST_F(Offline, AFrameGapIsTimeAwayPaidOnceAndNeverMinedLive) {
    StartWithPanel();
    HireWorker();
    Run(1);
    GameLifecycle& lifecycle = game->Parts().gameLifecycle;
    struct Case {
        double frame, wall, gameTime;
        std::size_t offers;
    };
    // A frame as the loop saw it and as the wall clock moved (a suspended machine stops the loop's clock).
    for (const Case& c : {Case{1.0 / 60, 1.0 / 60, 1.0 / 60, 0}, Case{4, 4, 4, 0}, Case{1.0 / 60, 3600, 0, 1},
                          Case{3600, 3600, 0, 2}}) {
        SCOPED_TRACE(c.wall);
        EXPECT_DOUBLE_EQ(lifecycle.OnFrame(c.frame, c.wall), c.gameTime);
        EXPECT_EQ(panel.shown.size(), c.offers);
    }
    // The second hour joined the first, still owed: two hours, 2400 passes, and no pass mined live.
    EXPECT_DOUBLE_EQ(panel.shown[1][0].second, 24 * 50 * 1.3);
    EXPECT_EQ(game->Parts().workerData.GetMinedAmount(1), 0);
}

}  // namespace
}  // namespace dv
