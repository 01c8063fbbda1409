/*
 * Checks the slots tab, where a battery is put into an item, taken out over a countdown and
 * returned to stock. Tests set stock or inserted batteries directly in the game data before the
 * tab opens, then work through its buttons. Each slot shows one control at a time that fits its
 * state: add, no battery, remove or the running countdown. Time passes only through the seconds
 * given to Frame.
 */
#include <string>

#include "core/GameDataController.h"
#include "items/screens/InsertedItemController.h"
#include "items/screens/InsertedItemListController.h"
#include "shell/BatteryScene.h"
#include "ui_screens/ScreenFixture.h"

namespace dv::test {
namespace {

// The slots tab of the battery room over the player's items 1 to 3.
class SlotsScreen : public ScreenTest {
protected:
    SlotsScreen() {
        // Done before any test opens the tab, since the hasten button plays a video from this
        // provider.
        ads.Initialize();
        for (int item : {1, 2, 3}) Data().UpdatePurchasedItemList(0, item, true);
    }
    GameDataController& Data() { return game.Parts().gameDataController; }
    // The battery scene has several tabs, so the slots are reached by pressing the header of the
    // third one. The frame then brings the tab up before a test reads it.
    void Open() {
        Load(BatteryScene::kSceneName);
        Press("Tab3/Header");
        Frame();
    }
    // Unlike a bare call of the button's action, this also runs a frame of zero seconds, so the
    // result is drawn but no countdown moves.
    void Press(const std::string& path) {
        Node& node = Get(path);
        ASSERT_TRUE(node.GetButton()) << path;
        node.GetButton()->action();
        Frame();
    }
    std::string Param(const std::string& path, const std::string& name) { return Get(path).GetText()->params.at(name); }
    std::string Entry(int item) { return "InsertedItem_" + std::to_string(item); }
    bool SlotShows(int item, const char* control) { return Shown(Entry(item) + "/" + control); }
    // Reads the items from the entries' controllers in list order, so a comparison also checks the
    // order of the slots.
    std::vector<int> EntryItems() {
        std::vector<int> items;
        auto* list = Get(InsertedItemListController::kNodeName).GetController<InsertedItemListController>();
        for (InsertedItemController* entry : list->Entries()) items.push_back(entry->GetItemLevel());
        return items;
    }
};

TEST_F(SlotsScreen, EachOfThePlayersItemsHasOneSlotAndWorkersItemsNone) {
    // Worker 1 owns item 9, which must not turn up among the player's slots.
    Data().UpdatePurchasedItemList(1, 9, true);
    Open();
    EXPECT_EQ(EntryItems(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Get(Entry(2) + "/Icon").GetImage()->resource, "Images/Room/item_2");
    EXPECT_EQ(Param(Entry(2) + "/Level", "itemlevel"), "2");
    for (const char* line : {"CoinLine_2", "CoinLine_3"}) EXPECT_TRUE(Shown(Entry(1) + "/CoinLines/" + line)) << line;
}

TEST_F(SlotsScreen, WithoutStockEveryEmptySlotOffersTheNoBatteryPopup) {
    Open();
    for (int item : {1, 2, 3}) {
        SCOPED_TRACE(item);
        EXPECT_TRUE(SlotShows(item, InsertedItemController::kNoBatteryAvailBtn));
        // The other three controls are checked too, because a slot that showed two at once would
        // offer contradictory actions.
        EXPECT_FALSE(SlotShows(item, InsertedItemController::kAddBatteryBtn));
        EXPECT_FALSE(SlotShows(item, InsertedItemController::kRemoveBatteryBtn));
        EXPECT_FALSE(SlotShows(item, InsertedItemController::kRemoveProcess));
    }
    Press(Entry(2) + "/" + InsertedItemController::kNoBatteryAvailBtn);
    EXPECT_TRUE(Shown("PopupNoBatteryAvail"));
    EXPECT_EQ(audio.effects.back(), "Audio/btn_click_failure");
}

// Insert, take out over eight hours, then the countdown runs out and the slot is empty again.
TEST_F(SlotsScreen, ABatteryGoesInThroughThePopupAndComesOutEightHoursLater) {
    // Three batteries of level 2. The popup lists one row for each level and not for each battery,
    // so one row with the amount 3 is expected.
    Data().UpdateBatteryList(2, 3);
    Open();
    Press(Entry(1) + "/" + InsertedItemController::kAddBatteryBtn);
    ASSERT_TRUE(Shown("PopupInsertBattery"));
    EXPECT_EQ(Get("InsertBatteryList").ChildCount(), 1u) << "one level in stock";
    EXPECT_EQ(Param("InsertBatteryList/Battery_2/Amount", "totalcrystals"), "3");
    EXPECT_EQ(Param("InsertBatteryList/Battery_2/Level", "crystallevel"), "2");
    EXPECT_EQ(ShownTextOf("Battery_2/IncreaseCoinList/Coin_2/Multiplier"), "x3");
    Press("Battery_2/SelectButton");
    EXPECT_FALSE(Shown("PopupInsertBattery"));
    // The inserted battery leaves the stock at once: 3 − 1 = 2. As stock remains, the empty slot
    // of item 2 still offers to add one.
    EXPECT_EQ(Data().GetBatteryAmount(2), 2);
    EXPECT_EQ(Get(Entry(1) + "/BatterySlot").GetImage()->resource, "Images/batteries_2");
    EXPECT_TRUE(SlotShows(1, InsertedItemController::kRemoveBatteryBtn));
    EXPECT_TRUE(SlotShows(2, InsertedItemController::kAddBatteryBtn)) << "two left in stock";

    Press(Entry(1) + "/" + InsertedItemController::kRemoveBatteryBtn);
    // An assertion that ends the test, as the steps below make no sense without a running
    // countdown.
    ASSERT_TRUE(SlotShows(1, InsertedItemController::kRemoveProcess));
    EXPECT_EQ(ShownTextOf(Entry(1) + "/RemoveProcess/Countdown"), "08:00:00");
    Frame(3600);
    EXPECT_EQ(ShownTextOf(Entry(1) + "/RemoveProcess/Countdown"), "07:00:00");
    // Seven more hours after the first make eight, which brings the countdown to zero. The extra
    // frame after the loop gives the emptied slot a chance to be drawn.
    for (int hour = 0; hour < 7; ++hour) Frame(3600);
    Frame();
    // The battery returns to stock only at the end of the countdown: 2 + 1 = 3.
    EXPECT_EQ(Data().GetBatteryAmount(2), 3);
    EXPECT_EQ(Get(Entry(1) + "/BatterySlot").GetImage()->resource, "Images/battery_slot");
    EXPECT_TRUE(SlotShows(1, InsertedItemController::kAddBatteryBtn));
}

TEST_F(SlotsScreen, AWatchedVideoHalvesTheCountdown) {
    // Fills the slot of item 3 directly and so skips the popup; the stock stays empty.
    Data().UpdateInsertedItemList(3, 6);
    Open();
    Press(Entry(3) + "/" + InsertedItemController::kRemoveBatteryBtn);
    Press(Entry(3) + "/RemoveProcess/" + InsertedItemController::kHastenBtn);
    // Steps of one second let the video and the countdown advance side by side, as the countdown
    // does not stop while the video plays.
    for (int i = 0; i < 6; ++i) Frame(1);
    // Eight hours less the six seconds of the watch, halved when the video reported.
    EXPECT_EQ(ShownTextOf(Entry(3) + "/RemoveProcess/Countdown"), "03:59:56");
}

}  // namespace
}  // namespace dv::test
