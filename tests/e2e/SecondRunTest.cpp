/*
 * Plays one scripted session through the game binary on an imported save and checks, step by step,
 * that the saved values agree with the texts on screen. FirstRunSave builds the save, a `save
 * import` run puts it into a data directory, and PlayScript then runs second_run.txt on that same
 * directory, so the import has to come first. The answers are read back by step name, and later
 * steps build on earlier ones: the crystals left by the lab purchase are the base for the set's
 * price.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "HeadlessRun.h"

namespace dv::test {
namespace {

using Json = nlohmann::json;

// What a first run leaves: crystals waiting for the reset, Bitcoins, and a lab whose first
// upgrade (level 15) starts every run with 5e16 $.
Json FirstRunSave() {
    Json save;
    save["is_first_launch"] = saved::Int(0);
    save["tutorialdialogid"] = saved::Int(9999999);
    save["reviewstatus"] = saved::Int(0);
    // These 3000 waiting crystals are what the reset step expects to find as active ones, shown as
    // 3K.
    save["passivecrystals"] = Json{{"kind", "float"}, {"value", 3000}};
    save["gameupgradelevellist"] = saved::List(std::vector<int>{15, 1, 1, 1, 1, 1, 1, 1, 1});
    // The first of the 54 amounts is the one that counts: 12 Bitcoins, of which the cooler upgrade
    // takes five and leaves the 7 checked at the end.
    std::vector<double> coins(54, 0);
    coins[0] = 12;
    save["minedcryptaamountlist"] = saved::List(coins);
    return save;
}

// Copies the script with SHOTS replaced by the directory, so the pictures land where the test
// looks for them. The output stream is a temporary, closed at the end of its statement, so the
// file is complete before its path is returned.
fs::path ScriptWritingTo(const fs::path& shots) {
    std::ifstream in(ScriptPath("second_run.txt"));
    std::ostringstream text;
    text << in.rdbuf();
    fs::path script = shots / "second_run.txt";
    std::ofstream(script) << std::regex_replace(text.str(), std::regex("SHOTS"), shots.string());
    return script;
}

// Saved lists are JSON objects with the array under "Items"; at() and get() throw on another shape
// instead of giving an empty list.
std::vector<std::string> SavedTexts(const std::string& answer) {
    return Json::parse(answer).at("Items").get<std::vector<std::string>>();
}

// The whole second run through the game: each step's saved values and shown texts.
TEST(SecondRun, ResetLabSetSlotAndCoolerEachSaveWhatTheyShow) {
    DataDir dataDir;
    const fs::path file = dataDir.Path() / "first_run.json";
    std::ofstream(file) << FirstRunSave().dump();
    ASSERT_EQ(RunBinary({"--data-dir", dataDir.Path().string(), "save", "import", file.string()}).first, 0);
    // The runs' fixed seed fixes the set's draw: two batteries of level 1, one of 2, two of 3.
    const ScriptRun run = PlayScript(ScriptWritingTo(dataDir.Path()), dataDir.Path(), "03/12/2024 10:00:00");
    ASSERT_EQ(run.status, 0) << run.err;

    const Step& reset = run.Of("reset");
    EXPECT_EQ(reset["pref activecrystals"], "3000");
    EXPECT_EQ(reset["text CrystalsText"], "3K");
    EXPECT_EQ(reset["text MoneyText"], "5.0e+16 $") << "the lab's starting money";

    const Json owned = Json::parse(run.Of("items")["pref purchaseditemlist0"]).at("Items");
    ASSERT_EQ(owned.size(), 52u);
    EXPECT_EQ(owned[8], true) << "item 9, which opens the lab";

    const Step& lab = run.Of("lab");
    EXPECT_EQ(lab["scene"], "lab");
    EXPECT_EQ(lab["text LabUpgrade_3/Level"], "Level 2");
    EXPECT_EQ(SavedList(lab["pref gameupgradelevellist"]), (std::vector<double>{15, 1, 2, 1, 1, 1, 1, 1, 1}));
    // The price is read off the screen, so the check holds whatever the upgrade costs: 3000 less
    // the price shown must be what was saved.
    EXPECT_EQ(lab["pref activecrystals"], std::to_string(3000 - std::stoi(lab["text LabUpgrade_3/Price"])));

    const Step& set = run.Of("set");
    EXPECT_EQ(set["shown PopupSetBuyResult"], "1");
    EXPECT_EQ(SavedList(set["pref batteryitemlist"]), (std::vector<double>{2, 1, 2, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(set["pref activecrystals"], std::to_string(std::stoi(lab["pref activecrystals"]) - 990));
    EXPECT_EQ(set["text Battery_1/Amount"], "In stock: 2");

    const Step& slots = run.Of("slots");
    EXPECT_EQ(slots["text InsertBatteryList/Battery_3/Amount"], "In stock: 2");
    // A battery of level 3 goes into the first slot, so the slot holds 3 and the stock of that
    // level, at index 2, drops from 2 to 1.
    EXPECT_EQ(SavedList(slots["pref inserteditemlist"])[0], 3);
    EXPECT_EQ(SavedList(slots["pref batteryitemlist"])[2], 1);

    const Step& removal = run.Of("removal");
    EXPECT_EQ(removal["shown InsertedItem_1/RemoveProcess"], "1");
    EXPECT_EQ(removal["text InsertedItem_1/RemoveProcess/Countdown"], "07:59:59");
    // Thirteen characters cover the date and the hour; the minutes are left out because they
    // depend on how far the script had run.
    EXPECT_EQ(SavedTexts(removal["pref itemremovelist"])[0].substr(0, 13), "03/12/2024 18") << "eight hours on";

    const Step& cooler = run.Of("cooler");
    // The step asks for the same text twice, so the index picks the reply: 0 before the upgrade, 1
    // after it.
    EXPECT_EQ(cooler.Answer("text Cooler_1/Level", 0), "Level 1 / 80");
    EXPECT_EQ(cooler.Answer("text Cooler_1/Level", 1), "Level 2 / 80");
    EXPECT_EQ(SavedList(cooler["pref coolerupgradelevellist"])[0], 2);
    EXPECT_EQ(SavedList(cooler["pref batteryitemlist"])[0], 1) << "one battery of level 1 paid";
    EXPECT_EQ(SavedList(cooler["pref minedcryptaamountlist"])[0], 7) << "five Bitcoins paid";

    for (const char* shot : {"lab.png", "set_result.png", "sets.png", "upgrades.png", "insert.png", "slots.png",
                             "cooler_popup.png", "coolers.png"}) {
        SCOPED_TRACE(shot);
        const auto png = ReadPng((dataDir.Path() / shot).string());
        // The picture is dereferenced below, so one that cannot be read must end the test here.
        ASSERT_TRUE(png.has_value());
        EXPECT_GE(CountColours(*png, {48, 192, 1184, 480}).distinct, 100u) << "a filled screen, not an empty panel";
    }
}

}  // namespace
}  // namespace dv::test
