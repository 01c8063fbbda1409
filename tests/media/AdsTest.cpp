/*
 * Checks that a video request leads to at most one report, and that the report says whether the
 * viewer earned the reward. The scripted provider delivers its reports through a scheduler driven
 * by a manual clock, so tests step time instead of sleeping. The sponsor provider instead holds
 * one open countdown, which is advanced and closed by hand; closing it sends the report and frees
 * the provider for the next request. Both need Initialize before they show anything.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "platform/Clock.h"
#include "platform/Scheduler.h"
#include "platform/ads/ScriptedAdProvider.h"
#include "platform/ads/SponsorAdProvider.h"
#include "platform/ads/SponsorCountdown.h"
#include "support/TestPlatform.h"

namespace dv {
namespace {

class ScriptedAds : public testing::Test {
protected:
    // Moving the clock runs nothing by itself; Tick delivers whatever has come due, so Wait(0)
    // flushes work that is due now.
    void Wait(double seconds) {
        clock_.Advance(seconds);
        scheduler_.Tick();
    }

    ManualClock clock_{test::TestNow()};
    // Holds on to clock_, so it has to be declared after it: members are built in declaration
    // order.
    Scheduler scheduler_{clock_};
    std::vector<bool> reports_;
    AdProvider::RewardedDone Record() {
        return [this](bool completed) { reports_.push_back(completed); };
    }
};

TEST_F(ScriptedAds, EachModeReportsAsTheRealPackageWould) {
    struct Case {
        AdMode mode;
        std::vector<bool> afterClose;  // reports once the video closed at once
        std::vector<bool> afterWatch;  // reports after a full watch
    };
    // Both lists hold everything reported so far, so Skip keeps its single false through the full
    // five seconds rather than gaining a second.
    const Case cases[] = {
        {AdMode::Complete, {}, {true}},
        {AdMode::Skip, {false}, {false}},
        {AdMode::None, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        reports_.clear();
        ScriptedAdProvider ads(scheduler_, c.mode);
        ads.Initialize();
        ads.ShowRewarded(Record());
        EXPECT_TRUE(reports_.empty()) << "never reported inside the request";
        Wait(0);
        EXPECT_EQ(reports_, c.afterClose);
        // Stops at 4.9 s, just short of the full watch; the next 0.1 s reaches 5 s and releases
        // the true of Complete.
        Wait(4.9);
        EXPECT_EQ(reports_, c.afterClose);
        Wait(0.1);
        EXPECT_EQ(reports_, c.afterWatch);
    }
}

TEST_F(ScriptedAds, NothingIsAvailableBeforeInitialisation) {
    ScriptedAdProvider ads(scheduler_, AdMode::Complete);
    ads.ShowRewarded(Record());
    Wait(10);
    EXPECT_TRUE(reports_.empty());
    // A refused request is still counted, even though its callback never runs.
    EXPECT_EQ(ads.RewardedRequests(), 1);
}

TEST_F(ScriptedAds, APendingReportDiesWithTheProvider) {
    {
        ScriptedAdProvider ads(scheduler_, AdMode::Complete);
        ads.Initialize();
        ads.ShowRewarded(Record());
    }
    // The scheduler outlives the provider, so the report planned for 5 s must be dropped when the
    // provider is destroyed.
    Wait(10);
    EXPECT_TRUE(reports_.empty());
}

TEST(AdModes, ParseFromTheCommandLine) {
    EXPECT_EQ(ParseAdMode("complete"), AdMode::Complete);
    EXPECT_EQ(ParseAdMode("skip"), AdMode::Skip);
    EXPECT_EQ(ParseAdMode("none"), AdMode::None);
    EXPECT_EQ(ParseAdMode("Complete"), std::nullopt);
    EXPECT_EQ(ParseAdMode(""), std::nullopt);
}

TEST(SponsorCountdown, RewardedCountsOnlyWhenClosedAfterTheCountdown) {
    struct Case {
        double watched;
        bool completed;
    };
    for (const auto& c : {Case{0, false}, Case{3, false}, Case{4.99, false}, Case{5, true}, Case{12, true}}) {
        SCOPED_TRACE(c.watched);
        std::vector<bool> reports;
        SponsorCountdown showing(SponsorCountdown::Kind::Rewarded, [&](bool done) { reports.push_back(done); });
        showing.Advance(c.watched);
        showing.Close();
        // A second Close must not report again, or one video could pay out twice.
        showing.Close();
        EXPECT_EQ(reports, std::vector<bool>{c.completed});
        EXPECT_FALSE(showing.IsOpen());
    }
}

TEST(SponsorCountdown, CountsDownWholeSecondsAndStopsWhenClosed) {
    SponsorCountdown showing(SponsorCountdown::Kind::Rewarded, {});
    EXPECT_EQ(showing.SecondsLeft(), 5);
    showing.Advance(0.2);
    // Seconds are rounded up: 4.8 left still shows 5 and 3.8 shows 4, so 0 appears only when the
    // countdown is really over.
    EXPECT_EQ(showing.SecondsLeft(), 5);
    showing.Advance(1.0);
    EXPECT_EQ(showing.SecondsLeft(), 4);
    showing.Advance(3.8);
    EXPECT_EQ(showing.SecondsLeft(), 0);
    EXPECT_TRUE(showing.IsCountdownOver());
    // A negative step is ignored; time cannot be handed back to reopen a finished countdown.
    showing.Advance(-10);
    EXPECT_EQ(showing.SecondsLeft(), 0);

    SponsorCountdown interstitial(SponsorCountdown::Kind::Interstitial, {});
    EXPECT_TRUE(interstitial.IsCountdownOver()) << "closable at once";
    EXPECT_EQ(interstitial.SecondsLeft(), 0);
}

TEST(SponsorAdProvider, ShowsOnlyWhereAScreenCanDrawIt) {
    SponsorAdProvider ads;
    std::vector<bool> reports;
    auto record = [&](bool done) { reports.push_back(done); };
    ads.Initialize();
    ads.ShowRewarded(record);
    EXPECT_EQ(ads.Current(), nullptr) << "no screen bound: no video";

    int presented = 0;
    ads.SetPresenter([&](SponsorCountdown&) { ++presented; });
    ads.ShowRewarded(record);
    ASSERT_NE(ads.Current(), nullptr);
    ads.ShowRewarded(record);  // one showing at a time
    EXPECT_EQ(presented, 1);

    ads.Current()->Advance(5);
    ads.Current()->Close();
    // A single entry also proves that the request without a screen and the one made during a
    // showing were dropped without a report.
    EXPECT_EQ(reports, std::vector<bool>{true});
    EXPECT_EQ(ads.Current(), nullptr);
}

TEST(SponsorAdProvider, TheReportMayAskForTheNextShowing) {
    SponsorAdProvider ads;
    ads.Initialize();
    ads.SetPresenter([](SponsorCountdown&) {});
    int reports = 0;
    ads.ShowRewarded([&](bool) {
        ++reports;
        // Runs inside Close, so the finished showing must have given up its place by now, and
        // Close must not clear the new one afterwards.
        ads.ShowInterstitial();
    });
    ads.Current()->Close();
    EXPECT_EQ(reports, 1);
    ASSERT_NE(ads.Current(), nullptr);
    EXPECT_EQ(ads.Current()->GetKind(), SponsorCountdown::Kind::Interstitial);
}

}  // namespace
}  // namespace dv
