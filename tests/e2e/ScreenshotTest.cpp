#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#include <nlohmann/json.hpp>

#include "HeadlessRun.h"
#include "platform/sdl/AssetPaths.h"
#include "platform/sdl/PngFile.h"

namespace dv::test {

namespace {

using Json = nlohmann::json;

Json Value(const char* kind, Json value) { return {{"kind", kind}, {"value", std::move(value)}}; }

std::string ItemsJson(const Json& items) { return Json{{"Items", items}}.dump(); }

// Much money, every coin held, the first ten items bought, the first-run guide done.
void WriteFilledSave(const fs::path& dataDir) {
    Json coins = Json::array(), items = Json::array();
    for (int coin = 0; coin < 54; ++coin) coins.push_back(1.5 + coin * 37.3);
    for (int item = 0; item < 52; ++item) items.push_back(item < 10);
    const Json save{
        {"money", Value("string", "1e15")},
        {"tutorialdialogid", Value("int", 9999999)},
        {"minedcryptaamountlist", Value("string", ItemsJson(coins))},
        {"purchaseditemlist0", Value("string", ItemsJson(items))},
        {"itemselectedbyworkerslist", Value("string", ItemsJson({10}))},
    };
    const fs::path file = dataDir / "filled.json";
    std::ofstream(file) << save.dump();
    ASSERT_EQ(RunBinary({"--data-dir", dataDir.string(), "save", "import", file.string()}).first, 0);
}

// The screens script with its pictures going to `shots`.
fs::path ScriptWritingTo(const fs::path& shots) {
    std::ifstream in(ScriptPath("screens.txt"));
    std::ostringstream text;
    text << in.rdbuf();
    fs::path script = shots / "screens.txt";
    std::ofstream(script) << std::regex_replace(text.str(), std::regex("SHOTS"), shots.string());
    return script;
}

// Every picture of the tree has a file; no shown text is a bare key or has a parameter left open.
void ExpectFinishedNodes(const Json& node, const std::string& path) {
    if (!node.value("active", false)) return;
    const std::string here = path + "/" + node.value("name", "");
    if (node.contains("image") && node["image"].is_string()) {
        EXPECT_TRUE(AssetExists(node["image"].get<std::string>())) << here << " shows " << node["image"];
    }
    if (node.contains("text") && node["text"].is_string()) {
        static const std::regex key("[A-Z][A-Z0-9]*_[A-Z0-9_]+");
        const std::string text = node["text"];
        EXPECT_FALSE(std::regex_match(text, key)) << here << " shows the bare key " << text;
        EXPECT_EQ(text.find('{'), std::string::npos) << here << " shows " << text;
    }
    for (const Json& child : node.value("children", Json::array())) ExpectFinishedNodes(child, here);
}

struct Shot {
    const char* file;
    Area content;  // where the screen's own lists and texts lie, in English
};

const Shot kShots[] = {
    {"start.png", {104, 96, 1072, 502}},
    {"home.png", {24, 112, 1232, 504}},
    {"bank.png", {48, 288, 1184, 392}},
    {"upgrade_items.png", {64, 320, 1168, 336}},
    {"upgrade_bonus.png", {64, 330, 1150, 320}},
    {"upgrade_coolers.png", {48, 192, 616, 56}},  // its panel holds no list: the tabs
    {"workers.png", {48, 208, 1184, 472}},
    {"lab.png", {48, 256, 1184, 416}},
    {"offline.png", {320, 112, 640, 496}},
    {"reset.png", {300, 108, 680, 504}},
    {"zone.png", {224, 172, 832, 428}},
};

// The script's run over a filled save, its pictures beside the save.
ScriptRun PlayScreens(const fs::path& dataDir, const std::vector<std::string>& extraArgs = {}) {
    WriteFilledSave(dataDir);
    return PlayScript(ScriptWritingTo(dataDir), dataDir, "03/12/2024 10:00:00", extraArgs);
}

// Every screen the script showed: its trees finished and its pictures full where its content
// lies, on the right side of the canvas when the layout is mirrored.
void ExpectEveryScreenFinished(const ScriptRun& run, const fs::path& shotsDir, bool mirrored) {
    EXPECT_EQ(run.Of("start")["shown TranslatePopup"], "1");
    EXPECT_EQ(run.Of("bank")["shown BankCrypta_54"], "1") << "every held coin has its row";
    EXPECT_EQ(run.Of("upgrade")["shown Tab2/Panel"], "1");
    EXPECT_EQ(run.Of("upgrade")["shown Tab3/Panel"], "1");
    EXPECT_EQ(run.Of("lab")["scene"], "lab") << "ten items owned open the lab";
    EXPECT_EQ(run.Of("offline")["shown OfflineMiningPanel"], "1");
    EXPECT_EQ(run.Of("reset")["shown PopupResetGame"], "1");
    EXPECT_EQ(run.Of("zone")["shown PopupAdGifts"], "1");
    for (const char* step : {"start", "home", "bank", "upgrade", "workers", "lab", "offline", "reset", "zone"}) {
        for (std::size_t nth = 0;; ++nth) {
            SCOPED_TRACE(std::string(step) + " tree " + std::to_string(nth));
            const Step& answers = run.Of(step);
            if (!answers.Has("tree", nth)) break;
            ExpectFinishedNodes(Json::parse(answers.Answer("tree", nth)), "");
        }
    }
    for (const Shot& shot : kShots) {
        SCOPED_TRACE(shot.file);
        const auto png = ReadPng((shotsDir / shot.file).string());
        ASSERT_TRUE(png.has_value());
        ASSERT_EQ(png->width, 1280);
        ASSERT_EQ(png->height, 720);
        Area content = shot.content;
        if (mirrored) content.x = png->width - content.x - content.w;
        // Pictures and smoothed text give many colours; an empty panel gives one.
        const ColourCount colours = CountColours(*png, content);
        EXPECT_GE(colours.distinct, 100u);
        EXPECT_LE(colours.commonestShare, 0.85);
    }
}

TEST(Screenshots, EveryScreenIsDrawnWithItsListsFilled) {
    DataDir dataDir;
    const ScriptRun run = PlayScreens(dataDir.Path());
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.Of("workers")["text TotalWorkers"], "Hired: 12");
    ExpectEveryScreenFinished(run, dataDir.Path(), false);
}

TEST(Screenshots, EveryScreenIsDrawnMirroredInArabic) {
    DataDir dataDir;
    const ScriptRun run = PlayScreens(dataDir.Path(), {"--lang", "ar"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(ShownNumber(run.Of("workers")["text TotalWorkers"]), 12);
    ExpectEveryScreenFinished(run, dataDir.Path(), true);
}

}  // namespace

}  // namespace dv::test
