/*
 * Scans the game's C++ sources as text and checks that the picture, sound and translation names
 * written in them exist in the assets. GameSources supplies the files with comments cut, and
 * regular expressions pull out the string literals. Picture names completed at run time are
 * checked through NameFamilies, which lists what may follow a prefix, partly from a live Game's
 * catalogues. Constructing that Game with a RecordingLocalization also collects the keys the
 * catalogues ask for, which the second test compares with en.json.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "batteries/BatterySets.h"
#include "coolers/CoolerData.h"
#include "game/Game.h"
#include "items/ItemData.h"
#include "lab/GameUpgradeData.h"
#include "leaderboard/CountryTable.h"
#include "market/Crypta.h"
#include "market/CryptaData.h"
#include "platform/sdl/AssetPaths.h"
#include "support/TestPlatform.h"
#include "workers/WorkerData.h"

namespace dv::test {

namespace {

namespace fs = std::filesystem;

const fs::path kSourceDir = fs::path(DV_SOURCE_DIR) / "src";

struct SourceFile {
    fs::path path;
    std::string text;  // without its // comments
};

// Cuts a line at the first // that stands outside double quotes, so a literal such as "a//b" stays
// whole. The quote state starts afresh on each line, and a quote after a backslash does not change
// it.
std::string WithoutComments(std::istream& in) {
    std::string text, line;
    while (std::getline(in, line)) {
        bool quoted = false;
        for (std::size_t i = 0; i < line.size(); ++i) {
            if (line[i] == '"' && (i == 0 || line[i - 1] != '\\')) quoted = !quoted;
            if (!quoted && line.compare(i, 2, "//") == 0) {
                line.resize(i);
                break;
            }
        }
        // The newline keeps the line structure; \s in the picture pattern also matches it, so a +
        // on the line after a literal still marks it as a prefix.
        text += line + "\n";
    }
    return text;
}

// The game's own code: the engine layer and the program around it name no game content.
std::vector<SourceFile> GameSources() {
    std::vector<SourceFile> files;
    for (const auto& entry : fs::recursive_directory_iterator(kSourceDir)) {
        const fs::path relative = fs::relative(entry.path(), kSourceDir);
        const std::string top = relative.begin()->string();
        if (top == "platform" || top == "app") continue;
        const std::string ext = entry.path().extension().string();
        if (ext != ".cpp" && ext != ".h") continue;
        std::ifstream in(entry.path());
        files.push_back({relative, WithoutComments(in)});
    }
    return files;
}

std::set<std::string> EnglishKeys() {
    std::ifstream in(AssetsDir() / "i18n" / "en.json");
    std::set<std::string> keys;
    for (const auto& [key, text] : nlohmann::json::parse(in).get<std::map<std::string, std::string>>())
        keys.insert(key);
    return keys;
}

// Answers every key with its English text and remembers which keys were asked for.
class RecordingLocalization : public Localization {
public:
    void SetLanguage(const std::string&) override {}
    std::string Language() const override { return "en"; }
    // Returns the key itself, which is enough to learn what was asked. asked_ is mutable because
    // this method is const.
    std::string Translate(const std::string& key) const override {
        asked_.insert(key);
        return key;
    }
    const std::set<std::string>& Asked() const { return asked_; }

private:
    mutable std::set<std::string> asked_;
};

// Members are built in declaration order, and game is built from the two above it, so it must stay
// last.
struct Catalogues {
    TestPlatform platform;
    RecordingLocalization localization;
    Game game{
        Platform{platform.prefs, platform.clock, platform.random, platform.scheduler, platform.device, localization}};
};

// Counts from 1: Numbered(3, "b") gives 1b, 2b, 3b, and a last of 0 gives an empty list.
std::vector<std::string> Numbered(int last, const std::string& suffix = {}) {
    std::vector<std::string> names;
    for (int i = 1; i <= last; ++i) names.push_back(std::to_string(i) + suffix);
    return names;
}

std::vector<std::string> LanguageCodes() {
    std::vector<std::string> codes;
    for (const auto& entry : fs::directory_iterator(AssetsDir() / "i18n"))
        if (entry.path().extension() == ".json") codes.push_back(entry.path().stem().string());
    return codes;
}

std::vector<std::string> Joined(std::vector<std::string> first, const std::vector<std::string>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// What the code puts after each prefix it builds picture names from.
std::map<std::string, std::vector<std::string>> NameFamilies(Game& game) {
    // The same coin pictures are reached through two prefixes: for a coin code X,
    // "Images/Crypta/coin_" is followed by X and "Images/Crypta/" by coin_X.
    std::vector<std::string> coins, coinFiles;
    for (int id = 1; id <= CryptaData::kCoinCount; ++id)
        coins.push_back(game.Parts().cryptaData.GetCoinData(id).GetCode());
    for (const auto& code : coins) coinFiles.push_back("coin_" + code);
    coinFiles.push_back("coin_empty");
    std::vector<std::string> items = Numbered(ItemData::kItemCount), hidden = Numbered(ItemData::kItemCount, "b");
    items.insert(items.end(), hidden.begin(), hidden.end());
    return {
        {"Images/Crypta/coin_", coins},
        {"Images/Crypta/", coinFiles},
        {"Images/CryptaAdv/logo_", coins},
        {"Images/Room/item_", items},
        {"Images/Flags/flag_", Joined(LanguageCodes(), CountryTable::CountryCodes())},
        {"Images/Workers/worker", Numbered(WorkerData::kAvatarCount)},
        {"Images/upgrade_", Numbered(GameUpgradeData::gameUpgradeCount, "_new")},
        {"Images/batteries_", Numbered(9)},
        {"Images/battery_set_", Numbered(batterysets::setCount)},
        {"Images/power_station_", Numbered(CoolerData::coolerCount)},
        {"Images/", {"itembg_active", "itembg_inactive", "itembg_active_selected", "itembg_inactive_selected"}},
    };
}

TEST(AssetNames, EveryPictureAndSoundTheCodeNamesHasAFile) {
    Catalogues catalogues;
    const auto families = NameFamilies(catalogues.game);
    // A literal followed by "+", or ending in "_" or "/", starts a name built at run time.
    const std::regex literal(R"re("((?:Images|Audio)/[^"]*)"(\s*\)?\s*\+)?)re");
    std::set<std::string> prefixesSeen;
    std::size_t names = 0;
    for (const SourceFile& file : GameSources()) {
        for (std::sregex_iterator m(file.text.begin(), file.text.end(), literal), end; m != end; ++m) {
            const std::string name = (*m)[1];
            // "Images/Flags/flag_" is a prefix by its ending alone, while "Images/Workers/worker"
            // counts as one only when a + follows it.
            const bool prefix = (*m)[2].matched || name.back() == '_' || name.back() == '/';
            if (!prefix) {
                ++names;
                EXPECT_TRUE(AssetExists(name)) << file.path << " names " << name << ", which has no file";
                continue;
            }
            prefixesSeen.insert(name);
            // The match is on the whole literal, so a longer prefix needs its own entry even when
            // a shorter one covers the same files.
            const auto family = families.find(name);
            if (family == families.end()) {
                ADD_FAILURE() << file.path << " builds names from \"" << name
                              << "\": list what follows it among the name families of this test";
                continue;
            }
            for (const auto& rest : family->second)
                EXPECT_TRUE(AssetExists(name + rest))
                    << file.path << " may name " << name + rest << ", which has no file";
        }
    }
    // Without this floor, a pattern or source folder that matched nothing would let the loop pass
    // with no name checked. Prefixes are not counted in names.
    EXPECT_GT(names, 40u) << "the scan found the code's names";
    // The reverse check: a family whose prefix no longer occurs in the scanned sources fails, so
    // the table cannot keep dead entries.
    for (const auto& [prefix, rest] : families) EXPECT_TRUE(prefixesSeen.count(prefix)) << prefix << " is used nowhere";
}

TEST(AssetNames, EveryTranslationKeyTheCodeUsesHasAnEnglishText) {
    const std::set<std::string> english = EnglishKeys();
    // Keys are written in capitals with underscores; a few are named by constants or set directly.
    const std::regex capitals(R"re("([A-Z][A-Z0-9]*(?:_[A-Z0-9]+)*)")re");
    // Catches keys of other shapes by their place: the literal assigned to a constant like
    // kTitleKey, or the first argument of SetTextKey.
    const std::regex named(R"re((?:k\w*Key\w*\s*=\s*|SetTextKey\(\s*)"([^"]+)")re");
    std::size_t keys = 0;
    for (const SourceFile& file : GameSources()) {
        for (const std::regex* pattern : {&capitals, &named}) {
            for (std::sregex_iterator m(file.text.begin(), file.text.end(), *pattern), end; m != end; ++m) {
                const std::string key = (*m)[1];
                if (key.size() < 2) continue;  // K, M, B: the number format's own suffixes
                if (std::regex_match(key, std::regex("F[0-9]+"))) continue;  // keyboard keys
                // Counts matches, not distinct keys: a capitals key assigned to a constant like
                // kTitleKey is met by both patterns and counted twice.
                ++keys;
                EXPECT_TRUE(english.count(key)) << file.path << " uses the key " << key << ", which en.json lacks";
            }
        }
    }
    EXPECT_GT(keys, 50u) << "the scan found the code's keys";

    // The catalogues' names: coins, items, workers, coolers, lab upgrades.
    Catalogues catalogues;
    // Nothing has been called on the game yet, so these keys were asked for while it was being
    // constructed.
    EXPECT_GT(catalogues.localization.Asked().size(), 100u);
    for (const auto& key : catalogues.localization.Asked())
        EXPECT_TRUE(english.count(key)) << "a catalogue names the key " << key << ", which en.json lacks";
}

}  // namespace

}  // namespace dv::test
