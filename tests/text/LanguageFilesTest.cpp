/*
 * Checks the language files the game loads against the English one, the language table and the
 * fonts. The tests loop over GameParams::languages, so a language added to that table is covered
 * without a change here. Most read the texts through JsonLocalization, while the sorting test
 * reads the raw file, because the order and layout are lost once it is parsed. Failures name the
 * file and usually the key, and most checks carry on, so one run lists many gaps.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "core/GameParams.h"
#include "platform/JsonLocalization.h"
#include "platform/text/FontLibrary.h"
#include "platform/text/Utf8.h"

namespace dv {
namespace {

// Returned as a set, so a translation may put its parameters in another order or repeat one; only
// a missing, extra or misspelt name makes a difference. The braces are part of each name.
std::set<std::string> ParametersOf(const std::string& text) {
    // Static because building a regex is slow and this runs twice for each key of each language.
    static const std::regex parameter(R"(\{[A-Za-z0-9_]+\})");
    std::set<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), parameter); it != std::sregex_iterator(); ++it)
        found.insert(it->str());
    return found;
}

// A file that cannot be opened reads as empty text, which the sorting test then rejects as not
// being a JSON object.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

class LanguageFiles : public ::testing::Test {
protected:
    JsonLocalization texts{JsonLocalization::DefaultFolder(), [this](const std::string& line) { log.push_back(line); }};
    std::vector<std::string> log;
};

TEST_F(LanguageFiles, EveryLanguageHasEveryEnglishKeyWithTheSameParameters) {
    const auto& english = texts.TextsOf("en");
    ASSERT_FALSE(english.empty());
    for (const Language& language : GameParams::languages) {
        const std::string code(language.code);
        const auto& own = texts.TextsOf(code);
        for (const auto& [key, text] : english) {
            const auto it = own.find(key);
            if (it == own.end()) {
                ADD_FAILURE() << code << ".json lacks " << key;
                // There is no entry to look at, so the checks below, which dereference it, must be
                // skipped.
                continue;
            }
            EXPECT_EQ(ParametersOf(it->second), ParametersOf(text)) << code << ".json, " << key;
            EXPECT_FALSE(it->second.empty()) << code << ".json, " << key;
        }
        // The other direction: finds keys that were removed or renamed in English but stayed in a
        // translation.
        for (const auto& [key, text] : own)
            EXPECT_TRUE(english.count(key)) << code << ".json has " << key << " that en.json lacks";
    }
    // The message is built only on failure, so front() is not called on an empty log.
    EXPECT_TRUE(log.empty()) << log.front();
}

TEST_F(LanguageFiles, StartScreenAndLanguagePopupTextsExist) {
    const auto& english = texts.TextsOf("en");
    for (const char* key : {"START_GAME", "LOADING", "LANGUAGE", "LANGUAGE_TITLE", "LANGUAGE_DONE"})
        EXPECT_TRUE(english.count(key)) << key;
    // The popup's names are the language table's own.
    for (const Language& language : GameParams::languages) {
        std::string key = "LANGUAGE_" + std::string(language.code);
        // The code is put in capitals to match the keys, as "de" gives LANGUAGE_DE. The cast to
        // unsigned char is needed because toupper is undefined for negative values.
        for (char& c : key) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        EXPECT_EQ(texts.TextsOf(std::string(language.code)).at(key), language.name) << key;
    }
}

// Sorted, one key per line: keys added on two branches at once merge without conflicts.
TEST_F(LanguageFiles, AreWrittenSortedWithOneKeyPerLine) {
    for (const Language& language : GameParams::languages) {
        const auto path = JsonLocalization::DefaultFolder() / (std::string(language.code) + ".json");
        const std::string text = ReadFile(path);
        // With false as the last argument bad JSON gives a discarded value instead of an
        // exception, so the next line can name the file.
        const auto json = nlohmann::json::parse(text, nullptr, false);
        ASSERT_TRUE(json.is_object()) << path;
        // nlohmann::json keeps an object's keys sorted, so writing it out again gives the one
        // accepted form. The comparison is exact: two-space indent, letters unescaped and a
        // newline at the end. A key given twice fails as well, since parsing keeps just one.
        EXPECT_EQ(text, json.dump(2) + "\n") << path << " is not sorted with one key per line";
    }
}

TEST_F(LanguageFiles, EveryCharacterHasAGlyphInItsLanguagesFonts) {
    FontLibrary fonts;
    for (const Language& language : GameParams::languages) {
        const std::string code(language.code);
        // The language's own chain is used, so a glyph that only another language's fonts have
        // does not count.
        const LanguageFonts chain = FontLibrary::ForLanguage(code);
        for (const auto& [key, text] : texts.TextsOf(code)) {
            for (char32_t c : DecodeUtf8(text)) {
                if (c == U'\n') continue;  // a line break, drawn as none
                EXPECT_TRUE(fonts.Provides(fonts.FaceFor(chain.chain, c), c))
                    << code << ".json, " << key << ": U+" << std::hex << static_cast<unsigned>(c);
            }
        }
    }
}

TEST(LanguageFileParameters, AreFoundByName) {
    EXPECT_EQ(ParametersOf("Level {homelevel} of {max}"), (std::set<std::string>{"{homelevel}", "{max}"}));
    // The space comes before any closing brace, so this is ordinary text and not a parameter.
    EXPECT_TRUE(ParametersOf("No {parameters here").empty());
}

}  // namespace
}  // namespace dv
