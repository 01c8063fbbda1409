/*
 * Checks battery upgrades from start to end: ten batteries of a level are paid at once and one of
 * the next level arrives eight hours later. UpgradeBattery stores an end time for the level, and
 * CheckUpgradeList completes those whose end has passed and clears them. A watched video moves the
 * end closer. Time is a manual clock, so the tests can stand a second before an end or days after
 * it. The last test uses a real database to carry an upgrade across a restart.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "BatteryFixture.h"
#include "batteries/BatteryUpgrade.h"
#include "platform/SqlitePreferenceStore.h"
#include "rewards/AdvController.h"

namespace dv::test {
namespace {

using Outcome = ActionOutcome;

class Upgrades : public BatteryGame {
protected:
    BatteryUpgrade& Rules() { return game->Parts().batteryUpgrade; }
};

// Runs each case first as a test and then for real: both must give the same outcome, and a refusal
// must leave the store as it was.
TEST_F(Upgrades, WhoMayStartAnUpgrade) {
    struct Case {
        const char* what;
        int level;
        int stock;
        bool running;
        Outcome outcome;
    };
    const Case cases[] = {
        {"exactly ten", 2, 10, false, Outcome::Done},
        {"nine are too few", 2, 9, false, Outcome::NotEnough},
        {"one per level at a time", 2, 30, true, Outcome::Unavailable},
        {"the top level has none", 9, 50, false, Outcome::MaximumReached},
        {"no level 0", 0, 50, false, Outcome::Unavailable},
        {"no level 10", 10, 50, false, Outcome::Unavailable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<int> stock(9, 0);
        // Stock and ends are indexed by level minus one. Levels 0 and 10 have no slot, so writing
        // one for them would run outside the vector.
        if (c.level >= 1 && c.level <= 9) stock[static_cast<std::size_t>(c.level - 1)] = c.stock;
        SetStock(stock);
        // An empty end means that no upgrade of that level is running.
        std::vector<std::string> ends(9);
        if (c.running) ends[static_cast<std::size_t>(c.level - 1)] = InSeconds(100);
        SetEnds(ends);
        const auto before = prefs.All();
        EXPECT_EQ(Rules().UpgradeBattery(c.level, ActionMode::Test).outcome, c.outcome);
        EXPECT_EQ(prefs.All(), before) << "a test changes nothing";
        const ActionResult result = Rules().UpgradeBattery(c.level);
        EXPECT_EQ(result.outcome, c.outcome);
        if (c.outcome == Outcome::NotEnough) {
            EXPECT_EQ(result.lacking, Currency::Batteries);
            // Nine batteries of the ten needed are short by 1.
            EXPECT_EQ(result.shortBy, 10 - c.stock);
        }
        if (c.outcome != Outcome::Done) {
            EXPECT_EQ(prefs.All(), before);
        }
    }
}

TEST_F(Upgrades, TenOfALevelBecomeOneOfTheNextOnlyAfterEightHours) {
    SetStock({10, 0, 0, 0, 0, 0, 0, 0, 0});
    ASSERT_TRUE(Rules().UpgradeBattery(1).IsDone());
    EXPECT_EQ(Data().GetBatteryAmount(1), 0);
    // The clock has not moved since the start, so the end must read exactly eight hours from now.
    EXPECT_EQ(Rules().EndText(1), InSeconds(28800));

    // One second short: the check finds nothing due, gives no battery and leaves the upgrade
    // running.
    clock.Advance(28799);
    EXPECT_EQ(Rules().CheckUpgradeList().outcome, Outcome::Unavailable);
    EXPECT_EQ(Data().GetBatteryAmount(2), 0);
    EXPECT_TRUE(Rules().IsUpgrading(1));

    // Opened long after the end: still exactly one.
    clock.Advance(5 * 28800);
    EXPECT_TRUE(Rules().CheckUpgradeList().IsDone());
    // The first check cleared the end, so a second one finds nothing and cannot give another
    // battery.
    EXPECT_EQ(Rules().CheckUpgradeList().outcome, Outcome::Unavailable);
    EXPECT_EQ(Data().GetBatteryAmount(2), 1);
    EXPECT_FALSE(Rules().IsUpgrading(1));
}

// An unreadable end must not lock a level for good, so it counts as passed.
TEST_F(Upgrades, AnEndThatCannotBeReadCompletesAtOnce) {
    SetStock({0, 0, 0, 4, 0, 0, 0, 0, 0});
    SetEnds({"", "", "", "not a time", "13/45/2024 99:00:00", "", "", "", ""});
    EXPECT_TRUE(Rules().CheckUpgradeList().IsDone());
    // Levels 4 and 5 had the unreadable ends, so levels 5 and 6 gain one each. The four level 4
    // batteries stay, since completing takes nothing from the stock.
    EXPECT_EQ(Data().GetBatteryList(), (std::vector<int>{0, 0, 0, 4, 1, 1, 0, 0, 0}));
    EXPECT_EQ(Data().GetUpgradeList(), std::vector<std::string>(9));
}

TEST_F(Upgrades, ARefusedSaveChangesNothing) {
    SetStock({10, 10, 0, 0, 0, 0, 0, 0, 0});
    // Level 2 ended a second ago and level 1 has its ten, so each call below has work to do and
    // fails only at the save.
    SetEnds({"", InSeconds(-1), "", "", "", "", "", "", ""});
    prefs.full = true;
    const auto before = prefs.All();
    EXPECT_EQ(Rules().UpgradeBattery(1).outcome, Outcome::NotSaved);
    EXPECT_EQ(Rules().CheckUpgradeList().outcome, Outcome::NotSaved);
    EXPECT_EQ(Rules().UpgradeInstantly(2).outcome, Outcome::NotSaved);
    EXPECT_EQ(prefs.All(), before);
}

// The video halves what is left, by whole seconds; under a minute it ends the upgrade.
TEST_F(Upgrades, AWatchedVideoHalvesWhatIsLeft) {
    struct Case {
        double left;
        double newLeft;
    };
    // Halving drops the fraction: 61 seconds leave 30. From 59 down, the end is moved to an hour
    // ago, so that the next check completes the upgrade; an end already past is treated the same
    // way.
    const Case cases[] = {{61, 30}, {60, 30}, {59, -3600}, {-10, -3600}, {28800, 14400}};
    AdvRequester requester;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left);
        SetEnds({"", "", InSeconds(c.left), "", "", "", "", "", ""});
        // The level is given when the video starts; the finishing call says only whether it was
        // watched.
        game->Parts().advController.PlayInstantUpgradeAdv(3, requester);
        EXPECT_TRUE(game->Parts().advController.InstantUpgradeFinished(true).IsDone());
        EXPECT_EQ(Rules().EndText(3), InSeconds(c.newLeft));
    }
}

// Counts redraws in place of the real list.
struct RecordingList : BatteryListView {
    int draws = 0;
    void DrawBatteryList() override { ++draws; }
};

// A skipped video and a video for an idle level both leave the list alone; the redraw comes with
// the one that moved an end.
TEST_F(Upgrades, TheVideoRedrawsTheListOnlyWhenItHastened) {
    RecordingList list;
    game->Parts().advController.SetBatteryList(&list);
    AdvRequester requester;
    SetEnds({"", "", InSeconds(600), "", "", "", "", "", ""});
    const auto before = prefs.All();
    game->Parts().advController.PlayInstantUpgradeAdv(3, requester);
    EXPECT_EQ(game->Parts().advController.InstantUpgradeFinished(false).outcome, ActionOutcome::NotWatched);
    EXPECT_EQ(prefs.All(), before) << "a skipped video changes nothing";
    game->Parts().advController.PlayInstantUpgradeAdv(4, requester);
    EXPECT_EQ(game->Parts().advController.InstantUpgradeFinished(true).outcome, ActionOutcome::Unavailable)
        << "level 4 is idle";
    EXPECT_EQ(list.draws, 0);
    game->Parts().advController.PlayInstantUpgradeAdv(3, requester);
    EXPECT_TRUE(game->Parts().advController.InstantUpgradeFinished(true).IsDone());
    EXPECT_EQ(list.draws, 1);
    // The list is local to this test and dies before the game does, so the controller must let go
    // of it here.
    game->Parts().advController.SetBatteryList(nullptr);
}

TEST(UpgradeAcrossARestart, AnUpgradeThatEndsWhileTheGameIsClosedCompletesOnReopening) {
    namespace fs = std::filesystem;
    // The random name keeps runs at the same time from sharing one save.
    const fs::path dir = fs::temp_directory_path() / ("digvault-upgrade-" + std::to_string(std::random_device{}()));
    fs::create_directories(dir);
    // Declared outside the sessions, so time carries on while the game is closed.
    ManualClock clock{TestNow()};
    Mt19937Random random{1};
    Scheduler scheduler{clock};
    TestDevice device;
    KeyLocalization localization;
    // One session of the game: the store is opened and the game built on it, and both are gone
    // when the call returns, the game first. What the next session knows has to come from the
    // saved file.
    auto run = [&](auto&& body) {
        SqlitePreferenceStore prefs{SaveLocation{dir}};
        Game game(Platform{prefs, clock, random, scheduler, device, localization});
        body(game);
    };
    run([](Game& game) {
        game.Parts().gameDataController.UpdateBatteryList(1, 12);
        ASSERT_TRUE(game.Parts().batteryUpgrade.UpgradeBattery(1).IsDone());
    });
    // Exactly eight hours pass with no game running.
    clock.Advance(28800);
    run([](Game& game) {
        EXPECT_TRUE(game.Parts().batteryUpgrade.CheckUpgradeList().IsDone());
        // Twelve less the ten paid leaves two, and the finished upgrade adds one of level 2.
        EXPECT_EQ(game.Parts().gameDataController.GetBatteryList(), (std::vector<int>{2, 1, 0, 0, 0, 0, 0, 0, 0}));
    });
    // A third session shows that the completion was saved too, not just made in memory.
    run([](Game& game) { EXPECT_FALSE(game.Parts().batteryUpgrade.IsUpgrading(1)); });
    // Removed after the last session, once the store no longer has its file open.
    fs::remove_all(dir);
}

}  // namespace
}  // namespace dv::test
