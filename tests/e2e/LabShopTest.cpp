/*
 * Buys one upgrade in the lab through the screens and checks that the row, the crystal counter and
 * the save agree on it. WriteLabSave prepares a folder that already meets the lab's condition, and
 * the script then opens the lab, buys, and changes to another tab. The crystals are chosen so that
 * a single run covers both a purchase that succeeds and one that is refused for want of one
 * crystal.
 */
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "HeadlessRun.h"

namespace dv::test {
namespace {

using Json = nlohmann::json;

// Wraps a value together with its kind, the form in which the import reads each entry.
Json Value(const char* kind, Json value) { return {{"kind", kind}, {"value", std::move(value)}}; }

// Ten items owned open the lab; 25 crystals buy the first level of starting money and
// leave 24, one short of the worker speed.
void WriteLabSave(const fs::path& dataDir) {
    Json items = Json::array();
    // Writes 52 booleans, of which the first ten are true, the number owned that opens the lab.
    for (int item = 0; item < 52; ++item) items.push_back(item < 10);
    const Json save{
        {"activecrystals", Value("string", "25")},
        {"tutorialdialogid", Value("int", 9999999)},
        {"purchaseditemlist0", Value("string", Json{{"Items", items}}.dump())},
        {"itemselectedbyworkerslist", Value("string", Json{{"Items", {10}}}.dump())},
    };
    const fs::path file = dataDir / "lab.json";
    std::ofstream(file) << save.dump();
    // The fatal check is possible here because the function returns void.
    ASSERT_EQ(RunBinary({"--data-dir", dataDir.string(), "save", "import", file.string()}).first, 0);
}

TEST(LabShop, BuysALevelThatTheSaveKeepsAndTheRowShows) {
    DataDir dataDir;
    WriteLabSave(dataDir.Path());
    const ScriptRun run = PlayScript(ScriptPath("lab.txt"), dataDir.Path(), "03/12/2024 10:00:00");
    ASSERT_EQ(run.status, 0) << run.err;

    const Step& open = run.Of("open");
    EXPECT_EQ(open["scene"], "lab");
    EXPECT_EQ(open["text LabUpgrade_1/Level"], "Level 1");
    EXPECT_EQ(open["text LabUpgrade_1/Current"], "0$ (no money)");
    EXPECT_EQ(open["text LabUpgrade_1/NextStep"], "+ 2.5K$");
    EXPECT_EQ(open["text LabUpgrade_1/Price"], "1");
    EXPECT_EQ(open["shown LabUpgrade_1/BuyButton"], "1");
    EXPECT_EQ(open["text LabUpgrade_3/Current"], "0 (no workers)");

    // The price of 1 shown before takes 25 crystals to 24, and the row moves on to its next level
    // with a price of 5.
    const Step& buy = run.Of("buy");
    EXPECT_EQ(buy["text LabUpgrade_1/Level"], "Level 2");
    EXPECT_EQ(buy["text LabUpgrade_1/Current"], "2.5K$");
    EXPECT_EQ(buy["text LabUpgrade_1/NextStep"], "+ 50K$");
    EXPECT_EQ(buy["text LabUpgrade_1/Price"], "5");
    EXPECT_EQ(buy["text CrystalsText"], "24");
    // The levels count from 1, so after one purchase the first element is 2 and the other eight
    // are still at 1.
    EXPECT_EQ(SavedList(buy["pref gameupgradelevellist"]), (std::vector<double>{2, 1, 1, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(buy["pref activecrystals"], "24");

    const Step& tab = run.Of("tab");
    EXPECT_EQ(tab["text LabUpgrade_4/Current"], "3 seconds");
    EXPECT_EQ(tab["text LabUpgrade_4/NextStep"], "- 0.25 seconds");
    EXPECT_EQ(tab["shown LabUpgrade_4/NotAffordableButton"], "1");
    EXPECT_EQ(tab["shown PopupNotEnoughCrystals"], "1");
}

}  // namespace
}  // namespace dv::test
