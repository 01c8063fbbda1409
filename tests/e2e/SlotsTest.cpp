/*
 * Follows batteries into and out of item slots by playing a script through the binary over an
 * imported save. A free slot takes a battery from stock, while the battery of another slot is
 * taken out under an eight-hour countdown. The script looks again once the clock has passed that
 * end. All steps work on one save, so the last one shows both that the removed battery came back
 * and that the inserted one stayed.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "HeadlessRun.h"

namespace dv::test {

namespace {

using Json = nlohmann::json;

using saved::Int;
using saved::List;

// The player owns items 1 to 3 with a level 3 battery in item 2 and holds two of level 9;
// the one worker owns item 4 too.
Json SlotsSave() {
    Json save;
    save["is_first_launch"] = Int(0);
    save["tutorialdialogid"] = Int(9999999);
    std::vector<bool> player(52, false), worker(52, false);
    for (int i = 0; i < 3; ++i) player[i] = true;
    for (int i = 0; i < 4; ++i) worker[i] = true;
    save["purchaseditemlist0"] = List(player);
    save["purchaseditemlist1"] = List(worker);
    save["workerminingdatalist"] = List(std::vector<double>{0});
    save["itemselectedbyworkerslist"] = List(std::vector<int>{3, 4});
    save["batteryitemlist"] = List(std::vector<int>{0, 0, 0, 0, 0, 0, 0, 0, 2});
    std::vector<int> inserted(52, 0);
    // Index is the item number less one and the value is the battery's level, so this puts level 3
    // into item 2. Zero marks an empty slot.
    inserted[1] = 3;
    save["inserteditemlist"] = List(inserted);
    return save;
}

std::vector<std::string> SavedTexts(const std::string& answer) {
    return Json::parse(answer).at("Items").get<std::vector<std::string>>();
}

TEST(Slots, ABatteryGoesInAnotherComesOutAndTheClockPastItsEndReturnsIt) {
    DataDir dataDir;
    const fs::path file = dataDir.Path() / "slots.json";
    std::ofstream(file) << SlotsSave().dump();
    ASSERT_EQ(RunBinary({"--data-dir", dataDir.Path().string(), "save", "import", file.string()}).first, 0);
    const ScriptRun run = PlayScript(ScriptPath("slots.txt"), dataDir.Path(), "03/12/2024 10:00:00");
    ASSERT_EQ(run.status, 0) << run.err;

    const Step& open = run.Of("open");
    EXPECT_EQ(open["shown InsertedItem_1/AddBatteryButton"], "1");
    EXPECT_EQ(open["shown InsertedItem_2/RemoveBatteryButton"], "1");
    EXPECT_EQ(open["text InsertedItem_2/Level"], "Level 2");

    const Step& insert = run.Of("insert");
    EXPECT_EQ(insert.Answer("shown PopupInsertBattery", 0), "1");
    EXPECT_EQ(insert["text InsertBatteryList/Battery_9/Amount"], "In stock: 2");
    EXPECT_EQ(insert["text InsertBatteryList/Battery_9/IncreaseCoinList/Coin_3/Multiplier"], "x70");
    // The popup is asked about twice in this step: open before the battery is picked, gone
    // afterwards.
    EXPECT_EQ(insert.Answer("shown PopupInsertBattery", 1), "0");
    EXPECT_EQ(insert["shown InsertedItem_1/RemoveBatteryButton"], "1");
    EXPECT_EQ(SavedList(insert["pref inserteditemlist"])[0], 9);
    // Inserting moves one battery rather than copying it: slot 0 now holds level 9 and the stock
    // of that level falls from 2 to 1.
    EXPECT_EQ(SavedList(insert["pref batteryitemlist"])[8], 1);

    const Step& remove = run.Of("remove");
    EXPECT_EQ(remove["shown InsertedItem_2/RemoveProcess"], "1");
    EXPECT_EQ(remove["text InsertedItem_2/RemoveProcess/Countdown"], "07:59:59");
    const std::vector<std::string> removals = SavedTexts(remove["pref itemremovelist"]);
    // There is one entry per item, and the size is asserted first because index 1 is read next.
    ASSERT_EQ(removals.size(), 52u);
    // Sixteen characters keep the date, hour and minute and leave the seconds free, since the
    // script's own waits may move the clock on from 10:00:00.
    EXPECT_EQ(removals[1].substr(0, 16), "03/12/2024 18:00") << "eight hours after the press";

    const Step& later = run.Of("later");
    EXPECT_EQ(later["shown InsertedItem_2/AddBatteryButton"], "1");
    // The return has three parts that must agree: the slot is emptied, the stock of level 3 goes
    // from 0 to 1, and the removal entry is cleared.
    EXPECT_EQ(SavedList(later["pref inserteditemlist"])[1], 0);
    EXPECT_EQ(SavedList(later["pref batteryitemlist"])[2], 1) << "the level 3 battery is back";
    EXPECT_EQ(SavedList(later["pref inserteditemlist"])[0], 9) << "the other slot keeps its battery";
    EXPECT_EQ(SavedTexts(later["pref itemremovelist"])[1], "");
}

}  // namespace

}  // namespace dv::test
