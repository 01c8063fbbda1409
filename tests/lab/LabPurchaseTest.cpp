/*
 * Exercises the lab's upgrade purchase: the row texts for a level, the price and outcome of a buy,
 * and what a new level does to prices, mining and worker passes. The cases plant levels and
 * crystals as saved text, let the game load them, then call BuyUpgrade and compare store,
 * catalogue and mining figures. In the price table a test-mode call comes before the real one and
 * must leave the store as it was. The last case uses a store that refuses writes, where level and
 * worker interval must stay put.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ActionResult.h"
#include "core/JsonHelper.h"
#include "core/NumberText.h"
#include "items/ItemData.h"
#include "lab/GameUpgradeTexts.h"
#include "lab/LabPurchase.h"
#include "mining/EngineFixture.h"
#include "support/FillingStore.h"

namespace dv {
namespace {

// Levels as saved, loaded into the catalogue the way a purchase reloads them.
void SetLevels(test::TestPlatform& tp, Game& game, const std::vector<int>& levels) {
    tp.prefs.SetString("gameupgradelevellist", JsonHelper::ToJson(levels));
    game.Parts().gameUpgradeData.UpdateGameUpgradeListLevel();
}

// Ids count from 1 and the list from 0, so id 4 sets index 3. The id must be 1 to 9, since
// operator[] does no range check.
std::vector<int> LevelsWith(int id, int level) {
    std::vector<int> levels(9, 1);
    levels[static_cast<std::size_t>(id - 1)] = level;
    return levels;
}

// The translation keys stand for the texts, so the cases read what the row shows.
TEST(GameUpgradeTexts, CurrentValueAndNextStepOfEachUpgrade) {
    struct Case {
        int id;
        int level;
        const char* current;
        const char* next;
    };
    // For upgrade 3 the workers are the level less one: level 1 has none, level 3 has two. Level
    // 45 is the highest, so its next step is an empty text.
    const Case cases[] = {
        {1, 1, "0$ (NO_MONEY)", "+ 2.5K$"},
        {1, 2, "2.5K$", "+ 50K$"},  // the next level's whole amount
        {2, 1, "ITEM_LV 1", "+ 1 UPGRADE_LEVEL"},
        {3, 1, "0 (NO_WORKERS)", "+ 1 WORKER"},
        {3, 2, "1 WORKER", "+ 1 WORKER"},
        {3, 3, "2 WORKERS", "+ 1 WORKER"},
        {4, 1, "3 SECONDS", "- 0.25 SECONDS"},
        {4, 5, "2.1 SECONDS", "- 0.3 SECONDS"},
        {4, 45, "0.29 SECONDS", ""},
        {5, 1, "0% (NO_DISCOUNT)", "+ 20% DISCOUNT"},
        {5, 2, "20% DISCOUNT", "+ 30% DISCOUNT"},
        {6, 1, "0% INCREASE", "+ 20%"},
        {7, 1, "0% CHANCE", "+ 5%"},
        {8, 4, "150%", "+ 50%"},
        {9, 45, "600%", ""},
    };
    test::TestPlatform tp;
    Game game{tp.Parts()};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " at " + std::to_string(c.level));
        // One game serves the whole table. Each row replaces the full list of nine levels, so a
        // level from an earlier row can't linger.
        SetLevels(tp, game, LevelsWith(c.id, c.level));
        const GameUpgrade& upgrade = game.Parts().gameUpgradeData.GetGameUpgrade(c.id);
        EXPECT_EQ(GameUpgradeTexts::GetCurrentValueText(upgrade, tp.localization), c.current);
        EXPECT_EQ(GameUpgradeTexts::GetNextStepText(upgrade, tp.localization), c.next);
    }
}

class LabPurchaseTest : public test::EngineFixture {
protected:
    void SetCrystals(double crystals) { tp.prefs.SetString("activecrystals", ToNumberText(crystals)); }
    int Level(int id) { return game->Parts().gameUpgradeData.GetGameUpgrade(id).GetLevel(); }
    LabPurchase& Purchase() { return game->Parts().labPurchase; }
};

TEST_F(LabPurchaseTest, BuysTheNextLevelWhenTheCrystalsCoverItsPrice) {
    struct Case {
        const char* name;
        int id;
        int level;
        double crystals;
        ActionOutcome outcome;
        double price;
        double crystalsAfter;
        int levelAfter;
    };
    const Case cases[] = {
        {"exactly enough", 1, 1, 1, ActionOutcome::Done, 1, 0, 2},
        {"more than enough", 4, 1, 30, ActionOutcome::Done, 25, 5, 2},
        {"one short", 4, 1, 24, ActionOutcome::NotEnough, 25, 24, 1},
        {"the level before the last", 2, 44, 1.31072e97, ActionOutcome::Done, 1.31072e97, 0, 45},
        {"the highest level", 9, 45, 1e300, ActionOutcome::MaximumReached, 0, 1e300, 45},
        {"no such upgrade", 10, 1, 100, ActionOutcome::Unavailable, 0, 100, 1},
    };
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Upgrade 10 has no slot in the list, so that row prepares and later checks upgrade 1,
        // while BuyUpgrade still receives 10.
        const int id = c.id <= 9 ? c.id : 1;
        SetLevels(tp, *game, LevelsWith(id, c.level));
        SetCrystals(c.crystals);
        const auto before = tp.prefs.All();
        const ActionResult tested = Purchase().BuyUpgrade(c.id, ActionMode::Test);
        EXPECT_EQ(tp.prefs.All(), before) << "a test changes nothing";
        const ActionResult done = Purchase().BuyUpgrade(c.id);
        EXPECT_EQ(tested.outcome, c.outcome);
        EXPECT_EQ(done.outcome, c.outcome);
        EXPECT_DOUBLE_EQ(done.price, c.price);
        // Only NotEnough names a currency and a gap: 24 crystals against a price of 25 give a
        // shortBy of 1.
        const bool short_ = c.outcome == ActionOutcome::NotEnough;
        EXPECT_EQ(done.lacking, short_ ? Currency::Crystals : Currency::None);
        EXPECT_DOUBLE_EQ(done.shortBy, short_ ? c.price - c.crystals : 0);
        EXPECT_DOUBLE_EQ(Data().GetPlayerActiveCrystals(), c.crystalsAfter);
        EXPECT_EQ(Level(id), c.levelAfter);
        EXPECT_EQ(Data().GetGameUpgradeLevelList()[static_cast<std::size_t>(id - 1)], c.levelAfter);
    }
}

// Each new level counts at once, through the recomputation its upgrade needs.
TEST_F(LabPurchaseTest, TheNewLevelIsInForceAtOnce) {
    Start();
    SetCrystals(1000);
    const double itemPrice = game->Parts().itemData.GetItem(2)->GetPrice();
    const double tapAmount = Coin(2).GetPlayerMining();
    ASSERT_TRUE(Purchase().BuyUpgrade(4).IsDone());
    // Upgrade 4 goes from 3 seconds to 2.75, which a float holds exactly, so plain equality works.
    EXPECT_EQ(game->Parts().miningData.GetWorkerMiningTime(), 2.75f);
    ASSERT_TRUE(Purchase().BuyUpgrade(5).IsDone());
    EXPECT_DOUBLE_EQ(game->Parts().itemData.GetItem(2)->GetPrice(), itemPrice * 0.8);
    ASSERT_TRUE(Purchase().BuyUpgrade(6).IsDone());
    EXPECT_GT(Coin(2).GetPlayerMining(), tapAmount);
    ASSERT_TRUE(Purchase().BuyUpgrade(7).IsDone());
    EXPECT_EQ(game->Parts().cryptaData.GetBonusMiningChance(), 5);
}

// Notes the game time at each mined-amount refresh, which makes the worker passes visible to the
// test. It keeps a reference to the clock, which has to outlive it.
struct RefreshTimes : CryptaListView {
    const Clock& clock;
    std::vector<double> times;
    explicit RefreshTimes(const Clock& c) : clock(c) {}
    void UpdateCryptaMinedAmount(int) override { times.push_back(clock.GameTime()); }
};

// The pass already waited for keeps its time; the one after waits the new interval.
TEST_F(LabPurchaseTest, AFasterWorkerLevelCountsFromTheNextPass) {
    Start();
    HireWorker();
    RefreshTimes passes{tp.clock};
    Engine().SetCryptaList(&passes);
    SetCrystals(25);
    Run(1);
    ASSERT_TRUE(Purchase().BuyUpgrade(4).IsDone());
    Run(9);
    // Bought at second 1, the level leaves the pass at 3 alone. Then 2.75 is added each time,
    // giving 5.75 and 8.5; the next would come at 11.25, after the ten seconds run here.
    ASSERT_EQ(passes.times.size(), 3u);
    EXPECT_NEAR(passes.times[0], 3, 1e-6);
    EXPECT_NEAR(passes.times[1], 5.75, 1e-6);
    EXPECT_NEAR(passes.times[2], 8.5, 1e-6);
    // The view is a local and dies before the fixture's engine, which must not keep a pointer to
    // it.
    Engine().SetCryptaList(nullptr);
}

TEST(LabPurchaseRefused, ASaveThatRefusesChangesNothing) {
    test::TestPlatform tp;
    test::FillingStore prefs;
    Game game{Platform{prefs, tp.clock, tp.random, tp.scheduler, tp.device, tp.localization}};
    prefs.SetString("activecrystals", "100");
    const auto before = prefs.All();
    // 100 crystals cover the price of 25, so the refusal has to come from the failed write and not
    // from the price.
    prefs.full = true;
    EXPECT_EQ(game.Parts().labPurchase.BuyUpgrade(4).outcome, ActionOutcome::NotSaved);
    prefs.full = false;
    EXPECT_EQ(prefs.All(), before);
    EXPECT_EQ(game.Parts().gameUpgradeData.GetGameUpgrade(4).GetLevel(), 1);
    EXPECT_EQ(game.Parts().miningData.GetWorkerMiningTime(), 3.0f);
}

}  // namespace
}  // namespace dv
