/*
 * Checks how saved state is read, changed and reset through GameDataController, with a test
 * platform supplying preferences, clock, device and localization. A test either puts raw values
 * into the preferences and reads them through a getter, or changes something through the
 * controller and looks at a getter or the raw key. The catalogues are built over the same
 * platform, so the tests that care about what is loaded at build time write the preferences first.
 * Item, coin, cooler and upgrade ids count from 1 while their lists count from 0; workers count
 * from 0, and worker 0 is the player.
 */
#include <cmath>
#include <functional>
#include <limits>

#include <gtest/gtest.h>

#include "core/DateTimeText.h"
#include "core/GameDataController.h"
#include "core/JsonHelper.h"
#include "core/MoneyView.h"
#include "market/CryptaData.h"
#include "support/Catalogues.h"
#include "support/FillingStore.h"
#include "support/TestPlatform.h"
#include "workers/WorkerData.h"

namespace dv {
namespace {

using test::TestNow;

// Fixture with a new platform and new catalogues for each test, so nothing saved by one test
// reaches the next. The members depend on their order: catalogues is constructed from tp, and data
// refers to the controller inside catalogues.
class Store : public ::testing::Test {
protected:
    test::TestPlatform tp;
    test::Catalogues catalogues{tp};
    GameDataController& data = catalogues.data;

    // Reads the test clock when called, so a shift is counted from the current test time,
    // including any Advance made before.
    std::string NowShifted(double seconds) const { return ToDateTimeText(AddSeconds(tp.clock.Now(), seconds)); }
};

// Counts refresh calls, so a test can tell one refresh from none or two.
struct CountingMoneyView : MoneyView {
    int refreshes = 0;
    void UpdateMoneyLabel() override { ++refreshes; }
};

// With nothing saved, lists come back at full length and not empty: 52 items, 54 coins, 9 coolers
// and 9 lab upgrades. Callers may therefore index them without checking for a first run.
TEST_F(Store, FreshInstallDefaults) {
    EXPECT_EQ(data.GetPlayerMoney(), 0);
    EXPECT_EQ(data.GetPlayerActiveCrystals(), 0);
    EXPECT_EQ(data.GetPlayerPassiveCrystals(), 0);
    EXPECT_EQ(data.GetCrystalEarningData(), (std::vector<double>{10000000, 10000000}));
    const auto purchased = data.GetPurchasedItemList(0);
    ASSERT_EQ(purchased.size(), 52u);
    // Item 1 sits at index 0 and is the one item owned from the start, which is also why the
    // worker level below is 1.
    EXPECT_TRUE(purchased[0]);
    EXPECT_EQ(std::count(purchased.begin(), purchased.end(), true), 1);
    EXPECT_EQ(data.GetWorkerLevel(0), 1);
    // The single entry is the player's own, holding item 1. Hired workers are appended after it.
    EXPECT_EQ(data.GetItemSelectedByWorkersList(), std::vector<int>{1});
    EXPECT_EQ(data.GetMinedCryptaAmountList(), std::vector<double>(54, 0));
    EXPECT_EQ(data.GetCoolerUpgradeLevelList(), std::vector<int>(9, 1));
    EXPECT_EQ(data.GetGameUpgradeLevelList(), std::vector<int>(9, 1));
    EXPECT_EQ(data.GetRemoveList(), std::vector<std::string>(52, ""));
    EXPECT_EQ(data.GetUpgradeList(), std::vector<std::string>(9, ""));
    EXPECT_TRUE(data.GetWorkerMiningDataList().empty());
    EXPECT_EQ(data.GetAutoSale(), AutoSale{});
    EXPECT_EQ(data.GetAdGiftList(), "");
    EXPECT_EQ(data.GetDropGiftRepeatInterval(), 60);
    EXPECT_EQ(data.GetPlayerName(), "Player");
    EXPECT_FLOAT_EQ(data.GetSoundVolume(), 0.3f);
    EXPECT_FLOAT_EQ(data.GetMusicVolume(), 0.3f);
    EXPECT_EQ(data.IsFirstLaunch(), 1);
    EXPECT_TRUE(data.AskPlayerForReview());
    EXPECT_EQ(data.GetTutorialDialogId(), 1);
    EXPECT_TRUE(data.IsNotificationTutorialVisible());
    EXPECT_TRUE(data.IsEveningReminderOn());
    EXPECT_EQ(data.GetCoolerUpgradeDiscountSize(), 30);
    EXPECT_TRUE(data.IsOfflineMiningCollected());
    EXPECT_TRUE(data.GetIsWorkerMiningYield());
    EXPECT_FALSE(data.GetAutoMiningStatus());
}

// A missing time is worked out from the clock at each read. With the clock at 10:00:00 on 03/12,
// the boost and top list default to ten days back and the free gift to twelve and a half hours
// back, while the two gift times stay empty.
TEST_F(Store, ClockDefaultsAreTakenAtTheRead) {
    EXPECT_EQ(data.GetLastPlayedTime(), "03/12/2024 10:00:00");
    EXPECT_EQ(data.GetBoostEndTime(), "03/02/2024 10:00:00");
    EXPECT_EQ(data.GetFreeGiftLastRequestTime(), "03/11/2024 21:30:00");
    EXPECT_EQ(data.GetTopListLastRequestTime(), "03/02/2024 10:00:00");
    EXPECT_EQ(data.GetGiftZoneUpdateTime(), "");
    EXPECT_EQ(data.GetGiftDropLastTime(), "");
    // No default was stored by the first read: 90 seconds later the same getter follows the clock
    // to 10:01:30.
    tp.clock.Advance(90);
    EXPECT_EQ(data.GetLastPlayedTime(), "03/12/2024 10:01:30");
}

// Covers text that does not parse, lists that are not in the expected JSON form and values of the
// wrong type. A getter must answer these with the fresh-install default and not fail or return
// part of the value.
TEST_F(Store, BadStoredValuesReadAsTheirDefaults) {
    const struct {
        const char* key;
        // Holds a string, an int or a float, so a row can be wrong by type as well as by content,
        // like the number stored as the player name.
        PrefValue stored;
    } bad[] = {
        {"money", std::string("lots")},
        {"money", std::string("nan")},
        {"money", std::string("12,5")},
        {"activecrystals", std::string("")},
        {"crystalearningdata", std::string("[1,2]")},
        {"crystalearningdata", 5},
        {"minedcryptaamountlist", std::string("{\"Items\":")},
        {"coolerupgradelevellist", std::string("{\"Items\":\"x\"}")},
        {"auto_sale", std::string("{\"isSellByGoodPrice\":3}")},
        {"lastplayedtime", std::string("yesterday")},
        {"boostendtime", std::string("02/30/2024 10:00:00")},
        {"gift_zone_update_time", std::string("soon")},
        {"userlanguage", std::string("xx")},
        {"playername", 7},
        {"sound", std::string("loud")},
        {"tutorialdialogid", 2.5f},
    };
    for (const auto& b : bad) tp.prefs.Set(b.key, b.stored);
    EXPECT_EQ(data.GetPlayerMoney(), 0);
    EXPECT_EQ(data.GetPlayerActiveCrystals(), 0);
    EXPECT_EQ(data.GetCrystalEarningData(), (std::vector<double>{10000000, 10000000}));
    EXPECT_EQ(data.GetMinedCryptaAmountList(), std::vector<double>(54, 0));
    EXPECT_EQ(data.GetCoolerUpgradeLevelList(), std::vector<int>(9, 1));
    EXPECT_EQ(data.GetAutoSale(), AutoSale{});
    EXPECT_EQ(data.GetLastPlayedTime(), "03/12/2024 10:00:00");
    // 30 February has the right layout but is no real date, so it falls back to ten days before
    // now just as unreadable text would.
    EXPECT_EQ(data.GetBoostEndTime(), "03/02/2024 10:00:00");
    // The default for this time is the empty string and not a time based on the clock.
    EXPECT_EQ(data.GetGiftZoneUpdateTime(), "");
    EXPECT_EQ(data.GetUserLanguage(), "en");
    EXPECT_EQ(data.GetPlayerName(), "Player");
    EXPECT_FLOAT_EQ(data.GetSoundVolume(), 0.3f);
    // The stored 2.5 is neither rounded nor cut to 2; a float under a whole-number key counts as
    // unreadable and gives the default 1.
    EXPECT_EQ(data.GetTutorialDialogId(), 1);
}

// What a damaged or edited save may hold, read as the nearest value the game can reach.
TEST_F(Store, ReadsAreBoundedToWhatTheGameCanReach) {
    // Only the negative element is raised to 0. Its neighbour 4 is kept, so one bad element does
    // not cost the whole list.
    std::vector<double> levels(54, 0);
    levels[1] = -3;
    levels[2] = 4;
    tp.prefs.SetString("bonusmininglevelList", JsonHelper::ToJson(levels));
    const auto read = data.GetBonusMiningLevelList();
    EXPECT_EQ(read[1], 0);
    EXPECT_EQ(read[2], 4);

    // This text is a valid finite number, so it gets past parsing and it is the lower bound that
    // turns it into 0.
    tp.prefs.SetString("money", "-1E+308");
    tp.prefs.SetString("passivecrystals", "-3");
    tp.prefs.SetString("minedcryptaamountlist", R"({"Items":[1e308,-5,2]})");
    tp.prefs.SetString("batteryitemlist", R"({"Items":[-3,4]})");
    EXPECT_EQ(data.GetPlayerMoney(), 0);
    EXPECT_EQ(data.GetPlayerPassiveCrystals(), 0);
    const auto coins = data.GetMinedCryptaAmountList();
    // Amounts are bounded from below only: 1e308 passes unchanged, -5 becomes 0 and 2 stays.
    EXPECT_EQ((std::vector<double>{coins[0], coins[1], coins[2]}), (std::vector<double>{1e308, 0, 2}));
    // Battery 1 is the first element of the list, so it reads the raised -3, and battery 2 reads
    // the 4 after it.
    EXPECT_EQ(data.GetBatteryAmount(1), 0);
    EXPECT_EQ(data.GetBatteryAmount(2), 4);
}

// JSON would write such an element as null, which nothing reads back.
TEST_F(Store, AListElementThatIsNotANumberKeepsTheOneSavedBefore) {
    // Gives the next save something to fall back on for its second and third elements, but nothing
    // for its fourth.
    data.SaveMinedCryptaAmountList({1, 2, 3});
    const double inf = std::numeric_limits<double>::infinity();
    data.SaveMinedCryptaAmountList({4, inf, std::numeric_limits<double>::quiet_NaN(), -inf});
    // The finite 4 replaces 1, infinity keeps the earlier 2 and NaN keeps the earlier 3. The
    // fourth element had no earlier value, so it is written as 0. The raw text also shows that a
    // list is stored at the length it was given, not padded to 54.
    EXPECT_EQ(tp.prefs.GetString("minedcryptaamountlist", ""), R"({"Items":[4.0,2.0,3.0,0.0]})");
}

// Lists of amounts go through the same commit as every other key: a full disk refuses
// them whole and the game is told, rather than a write slipping past the save's health.
TEST(StoreOnAFullDisk, EveryKindOfWriteIsRefusedWholeAndTold) {
    // One kind of write: a label for the failure trace, the preference key it touches and the
    // controller call that makes it.
    struct Case {
        const char* what;
        const char* key;
        std::function<void(GameDataController&)> write;
    };
    const std::vector<Case> cases = {
        {"an amount", "money", [](GameDataController& data) { data.UpdatePlayerMoneyBy(5); }},
        {"a list of amounts", "minedcryptaamountlist",
         [](GameDataController& data) { data.SaveMinedCryptaAmountList(std::vector<double>(54, 2)); }},
        {"the crystal progress", "crystalearningdata",
         [](GameDataController& data) {
             data.SaveCrystalEarningData({1, 2});
         }},
        {"a list of levels", "coolerupgradelevellist",
         [](GameDataController& data) { data.SetCoolerUpgradeLevel(1, 3); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A separate platform for each case, since the failing state left by one refused write
        // would otherwise make the next case pass without doing anything.
        test::TestPlatform tp;
        test::Catalogues catalogues{tp};
        test::FillingStore& prefs = tp.prefs;
        const auto before = prefs.Get(c.key);
        // Switched on only after the catalogues are built, so the write under test is the one that
        // meets the full store.
        prefs.full = true;
        c.write(catalogues.data);
        // Compares the raw preference and not a getter, because a getter could hide a damaged
        // value behind its default.
        EXPECT_EQ(prefs.Get(c.key), before);
        EXPECT_TRUE(catalogues.data.GetSaveHealth().failing);
    }
}

// A short list is filled up with defaults and a long one is cut, and the elements that can be read
// keep their places.
TEST_F(Store, ListsOfTheWrongLengthKeepWhatTheyHold) {
    tp.prefs.SetString("minedcryptaamountlist", R"({"Items":[5,"x",7]})");
    tp.prefs.SetString("coolerupgradelevellist", R"({"Items":[3,4,5,6,7,8,9,10,11,12,13]})");
    tp.prefs.SetString("crystalearningdata", R"({"Items":[250]})");
    tp.prefs.SetString("itemselectedbyworkerslist", R"({"Items":[]})");
    tp.prefs.SetString("purchaseditemlist0", R"({"Items":[false,true]})");

    const auto amounts = data.GetMinedCryptaAmountList();
    ASSERT_EQ(amounts.size(), 54u);
    EXPECT_EQ(amounts[0], 5);
    // The text element reads as 0 but still takes up its position, so the 7 after it stays with
    // coin 3.
    EXPECT_EQ(amounts[1], 0);
    EXPECT_EQ(amounts[2], 7);
    // Eleven levels were saved for nine coolers; the last two, 12 and 13, are dropped.
    EXPECT_EQ(data.GetCoolerUpgradeLevelList(), (std::vector<int>{3, 4, 5, 6, 7, 8, 9, 10, 11}));
    // The one saved value stays first, and the missing second one takes its default of 10000000.
    EXPECT_EQ(data.GetCrystalEarningData(), (std::vector<double>{250, 10000000}));
    // An empty list still yields the player's entry with item 1, so index 0 can be read.
    EXPECT_EQ(data.GetItemSelectedByWorkersList(), std::vector<int>{1});
    EXPECT_EQ(data.GetPurchasedItemList(0).size(), 52u);
    // The saved list marks item 2 as bought and item 1 as not. The highest item bought decides, so
    // the level is 2.
    EXPECT_EQ(data.GetWorkerLevel(0), 2);
}

// 1.5e20 less 0.5e20 leaves 1e20, stored as text with an exponent. The NaN and infinity changes
// that follow are ignored, since adding either would make the total useless for good.
TEST_F(Store, NumbersSurviveAsWrittenAndANonFiniteChangeKeepsTheOldValue) {
    data.UpdatePlayerMoneyBy(1.5e20);
    data.UpdatePlayerMoneyBy(-0.5e20);
    EXPECT_EQ(tp.prefs.GetString("money", ""), "1E+20");
    EXPECT_EQ(data.GetPlayerMoney(), 1e20);
    data.UpdatePlayerMoneyBy(std::numeric_limits<double>::quiet_NaN());
    data.UpdatePlayerMoneyBy(std::numeric_limits<double>::infinity());
    EXPECT_EQ(data.GetPlayerMoney(), 1e20);
    // The change itself has no lower bound, but no amount the game reaches is below 0,
    // so a negative one reads as none.
    data.UpdatePlayerActiveCrystalsBy(-3);
    // The bound belongs to the read and not to the write: the key holds -3 while the getter gives
    // 0.
    EXPECT_EQ(tp.prefs.GetString("activecrystals", ""), "-3");
    EXPECT_EQ(data.GetPlayerActiveCrystals(), 0);
    // An amount saved as an integer is accepted too, although the controller itself stores amounts
    // as text.
    tp.prefs.SetInt("passivecrystals", 40);
    EXPECT_EQ(data.GetPlayerPassiveCrystals(), 40);
}

TEST_F(Store, MoneyChangesRefreshTheRegisteredMainScreen) {
    data.UpdatePlayerMoneyBy(10);  // nothing registered: stored all the same
    CountingMoneyView view;
    data.SetInterfaceController(&view);
    data.UpdatePlayerMoneyBy(5);
    data.UpdatePlayerActiveCrystalsBy(5);
    // Two changes, one refresh: the money change calls the view and the crystal change does not.
    EXPECT_EQ(view.refreshes, 1);
    EXPECT_EQ(data.GetPlayerMoney(), 15);
    // The view is a local that is destroyed before the fixture's controller, so it is taken off
    // first. The later money change must then work without a view and leave the count at 1.
    data.SetInterfaceController(nullptr);
    data.UpdatePlayerMoneyBy(5);
    EXPECT_EQ(view.refreshes, 1);
}

// The level is the highest item number owned, not the number of items: with 2 and 6 bought it is
// 6, even though 5 is missing.
TEST_F(Store, WorkerLevelIsTheHighestItemBought) {
    // A list with nothing bought still gives level 1, the lowest level there is.
    tp.prefs.SetString("purchaseditemlist3", R"({"Items":[false,false,false]})");
    EXPECT_EQ(data.GetWorkerLevel(3), 1);
    data.UpdatePurchasedItemList(2, 2, true);
    data.UpdatePurchasedItemList(2, 6, true);
    EXPECT_EQ(data.GetWorkerLevel(2), 6);
    EXPECT_TRUE(data.IsItemPurchased(2, 6));
    EXPECT_FALSE(data.IsItemPurchased(2, 5));
    EXPECT_FALSE(data.IsItemPurchased(0, 6));  // each miner has its own list
}

// Taking 5 from a stock of 3 leaves 0 and not -2, so no debt is carried into the next purchase.
TEST_F(Store, BatteryStockNeverGoesBelowZero) {
    data.UpdateBatteryList(4, 3);
    data.UpdateBatteryList(4, -5);
    EXPECT_EQ(data.GetBatteryAmount(4), 0);
    data.UpdateBatteryList(9, 2);
    // Battery 9 is the last valid id and lands at index 8.
    EXPECT_EQ(data.GetBatteryList(), (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 0, 2}));
}

// The first argument is a worker index from 0 and the second an item id. Worker 2 already has item
// 4, so item 3 is ignored; worker 1 goes from 2 up to 3; worker 3 is one past the end and is
// appended.
TEST_F(Store, ItemSelectedByWorkerNeverGoesDownAndAppendsNewWorkers) {
    tp.prefs.SetString("itemselectedbyworkerslist", R"({"Items":[5,2,4]})");
    data.UpdateItemSelectedByWorker(2, 3);
    EXPECT_EQ(data.GetItemSelectedByWorkersList(), (std::vector<int>{5, 2, 4}));
    data.UpdateItemSelectedByWorker(1, 3);
    EXPECT_EQ(data.GetItemSelectedByWorkersList(), (std::vector<int>{5, 3, 4}));
    data.UpdateItemSelectedByWorker(3, 1);
    EXPECT_EQ(data.GetItemSelectedByWorkersList(), (std::vector<int>{5, 3, 4, 1}));
}

// Ids run from 1 to the list length, so cooler 10, upgrade 0 and item 53 are ignored without
// growing the list or touching a neighbour.
TEST_F(Store, SingleElementUpdatesOutsideTheListChangeNothing) {
    data.SetCoolerUpgradeLevel(3, 7);
    data.SetCoolerUpgradeLevel(10, 7);
    data.SetGameUpgradeLevel(0, 7);
    data.UpdateInsertedItemList(53, 2);
    EXPECT_EQ(data.GetCoolerUpgradeLevelList(), (std::vector<int>{1, 1, 7, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(data.GetGameUpgradeLevelList(), std::vector<int>(9, 1));
    EXPECT_EQ(data.GetInsertedItemList(), std::vector<int>(52, 0));
    // 52 is the last item id and is accepted; 53, just beyond it, reads as an empty time.
    data.UpdateRemoveList(52, "03/12/2024 18:00:00");
    EXPECT_EQ(data.RemoveEndTime(52), "03/12/2024 18:00:00");
    EXPECT_EQ(data.RemoveEndTime(53), "");
}

// False puts the update one hour ahead, at 11:00:00. True puts it one hour back, at 09:00:00, so
// it has already passed.
TEST_F(Store, GiftZoneIsDueAtOnceAfterAResetOtherwiseInAnHour) {
    data.SetNewGiftZoneUpdateTime(false);
    EXPECT_EQ(data.GetGiftZoneUpdateTime(), NowShifted(3600));
    data.SetNewGiftZoneUpdateTime(true);
    EXPECT_EQ(data.GetGiftZoneUpdateTime(), NowShifted(-3600));
}

// An unsupported device language, here de, gives en. Detection is repeated until a language is
// stored, which is why the change to ru shows at the next read.
TEST_F(Store, LanguageIsDetectedFromTheDeviceAndHandedToTheLocalization) {
    tp.device.language = "de";
    EXPECT_EQ(data.GetUserLanguage(), "en");
    tp.device.language = "ru";
    EXPECT_EQ(data.GetUserLanguage(), "ru");
    data.SwitchLanguage();
    EXPECT_EQ(tp.localization.Language(), "ru");
    // A stored choice wins over the device, which still reports ru.
    data.SetUserLanguage("cz");
    data.SwitchLanguage();
    EXPECT_EQ(tp.localization.Language(), "cz");
}

TEST(StoreStart, TheGameSetsTheStoredLanguageWhenItIsBuilt) {
    test::TestPlatform tp;
    // Has to be saved before the game is built, because building it is what hands the language to
    // the localization.
    tp.prefs.SetString("userlanguage", "ja");
    Game game{tp.Parts()};
    EXPECT_EQ(tp.localization.Language(), "ja");
}

TEST_F(Store, LocalSaveGameWritesCoinsAndLastPlayedTimeThenFlushes) {
    // Changes the amount held by the coin catalogue. LocalSaveGame has to fetch it from there, and
    // coin 3 ends up at index 2 of the saved list.
    catalogues.crypta.UpdateCryptaAmount(3, 12.5);
    tp.clock.Advance(30);
    // Taken just before the save, so flushes made while the fixture was set up do not count.
    const int flushes = tp.prefs.FlushCount();
    data.LocalSaveGame();
    EXPECT_EQ(data.GetMinedCryptaAmountList()[2], 12.5);
    EXPECT_EQ(tp.prefs.GetString("lastplayedtime", ""), "03/12/2024 10:00:30");
    EXPECT_EQ(tp.prefs.FlushCount(), flushes + 1);

    // While offline earnings wait, the time away they owe stays behind now: the half
    // minute played since is not owed again.
    data.AddTimeAway(3600);
    tp.clock.Advance(30);
    data.LocalSaveGame();
    // Two advances of 30 seconds put the clock at 10:01:00, and the 3600 seconds owed are taken
    // off it, giving 09:01:00.
    EXPECT_EQ(tp.prefs.GetString("lastplayedtime", ""), "03/12/2024 09:01:00");
    EXPECT_DOUBLE_EQ(data.GetSecondsAwayUnpaid(), 3600);
}

// Everything is first moved away from its default, so a value that was kept can be told from one
// that was reset and reads as its default.
TEST_F(Store, ResetDeletesTheRunAndKeepsEverythingElse) {
    data.UpdatePlayerMoneyBy(5000);
    data.UpdatePlayerActiveCrystalsBy(12);
    data.UpdatePlayerPassiveCrystalsBy(250);
    data.SaveCrystalEarningData({400, 800});
    data.UpdatePurchasedItemList(0, 4, true);
    data.UpdateItemSelectedByWorker(0, 4);
    data.UpdateBonusMiningLevelList(5, 3);
    data.UpdateRemoveList(4, "03/12/2024 18:00:00");
    data.UpdateInsertedItemList(4, 2);
    data.UpdateBatteryList(1, 10);
    data.UpdateUpgradeList(1, "03/12/2024 18:00:00");
    data.SetCoolerUpgradeLevel(6, 20);
    data.SetGameUpgradeLevel(1, 5);
    data.SetBoostEndTime(TestNow());
    data.SetPlayerName("Ana");
    AutoSale sale;
    sale.EnableByAnyPrice();
    data.SetAutoSale(sale);
    CryptaData& coins = catalogues.crypta;
    coins.UpdateBitcoinAmount(7);
    coins.UpdateCryptaAmount(2, 9);
    // Writes the coins to the preferences, so the key really exists before the reset and its
    // absence afterwards means something.
    coins.SaveCryptaMiningData();

    data.ResetGame();

    // The keys are removed, not rewritten with defaults, so later reads go through the same path
    // as on a fresh install.
    for (const char* gone : {"money", "purchaseditemlist0", "itemselectedbyworkerslist", "itemremovelist",
                             "minedcryptaamountlist", "bonusmininglevelList", "auto_sale"})
        EXPECT_FALSE(tp.prefs.Has(gone)) << gone;
    EXPECT_EQ(data.GetPlayerMoney(), 0);
    EXPECT_EQ(data.GetWorkersAmount(), 0);
    EXPECT_EQ(data.GetWorkerLevel(0), 1);
    // The saved coin list is gone at this point; the 7 is the amount the catalogue still holds in
    // memory.
    EXPECT_EQ(coins.GetBitcoinAmount(), 7);
    EXPECT_EQ(coins.GetCryptaAmount(2), 0);

    EXPECT_EQ(data.GetPlayerActiveCrystals(), 12);
    // This reset leaves passive crystals alone. Turning them into active ones belongs to the run
    // reset that calls for cooler 6's extra.
    EXPECT_EQ(data.GetPlayerPassiveCrystals(), 250);
    EXPECT_EQ(data.GetCrystalEarningData(), (std::vector<double>{400, 800}));
    EXPECT_EQ(data.GetInsertedItemList()[3], 2);
    EXPECT_EQ(data.GetBatteryAmount(1), 10);
    EXPECT_EQ(data.UpgradeBatteryEndTime(1), "03/12/2024 18:00:00");
    EXPECT_EQ(data.GetCoolerUpgradeLevelList()[5], 20);
    EXPECT_EQ(data.GetGameUpgradeLevelList()[0], 5);
    EXPECT_EQ(data.GetBoostEndTime(), ToDateTimeText(TestNow()));
    EXPECT_EQ(data.GetPlayerName(), "Ana");
}

// The reset deletes the saved coins, so a catalogue first built after it would lose Bitcoin.
TEST(StoreReset, KeepsTheSavedBitcoinWhenTheCoinsWereNotBuiltYet) {
    test::TestPlatform tp;
    tp.prefs.SetString("minedcryptaamountlist", R"({"Items":[7,9]})");
    test::Catalogues catalogues{tp};
    catalogues.data.ResetGame();
    // Coin 1 is Bitcoin and keeps its saved 7, while the 9 of coin 2 is cleared.
    EXPECT_EQ(catalogues.crypta.GetBitcoinAmount(), 7);
    EXPECT_EQ(catalogues.crypta.GetCryptaAmount(2), 0);
}

// The workers are counted before the reset empties their list: each hired one's purchases go too.
TEST(StoreReset, DeletesThePurchasesOfEveryHiredWorker) {
    test::TestPlatform tp;
    test::Catalogues catalogues{tp};
    // Starts at 1 because 0 is the player. Each worker buys item 4, so without the deletion worker
    // 2 would still be level 4 at the end.
    for (int workerId = 1; workerId <= 2; ++workerId) {
        catalogues.workers.HireNewWorker();
        catalogues.data.UpdatePurchasedItemList(workerId, 4, true);
    }
    catalogues.data.ResetGame();
    EXPECT_FALSE(tp.prefs.Has("purchaseditemlist1"));
    EXPECT_FALSE(tp.prefs.Has("purchaseditemlist2"));
    EXPECT_EQ(catalogues.data.GetWorkerLevel(2), 1);
}

// Without a hired worker there is nothing to collect, however long the player was away.
TEST(OfflineMining, NotPendingWithoutAHiredWorker) {
    for (double away : {59.0, 60.0, 86400.0}) {
        test::TestPlatform tp;
        // Saved before the catalogues are built, so the time away is already in place when they
        // start. The cases lie just under a minute, at a minute and at a full day.
        tp.prefs.SetString("lastplayedtime", ToDateTimeText(AddSeconds(TestNow(), -away)));
        test::Catalogues catalogues{tp};
        // The returned value is not used; what counts is that asking does not leave earnings
        // marked as waiting to be collected.
        catalogues.data.IsOfflineMiningVisible();
        EXPECT_TRUE(catalogues.data.IsOfflineMiningCollected()) << away;
    }
}

}  // namespace
}  // namespace dv
