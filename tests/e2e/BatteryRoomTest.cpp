/*
 * Checks the battery screens from start to end by importing a prepared save into a fresh data
 * folder and playing one script over it in the headless binary. The import has to come before the
 * play, since the amounts expected later all start from that save. The script's steps build on one
 * another: the upgrade empties level 2, the set adds to what is left, and the last step is
 * compared with the stock read right after the set. Screen texts and saved values are read from
 * the same steps, so the two can be held against each other.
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

Json Text(const std::string& value) { return {{"kind", "string"}, {"value", value}}; }
// The list is dumped to text first and stored as a string, so the save holds {"Items":[...]} as a
// string value and not as nested JSON.
Json List(const Json& items) { return Text(Json{{"Items", items}}.dump()); }

// Nine batteries of level 1, ten of level 2 and the price of the first set in crystals.
void ImportSave(const fs::path& dataDir) {
    Json save;
    save["is_first_launch"] = {{"kind", "int"}, {"value", 0}};
    save["tutorialdialogid"] = {{"kind", "int"}, {"value", 9999999}};
    save["userlanguage"] = Text("en");
    save["activecrystals"] = Text("1000");
    save["batteryitemlist"] = List(Json(std::vector<int>{9, 10, 0, 0, 0, 0, 0, 0, 0}));
    const fs::path file = dataDir / "batteries.json";
    // The unnamed stream closes at the end of this statement, so the file is complete before the
    // binary reads it.
    std::ofstream(file) << save.dump();
    ASSERT_EQ(RunBinary({"--data-dir", dataDir.string(), "save", "import", file.string()}).first, 0);
}

// The batteries the result popup's packs show, "x 4" and "x 1" making 5.
int PackedBatteries(const Json& node) {
    int sum = 0;
    if (const auto text = node.find("text"); text != node.end() && text->is_string()) {
        const std::string shown = text->get<std::string>();
        // Only texts that begin with "x " count, so titles and names add nothing. For "x 4" the
        // part from index 2 is "4".
        if (shown.rfind("x ", 0) == 0) sum += std::stoi(shown.substr(2));
    }
    // Each node returns its own figure plus those of its children, so packs are found at whatever
    // depth the popup nests them.
    if (const auto children = node.find("children"); children != node.end())
        for (const Json& child : *children) sum += PackedBatteries(child);
    return sum;
}

int Sum(const std::vector<double>& list) {
    double sum = 0;
    for (double value : list) sum += value;
    return static_cast<int>(sum);
}

TEST(BatteryRoom, AnUpgradeAndASetThroughTheScreensAndTheUpgradeCompletesAtItsEnd) {
    DataDir dataDir;
    ImportSave(dataDir.Path());
    const ScriptRun run = PlayScript(ScriptPath("batteries.txt"), dataDir.Path(), "03/12/2024 10:00:00");
    ASSERT_EQ(run.status, 0) << run.err;

    const Step& upgrade = run.Of("upgrade");
    EXPECT_EQ(upgrade["text Battery_1/Amount"], "In stock: 9");
    EXPECT_EQ(upgrade["shown LessThenTen"], "1");
    // The save gave ten batteries of level 2 and the upgrade takes all ten, while the nine of
    // level 1 stay.
    EXPECT_EQ(SavedList(upgrade["pref batteryitemlist"]), (std::vector<double>{9, 0, 0, 0, 0, 0, 0, 0, 0}));
    // The last digit of the seconds is left open, so the end may fall anywhere from 18:00:00 to
    // 18:00:09.
    EXPECT_NE(upgrade["pref batteryupgradelist"].find("03/12/2024 18:00:0"), std::string::npos);
    EXPECT_EQ(upgrade["text Battery_2/UpgradeProcess/Countdown"], "08:00:00");

    // Started at 10:00:04 to end at 18:00:04, halved half a minute later.
    EXPECT_NE(run.Of("hasten")["pref batteryupgradelist"].find("03/12/2024 14:00:"), std::string::npos);

    const Step& set = run.Of("set");
    EXPECT_EQ(set["shown PopupSetBuyResult"], "1");
    EXPECT_EQ(set["text PopupSetBuyResult/Title"], "Set 1 opened");
    EXPECT_EQ(PackedBatteries(Json::parse(set["tree PopupSetBuyResult/Packs"])), 5);
    const std::vector<double> stock = SavedList(set["pref batteryitemlist"]);
    EXPECT_EQ(Sum(stock), 9 + 5);
    EXPECT_EQ(stock[3] + stock[4] + stock[5] + stock[6] + stock[7] + stock[8], 0) << "set 1 gives levels 1 to 3";
    EXPECT_EQ(ShownNumber(set["pref activecrystals"]), 10);
    EXPECT_EQ(set["shown BatterySet_1/BuyNotAvailBtn"], "1") << "ten crystals do not buy it again";
    EXPECT_EQ(set["shown PopupNotEnoughCrystals"], "1");

    const Step& later = run.Of("later");
    const std::vector<double> after = SavedList(later["pref batteryitemlist"]);
    // The set may itself have held batteries of level 3, so the upgrade's yield is measured
    // against the stock after the set and not against zero.
    EXPECT_EQ(after[2], stock[2] + 1) << "one battery of level 3";
    EXPECT_EQ(later["pref batteryupgradelist"], R"({"Items":["","","","","","","","",""]})");
    EXPECT_EQ(later["text Battery_3/Amount"], "In stock: " + std::to_string(static_cast<int>(after[2])));
}

}  // namespace
}  // namespace dv::test
