/*
 * Checks which text a lookup ends up with: the chosen language's, else the English one, else the
 * key itself. The fixture writes a folder of good and broken language files, and Make() routes the
 * reader's complaints into log, so tests can see both the fallback and how often it was reported.
 * The last test uses KeyLocalization instead, to look at the filling of parameters alone.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/JsonLocalization.h"

namespace dv {
namespace {

// A small folder of language files written by the test itself.
class JsonLocalizationTest : public ::testing::Test {
protected:
    // The test's name is part of the folder's, so tests run side by side do not overwrite each
    // other's files. French breaks off in the middle, Italian is an array instead of an object,
    // and Spanish has a number for one text. Polish is left out on purpose.
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("digvault-i18n-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(folder);
        Write("en",
              R"({"START_GAME": "Start", "GREETING": "Hello {name}, you have {money}", "ONLY_EN": "English only"})");
        Write("de", R"({"START_GAME": "Starten", "GREETING": "Hallo {name}, du hast {money}"})");
        Write("fr", R"({"START_GAME": "Jouer", )");
        Write("it", R"(["START_GAME", "Inizia"])");
        Write("es", R"({"START_GAME": "Empezar", "GREETING": 12})");
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // The temporary stream closes at the end of the statement, so the text is on disk before
    // anything reads it.
    void Write(const std::string& code, const std::string& text) { std::ofstream(folder / (code + ".json")) << text; }
    // The callback holds this, so the returned object must not outlive the fixture.
    JsonLocalization Make() {
        return JsonLocalization(folder, [this](const std::string& line) { log.push_back(line); });
    }

    std::filesystem::path folder;
    std::vector<std::string> log;
};

TEST_F(JsonLocalizationTest, TranslatesWithParametersAndFallsBackToEnglishThenTheKey) {
    JsonLocalization texts = Make();
    EXPECT_EQ(texts.Translate("START_GAME"), "Start");
    texts.SetLanguage("de");
    EXPECT_EQ(texts.Language(), "de");
    EXPECT_EQ(texts.Translate("START_GAME"), "Starten");
    EXPECT_EQ(texts.Translate("GREETING", {{"name", "Ana"}, {"money", "1.5K $"}}), "Hallo Ana, du hast 1.5K $");
    EXPECT_EQ(texts.Translate("ONLY_EN"), "English only");
    EXPECT_EQ(texts.Translate("NO_SUCH_KEY"), "NO_SUCH_KEY");
    texts.SetLanguage("en");
    EXPECT_EQ(texts.Translate("START_GAME"), "Start");
    // Falling back for a single missing key is not reported; ONLY_EN and NO_SUCH_KEY above left no
    // line.
    EXPECT_TRUE(log.empty());
}

TEST_F(JsonLocalizationTest, BadOrMissingFilesReadAsEnglishAndAreReportedOnce) {
    JsonLocalization texts = Make();
    // Six switches give four reports, because fr and pl come round a second time and are not
    // reported again.
    for (const char* code : {"fr", "it", "pl", "../en", "fr", "pl"}) {
        texts.SetLanguage(code);
        EXPECT_EQ(texts.Translate("START_GAME"), "Start") << code;
    }
    // Stops the test on a wrong count, since the lines below index log[0] to log[3].
    ASSERT_EQ(log.size(), 4u);
    EXPECT_NE(log[0].find("fr.json"), std::string::npos) << log[0];
    EXPECT_NE(log[1].find("it.json"), std::string::npos) << log[1];
    EXPECT_NE(log[2].find("pl.json"), std::string::npos) << log[2];
    EXPECT_NE(log[3].find("../en"), std::string::npos) << log[3];
}

TEST_F(JsonLocalizationTest, EntriesThatAreNotTextsReadInEnglish) {
    JsonLocalization texts = Make();
    texts.SetLanguage("es");
    EXPECT_EQ(texts.Translate("START_GAME"), "Empezar");
    // Only the entry with the number falls back; START_GAME stays Spanish. The parameters are
    // filled into the English text just the same.
    EXPECT_EQ(texts.Translate("GREETING", {{"name", "Ana"}, {"money", "5 $"}}), "Hello Ana, you have 5 $");
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(JsonLocalizationTest, WithoutEnglishTheKeysStand) {
    // Removed before Make(), so it is missing whenever the reader looks for it.
    std::filesystem::remove(folder / "en.json");
    JsonLocalization texts = Make();
    EXPECT_EQ(texts.Translate("START_GAME"), "START_GAME");
    texts.SetLanguage("de");
    EXPECT_EQ(texts.Translate("START_GAME"), "Starten");
    EXPECT_EQ(texts.Translate("ONLY_EN"), "ONLY_EN");
}

// The key stands for its own text here, so each case writes the text it translates.
TEST(TextParameters, AnEmptyParameterLeavesNoStraySpace) {
    const KeyLocalization keys;
    // An override of one Translate hides its other overloads in the derived class, so the one with
    // parameters is called through the base type.
    const Localization& texts = keys;
    struct Case {
        const char* text;
        const char* shown;
    };
    // One space next to an empty parameter goes with it: at the end the one before it, at the
    // start the one after it, and in the middle one of the two. In "({powers})" the parameter
    // touches brackets, not a space, so the empty brackets and the space before them stay.
    const Case cases[] = {
        {"Next crystals: {percent} {powers}", "Next crystals: +1"},
        {"{powers} {percent} next", "+1 next"},
        {"Got {percent} {powers} today", "Got +1 today"},
        {"Got {percent} ({powers})", "Got +1 ()"},
        {"{powers}", ""},
        {"{percent} {powers} and {powers}", "+1 and"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(texts.Translate(c.text, {{"percent", "+1"}, {"powers", ""}}), c.shown) << c.text;
    // With both parameters filled the space between them stays.
    EXPECT_EQ(texts.Translate("{percent} {powers}", {{"percent", "1%"}, {"powers", "(+2)"}}), "1% (+2)");
}

}  // namespace
}  // namespace dv
