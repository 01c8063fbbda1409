/*
 * Follows a battery from the stock into an item's slot and, after an eight-hour removal, back to
 * the stock. Every test runs a whole game over a store, a clock and a scripted ad provider held by
 * the fixture, so time moves only when a test advances it and the save outlives a restart.
 * Inserting and starting a removal act at once, but a removal that has run out is completed only
 * when the slots are next redrawn. Most checks compare the save with the battery mark kept on the
 * item.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "batteries/BatteryInsertion.h"
#include "core/DateTimeText.h"
#include "core/GameDataController.h"
#include "core/JsonHelper.h"
#include "game/Game.h"
#include "items/InsertedItems.h"
#include "items/ItemData.h"
#include "market/CryptaData.h"
#include "platform/ManualTime.h"
#include "platform/ads/ScriptedAdProvider.h"
#include "rewards/AdvController.h"
#include "support/FillingGame.h"
#include "support/FillingStore.h"
#include "support/TestPlatform.h"

namespace dv {
namespace {

// One action of a table of them, by what it is.
struct ActionCase {
    const char* name;
    std::function<ActionResult()> action;
};

// Stands in for the screen's list and counts how often it is asked to redraw.
struct CountingList : InsertedItemListView {
    int draws = 0;
    void DrawInsertedItemList() override { ++draws; }
};

// The player owns items 1 to 3 and holds batteries of level 2; a removal takes eight hours
// from the tests' 10:00:00.
class Slots : public ::testing::Test, protected test::FillingGameParts {
protected:
    Slots() { Start(); }

    void Start() {
        game = std::make_unique<Game>(Parts());
        ads.Initialize();
    }
    // The game closes and opens again over the same save.
    void Restart() {
        // The old game goes first: assigning the new one directly would build it while the old one
        // was still alive over the same store.
        game.reset();
        Start();
    }
    // Worker 0 is the player; another id gives the items to a worker.
    void Own(std::initializer_list<int> items, int workerId = 0) {
        for (int item : items) Data().UpdatePurchasedItemList(workerId, item, true);
    }
    GameDataController& Data() { return game->Parts().gameDataController; }
    InsertedItems& Slot() { return game->Parts().insertedItems; }
    BatteryInsertion& Insertion() { return game->Parts().batteryInsertion; }
    int Stock(int level) { return Data().GetBatteryAmount(level); }
    // The item is dereferenced unchecked, so the index must be one from the catalogue, 1 to 52.
    int InItem(int item) { return game->Parts().itemData.GetItem(item)->GetInsertedBatteryLevel(); }
    double Coin2Mining() { return game->Parts().cryptaData.GetCoinData(2).GetPlayerMining(); }
    // The disk is full: the action is refused and nothing changes, in the save or in the items.
    void RefusedWhole(const std::function<ActionResult()>& action) {
        // The action must get as far as saving, and item 2 must already hold a level 2 battery, or
        // the last check fails for another reason. The disk has room again before the save is
        // compared, so later steps can write.
        const auto before = prefs.All();
        prefs.full = true;
        EXPECT_EQ(action().outcome, ActionOutcome::NotSaved);
        prefs.full = false;
        EXPECT_EQ(prefs.All(), before);
        EXPECT_EQ(InItem(2), 2) << "still in the item";
    }
    std::string At(double secondsFromStart) { return ToDateTimeText(AddSeconds(test::TestNow(), secondsFromStart)); }

    std::unique_ptr<Game> game;
};

TEST_F(Slots, ABatteryGoesInAtOnceAndItsBonusWorksAtOnce) {
    Own({1});
    Data().UpdateBatteryList(1, 3);
    const double before = Coin2Mining();
    EXPECT_TRUE(Insertion().InsertBatteryInItem(1, 1, ActionMode::Test).IsDone());
    EXPECT_EQ(Stock(1), 3) << "a test changes nothing";
    ASSERT_TRUE(Insertion().InsertBatteryInItem(1, 1).IsDone());
    EXPECT_EQ(Stock(1), 2);
    // The list is zero-based: item 1 is entry 0.
    EXPECT_EQ(Data().GetInsertedItemList()[0], 1);
    EXPECT_EQ(InItem(1), 1) << "the item's battery mark follows";
    EXPECT_DOUBLE_EQ(Coin2Mining(), 2 * before) << "a level 1 battery doubles the first coin";
}

TEST_F(Slots, ARemovalStartedAtTenEndsAtSixteenHundredAndReturnsExactlyOneBattery) {
    Own({1, 2});
    Data().UpdateBatteryList(2, 3);
    ASSERT_TRUE(Insertion().InsertBatteryInItem(2, 2).IsDone());
    ASSERT_TRUE(Slot().StartBatteryRemoval(2).IsDone());
    // Eight hours, or 28800 seconds, after 10:00:00 is 18:00:00 on the same day.
    EXPECT_EQ(Data().RemoveEndTime(2), "03/12/2024 18:00:00");
    EXPECT_EQ(InsertedItems::GetWaitTime(), 28800);
    struct Case {
        double at;
        bool completed;
    };
    for (const Case c : {Case{28799, false}, Case{28800, true}, Case{30000, true}}) {
        SCOPED_TRACE(c.at);
        // The case times count from the start of the test, so the clock advances by the difference
        // only: 28799 seconds, then 1, then 1200.
        clock.Advance(c.at - SecondsBetween(test::TestNow(), clock.Now()));
        const bool done = Slot().UpdateRemoveList().IsDone();
        // At 30000 the removal is already settled, so the redraw finds nothing to do and reports
        // that it did nothing.
        EXPECT_EQ(done, c.completed && c.at == 28800) << "completed once, at the first redraw after its end";
        EXPECT_EQ(Stock(2), c.completed ? 3 : 2);
        EXPECT_EQ(Data().GetInsertedItemList()[1], c.completed ? 0 : 2);
        EXPECT_EQ(Data().RemoveEndTime(2), c.completed ? "" : "03/12/2024 18:00:00");
        EXPECT_EQ(InItem(2), c.completed ? 0 : 2) << "working until the removal is completed";
    }
}

TEST_F(Slots, ARemovalThatEndsWhileTheGameIsClosedIsCompletedAtTheFirstRedraw) {
    Own({1});
    Data().UpdateBatteryList(4, 1);
    ASSERT_TRUE(Insertion().InsertBatteryInItem(1, 4).IsDone());
    ASSERT_TRUE(Slot().StartBatteryRemoval(1).IsDone());
    Restart();
    EXPECT_EQ(Data().RemoveEndTime(1), At(28800)) << "the removal survives a restart";
    // Nine hours from the start is an hour past the end of the removal.
    clock.Advance(9 * 3600);
    // Opening the game reads the marks from the save but completes nothing, so item 1 still shows
    // its battery until the redraw below.
    Restart();
    EXPECT_EQ(InItem(1), 4) << "until the slots are drawn the battery keeps working";
    EXPECT_TRUE(Slot().UpdateRemoveList().IsDone());
    EXPECT_EQ(Stock(4), 1);
    EXPECT_EQ(InItem(1), 0);
}

TEST_F(Slots, TheSameItemTakesABatteryAgainOnceTheLastIsOut) {
    Own({1});
    Data().UpdateBatteryList(3, 2);
    ASSERT_TRUE(Insertion().InsertBatteryInItem(1, 3).IsDone());
    // One battery of level 3 is still in stock, so it is the occupied slot that refuses and not an
    // empty stock.
    EXPECT_EQ(Insertion().InsertBatteryInItem(1, 3).outcome, ActionOutcome::Unavailable) << "the slot is full";
    ASSERT_TRUE(Slot().StartBatteryRemoval(1).IsDone());
    EXPECT_EQ(Insertion().InsertBatteryInItem(1, 3).outcome, ActionOutcome::Unavailable) << "still being taken out";
    clock.Advance(28800);
    ASSERT_TRUE(Slot().UpdateRemoveList().IsDone());
    EXPECT_EQ(Stock(3), 2);
    ASSERT_TRUE(Insertion().InsertBatteryInItem(1, 3).IsDone());
    EXPECT_EQ(Stock(3), 1);
    EXPECT_EQ(Data().RemoveEndTime(1), "");
    // Both the slot and its removal time were cleared, so a new removal could start; test mode
    // asks without starting it.
    EXPECT_TRUE(Slot().StartBatteryRemoval(1, ActionMode::Test).IsDone());
}

// What cannot be done is said in test mode and changes nothing.
TEST_F(Slots, WhatCannotBeDoneIsUnavailable) {
    Own({1, 2});
    Own({5}, 1);
    Data().UpdateBatteryList(2, 1);
    // The only battery goes into item 2. That empties the stock for the insert cases and leaves
    // item 2 with a battery but no removal running.
    ASSERT_TRUE(Insertion().InsertBatteryInItem(2, 2).IsDone());
    const std::vector<ActionCase> cases{
        {"insert into a worker's item", [&] { return Insertion().InsertBatteryInItem(5, 2, ActionMode::Test); }},
        {"insert without stock", [&] { return Insertion().InsertBatteryInItem(1, 2, ActionMode::Test); }},
        {"insert level 0", [&] { return Insertion().InsertBatteryInItem(1, 0, ActionMode::Test); }},
        {"insert level 10", [&] { return Insertion().InsertBatteryInItem(1, 10, ActionMode::Test); }},
        {"insert into item 53", [&] { return Insertion().InsertBatteryInItem(53, 2, ActionMode::Test); }},
        {"remove from an empty slot", [&] { return Slot().StartBatteryRemoval(1, ActionMode::Test); }},
        {"remove from a worker's item", [&] { return Slot().StartBatteryRemoval(5, ActionMode::Test); }},
        {"hasten no removal", [&] { return Slot().RemoveInstantly(2); }},
        {"end no removal", [&] { return Slot().RemoveProcessIsOver(2); }},
        {"complete none ended", [&] { return Slot().UpdateRemoveList(); }},
    };
    // Taken after the setup and compared after every case. The last three actions run without test
    // mode, so they too must leave the save as it was.
    const auto before = prefs.All();
    for (const ActionCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.action().outcome, ActionOutcome::Unavailable);
        EXPECT_EQ(prefs.All(), before);
    }
    ASSERT_TRUE(Slot().StartBatteryRemoval(2).IsDone());
    EXPECT_EQ(Slot().StartBatteryRemoval(2).outcome, ActionOutcome::Unavailable) << "one runs already";
}

TEST_F(Slots, OnlyThePlayersItemsHaveSlotsHere) {
    Own({1, 3});
    Own({2, 4, 5}, 1);
    // The saved list is shorter than the catalogue. Entry 3 is the player's and shows its 7; entry
    // 4 belongs to a worker, so its 12 stays out.
    prefs.SetString("inserteditemlist", R"({"Items":[0,0,7,12]})");
    std::vector<int> shown, batteries;
    for (const InsertedSlot& slot : Slot().GetInsertedItemList()) {
        shown.push_back(slot.itemLevel);
        batteries.push_back(slot.batteryLevel);
    }
    EXPECT_EQ(shown, (std::vector<int>{1, 3}));
    EXPECT_EQ(batteries, (std::vector<int>{0, 7}));
    // The amount is summed over the levels: 1 + 2 + 4 = 7.
    prefs.SetString("batteryitemlist", R"({"Items":[1,0,2,0,0,0,0,0,4]})");
    EXPECT_EQ(Slot().GetPlayerHasBatteryAmount(), 7);
}

// An end that cannot be read would hold the battery for good: it counts as over.
TEST_F(Slots, AnUnreadableEndGivesTheBatteryBackAtTheNextRedraw) {
    Own({1});
    prefs.SetString("inserteditemlist", R"({"Items":[6]})");
    std::vector<std::string> removals(ItemData::kItemCount, "");
    removals[0] = "tomorrow, maybe";
    removals[1] = "03/12/2024 09:00:00";  // beside an empty slot: nothing to give back
    prefs.SetString("itemremovelist", JsonHelper::ToJson(removals));
    EXPECT_TRUE(Slot().UpdateRemoveList().IsDone());
    EXPECT_EQ(Stock(6), 1);
    // Exactly one battery, of level 6, came back: the removal beside the empty slot is cleared but
    // adds nothing.
    EXPECT_EQ(Data().GetBatteryList(), (std::vector<int>{0, 0, 0, 0, 0, 1, 0, 0, 0}));
    EXPECT_EQ(Data().GetRemoveList(), std::vector<std::string>(ItemData::kItemCount, ""));
}

TEST_F(Slots, AVideoHalvesWhatIsLeftOrEndsTheLastMinute) {
    Own({1});
    Data().UpdateBatteryList(5, 1);
    ASSERT_TRUE(Insertion().InsertBatteryInItem(1, 5).IsDone());
    ASSERT_TRUE(Slot().StartBatteryRemoval(1).IsDone());
    CountingList list;
    game->Parts().advController.SetInsertedItemList(&list);
    AdvRequester requester;
    auto watch = [&](int item) {
        game->Parts().advController.PlayInstantRemoveAdv(item, requester);
        // One second beyond the watch, so the provider's report has come by the time the call
        // returns.
        AdvanceThroughDueTimes(clock, scheduler, ScriptedAdProvider::kWatchSeconds + 1);
    };

    clock.Advance(7200);
    ads.SetMode(AdMode::Skip);
    watch(1);
    EXPECT_EQ(Data().RemoveEndTime(1), At(28800)) << "a skipped video hastens nothing";
    EXPECT_EQ(list.draws, 0);

    ads.SetMode(AdMode::Complete);
    // Paid when the video reports, at the end of its watch.
    const DateTime reported = AddSeconds(clock.Now(), ScriptedAdProvider::kWatchSeconds);
    watch(1);
    // Whole seconds are halved and the remainder dropped: 20001 seconds left become 10000.
    const auto left = static_cast<long long>(SecondsBetween(reported, AddSeconds(test::TestNow(), 28800)));
    EXPECT_EQ(Data().RemoveEndTime(1), ToDateTimeText(AddSeconds(reported, static_cast<double>(left / 2))));
    EXPECT_EQ(list.draws, 1);
    EXPECT_EQ(InItem(1), 5);

    // Puts the clock 30 seconds before the halved end. The watch itself only shortens that, so
    // less than a minute is left when the video reports.
    clock.Advance(SecondsBetween(clock.Now(), AddSeconds(reported, static_cast<double>(left / 2))) - 30);
    watch(1);
    EXPECT_EQ(Stock(5), 1) << "under a minute left: the battery is back at once";
    EXPECT_EQ(Data().RemoveEndTime(1), "");
    EXPECT_EQ(InItem(1), 0);
    EXPECT_EQ(list.draws, 2);
    // The request was used up by the last video, so a second report has nothing to pay.
    EXPECT_EQ(game->Parts().advController.InstantRemoveFinished(true).outcome, ActionOutcome::Unavailable);
    // The list is a local and the game outlives the test body, so the pointer is taken back before
    // the list is gone.
    game->Parts().advController.SetInsertedItemList(nullptr);
}

// A full disk refuses each action whole: the save and the items' battery marks as before.
TEST_F(Slots, ARefusedSaveChangesNothing) {
    Own({1, 2});
    // Two batteries: one fills item 2, the other stays in stock so that the refused insert has
    // something to insert.
    Data().UpdateBatteryList(2, 2);
    ASSERT_TRUE(Insertion().InsertBatteryInItem(2, 2).IsDone());
    const std::vector<ActionCase> cases{
        {"insert", [&] { return Insertion().InsertBatteryInItem(1, 2); }},
        {"start a removal", [&] { return Slot().StartBatteryRemoval(2); }},
    };
    for (const ActionCase& c : cases) {
        SCOPED_TRACE(c.name);
        RefusedWhole(c.action);
        EXPECT_EQ(InItem(1), 0);
    }
    // Started for real, with room on the disk, because the actions below need a running removal to
    // end.
    ASSERT_TRUE(Slot().StartBatteryRemoval(2).IsDone());
    const std::vector<ActionCase> ending{
        {"hasten", [&] { return Slot().RemoveInstantly(2); }},
        {"countdown out", [&] { return Slot().RemoveProcessIsOver(2); }},
        {"complete ended",
         [&] {
             // The clock moves inside the action, so the first two cases still run before the
             // removal's end and only this one after it.
             clock.Advance(28800);
             return Slot().UpdateRemoveList();
         }},
    };
    // With 30 seconds left, hastening ends the removal outright instead of halving it.
    clock.Advance(28800 - 30);
    for (const ActionCase& c : ending) {
        SCOPED_TRACE(c.name);
        RefusedWhole(c.action);
    }
    // After three refusals the same removal is still there and completes once the save works: one
    // battery in stock plus the returned one makes two.
    EXPECT_TRUE(Slot().UpdateRemoveList().IsDone());
    EXPECT_EQ(Stock(2), 2);
}

}  // namespace
}  // namespace dv
