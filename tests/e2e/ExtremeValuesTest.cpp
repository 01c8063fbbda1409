/*
 * Feeds the game a save full of huge and negative figures, lets it play a script, and checks that
 * neither the screens nor the save it writes back hold broken numbers. The run is examined twice:
 * first through the interface trees the script prints, then through an export of the same data
 * folder. CollectTexts flattens a tree into its texts and LooksBroken judges each one. The export
 * must follow the play, as it is the saved result that is being tested.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <regex>

#include <nlohmann/json.hpp>

#include "HeadlessRun.h"

namespace dv::test {

namespace {

using Json = nlohmann::json;

using saved::Int;
using saved::List;
using saved::Text;

// Values a damaged or edited save may hold, each finite and each far past what a run
// reaches: the largest double as levels, amounts, crystals and tallies, and negative money.
Json ExtremeSave() {
    Json save;
    save["is_first_launch"] = Int(0);
    save["tutorialdialogid"] = Int(9999999);
    save["money"] = Text("-1E+308");
    save["activecrystals"] = Text("1E+308");
    save["passivecrystals"] = Text("-3");
    save["totalminingamount"] = Text("1E+308");
    save["bonusmininglevelList"] = List(Json(std::vector<double>(54, 1e308)));
    std::vector<double> coins(54, 1e308);
    // One negative amount sits among the huge ones, so both kinds of bad value go through the same
    // list.
    coins[2] = -5;
    save["minedcryptaamountlist"] = List(Json(coins));
    save["workerminingdatalist"] = List(Json(std::vector<double>{1e308}));
    save["itemselectedbyworkerslist"] = List(Json(std::vector<int>{1, 1}));
    save["crystalearningdata"] = List(Json(std::vector<double>{1e308, 1e308}));
    return save;
}

// Walks into every member of an object and not just "children", so the tree's layout can change
// without texts being missed.
void CollectTexts(const Json& node, std::vector<std::string>& texts) {
    if (node.is_object()) {
        if (const auto text = node.find("text"); text != node.end() && text->is_string())
            texts.push_back(text->get<std::string>());
        for (const auto& [name, child] : node.items()) CollectTexts(child, texts);
    } else if (node.is_array()) {
        for (const auto& child : node) CollectTexts(child, texts);
    }
}

// Not a number, an infinity, JSON's null, a figure of 16 digits or more, or a minus sign.
bool LooksBroken(const std::string& text) {
    // Static, so the pattern is compiled once for the many texts. The search is unanchored: "Sum:
    // -5" is caught by its minus sign, while a hyphen with no digit after it passes, as does a run
    // of 15 digits.
    static const std::regex broken(R"(nan|inf|null|[0-9]{16}|-[0-9])", std::regex::icase);
    return std::regex_search(text, broken);
}

TEST(ExtremeValues, AMinuteOfPlayShowsAndSavesOnlyNumbersInReach) {
    DataDir dataDir;
    const fs::path file = dataDir.Path() / "extreme.json";
    std::ofstream(file) << ExtremeSave().dump();
    ASSERT_EQ(RunBinary({"--data-dir", dataDir.Path().string(), "save", "import", file.string()}).first, 0);

    const ScriptRun run = PlayScript(ScriptPath("extreme.txt"), dataDir.Path(), "03/12/2024 10:00:00");
    ASSERT_EQ(run.status, 0) << run.err;
    // Counts the texts looked at, because the loops below would also pass if the script printed no
    // tree at all.
    std::size_t shown = 0;
    for (const auto& [name, step] : run.steps) {
        // A step may ask for the tree several times, so answers are taken by number until Has
        // finds no further one.
        for (std::size_t nth = 0; step.Has("tree", nth); ++nth) {
            std::vector<std::string> texts;
            CollectTexts(Json::parse(step.Answer("tree", nth)), texts);
            shown += texts.size();
            for (const std::string& text : texts) EXPECT_FALSE(LooksBroken(text)) << name << ": " << text;
        }
    }
    EXPECT_GT(shown, 100u);

    const fs::path errors = dataDir.Path() / "export.err";
    // With no file named, the export goes to standard output, and the errors go to their own file
    // so that they cannot mix with the JSON parsed below.
    const auto [status, saved] = RunBinary({"--data-dir", dataDir.Path().string(), "save", "export"}, errors);
    ASSERT_EQ(status, 0);
    const Json values = Json::parse(saved);
    for (const auto& [key, entry] : values.items()) {
        if (!entry["value"].is_string()) continue;
        const std::string value = entry["value"].get<std::string>();
        // Narrower than LooksBroken: minus signs and long figures are accepted in the save, and
        // only values that are not finite numbers fail.
        EXPECT_FALSE(std::regex_search(value, std::regex("nan|inf|null", std::regex::icase))) << key << ": " << value;
    }
    std::ifstream in(errors);
    // The braces keep this from being read as the declaration of a function.
    const std::string said{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_EQ(said.find("set aside"), std::string::npos) << said;
}

}  // namespace

}  // namespace dv::test
