/*
 * Plays the same cooler script with two endings of its video, watched and skipped, and compares
 * what each leaves in the save. PlayCoolers prepares the save, imports it and runs the script,
 * with the video's outcome passed through the "--ads" argument. The tests then read the script's
 * steps in order, because the discounted purchase spends what the full-price one left. ExpectSaved
 * checks batteries, Bitcoins and cooler level together, so a price paid without a level gained, or
 * the reverse, shows up.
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

Json Int(int value) { return {{"kind", "int"}, {"value", value}}; }
Json List(const Json& items) { return {{"kind", "string"}, {"value", Json{{"Items", items}}.dump()}}; }

// A returning player with 3 batteries of level 1 and 12 Bitcoins, every cooler at level 1.
ScriptRun PlayCoolers(const DataDir& dataDir, const std::string& ads) {
    Json save;
    save["is_first_launch"] = Int(0);
    save["tutorialdialogid"] = Int(9999999);
    // One element per coin, 54 in all; Bitcoin is element 0, which ExpectSaved reads back.
    std::vector<double> coins(54, 0);
    coins[0] = 12;
    save["minedcryptaamountlist"] = List(Json(coins));
    save["batteryitemlist"] = List(Json(std::vector<int>{3, 0, 0, 0, 0, 0, 0, 0, 0}));
    const fs::path file = dataDir.Path() / "coolers.json";
    std::ofstream(file) << save.dump();
    // EXPECT_EQ and not ASSERT_EQ, because the fatal form returns without a value and this
    // function must return a ScriptRun.
    EXPECT_EQ(RunBinary({"--data-dir", dataDir.Path().string(), "save", "import", file.string()}).first, 0);
    return PlayScript(ScriptPath("coolers.txt"), dataDir.Path(), "03/12/2024 10:00:00", {"--ads", ads});
}

struct Saved {
    double batteries, bitcoins, level;
};

// Looks at the first element of each list. SavedList gives an empty list for an absent value, and
// at(0) then throws instead of reading past the end.
void ExpectSaved(const Step& step, const Saved& saved) {
    EXPECT_EQ(SavedList(step["pref batteryitemlist"]).at(0), saved.batteries);
    EXPECT_EQ(SavedList(step["pref minedcryptaamountlist"]).at(0), saved.bitcoins);
    EXPECT_EQ(SavedList(step["pref coolerupgradelevellist"]).at(0), saved.level);
}

}  // namespace

TEST(CoolerUpgrade, PaidInBatteriesAndBitcoinAtFullPriceAndDiscountedAfterAWatchedVideo) {
    DataDir dataDir;
    const ScriptRun run = PlayCoolers(dataDir, "complete");
    ASSERT_EQ(run.status, 0) << run.err;

    const Step& open = run.Of("open");
    EXPECT_EQ(open["text Cooler_1/Level"], "Level 1 / 80");
    EXPECT_EQ(open["text Cooler_1/UpgradeAmount"], "0% >>> 25%");
    EXPECT_EQ(open["text Cooler_1/NotEnoughMessage"], "");

    const Step& full = run.Of("full");
    EXPECT_EQ(full.Answer("shown PopupUpgradeCooler", 0), "1");
    EXPECT_EQ(full["text RealPriceSection/BatteryPrice/Amount"], "x 1");
    EXPECT_EQ(full["text RealPriceSection/BitcoinPrice/Amount"], "x 5");
    EXPECT_EQ(full["text DiscountPriceSection/BitcoinPrice/Amount"], "x 3");
    EXPECT_EQ(full.Answer("shown PopupUpgradeCooler", 1), "0");
    EXPECT_EQ(full["text Cooler_1/Level"], "Level 2 / 80");
    EXPECT_EQ(full["text Cooler_1/UpgradeAmount"], "25% >>> 50%");
    // From 3 batteries and 12 Bitcoins the full price of 1 and 5 leaves 2 and 7, at level 2.
    ExpectSaved(full, {2, 7, 2});

    const Step& discount = run.Of("discount");
    EXPECT_EQ(discount["text RealPriceSection/BitcoinPrice/Amount"], "x 10");
    EXPECT_EQ(discount["text DiscountPriceSection/BitcoinPrice/Amount"], "x 7");
    EXPECT_EQ(discount["text Cooler_1/Level"], "Level 3 / 80");
    EXPECT_EQ(discount["text Cooler_1/UpgradeAmount"], "50% >>> 75%");
    // The 7 Bitcoins left are short of the full price of 10 but exactly cover the discounted 7, so
    // this purchase ends at 0.
    ExpectSaved(discount, {1, 0, 3});
}

TEST(CoolerUpgrade, ASkippedVideoBuysNothing) {
    DataDir dataDir;
    const ScriptRun run = PlayCoolers(dataDir, "skip");
    ASSERT_EQ(run.status, 0) << run.err;
    // The full-price purchase needs no video, so it goes through here as well and sets the balance
    // that the skipped discount must leave alone.
    ExpectSaved(run.Of("full"), {2, 7, 2});
    const Step& discount = run.Of("discount");
    EXPECT_EQ(discount["text Cooler_1/Level"], "Level 2 / 80");
    ExpectSaved(discount, {2, 7, 2});
}

}  // namespace dv::test
