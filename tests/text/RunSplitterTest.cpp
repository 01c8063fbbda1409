/*
 * Tests the step that cuts a text into runs of one direction, font face and script, together with
 * the font lookup and UTF-8 decoding it builds on. A shared table of mixed texts is used twice:
 * once to compare each run with what is expected, and once to check that the runs leave no gaps.
 * The remaining tests cover which face a language prefers, which glyphs a face lacks, where font
 * files are found, and how malformed bytes are decoded.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "platform/text/FontLibrary.h"
#include "platform/text/RunSplitter.h"
#include "platform/text/Utf8.h"

namespace dv {
namespace {

struct ExpectedRun {
    const char* text;
    bool rightToLeft;
    FontFace face;
    Script script;
};

struct SplitCase {
    const char* language;
    const char* text;
    std::vector<ExpectedRun> runs;  // logical order
};

// A run ends as soon as one of the three properties changes. In the Arabic row "12" has the face
// and script of its neighbours but reads left to right, so it stands alone; in the Hindi row "5"
// changes nothing and stays inside. "Bitcoin" in Japanese is split off by its script only, since
// the language's own face draws Latin letters too. In English, 日本語 takes the Chinese face, the one
// that the default chain offers for it.
const std::vector<SplitCase> kCases = {
    {"en", "Level 5: 1,250 $", {{"Level 5: 1,250 $", false, FontFace::Latin, Script::Latin}}},
    // Leading digits join the word that follows.
    {"ru", "5 монет", {{"5 монет", false, FontFace::Latin, Script::Cyrillic}}},
    {"vi", "Tiếng Việt", {{"Tiếng Việt", false, FontFace::Latin, Script::Latin}}},
    // A combining accent stays with its letter.
    {"fr", "cafe\u0301", {{"cafe\u0301", false, FontFace::Latin, Script::Latin}}},
    {"ar", "المستوى 12 من BTC",
     {{"المستوى ", true, FontFace::Arabic, Script::Arabic},
      {"12", false, FontFace::Arabic, Script::Arabic},
      {" من ", true, FontFace::Arabic, Script::Arabic},
      {"BTC", false, FontFace::Latin, Script::Latin}}},
    // An Arabic name in an English text opens a right-to-left paragraph of its own.
    {"en", "عربى", {{"عربى", true, FontFace::Arabic, Script::Arabic}}},
    {"en", "Language: عربى",
     {{"Language: ", false, FontFace::Latin, Script::Latin}, {"عربى", true, FontFace::Arabic, Script::Arabic}}},
    {"hi", "स्तर 5 खनन", {{"स्तर 5 खनन", false, FontFace::Devanagari, Script::Devanagari}}},
    {"hi", "स्तर BTC",
     {{"स्तर ", false, FontFace::Devanagari, Script::Devanagari}, {"BTC", false, FontFace::Latin, Script::Latin}}},
    {"ja", "レベル5 Bitcoin",
     {{"レベル5 ", false, FontFace::CjkJapanese, Script::Han},
      {"Bitcoin", false, FontFace::CjkJapanese, Script::Latin}}},
    {"ko", "채굴 시작", {{"채굴 시작", false, FontFace::CjkKorean, Script::Hangul}}},
    {"cn", "开始挖矿，100 个币", {{"开始挖矿，100 个币", false, FontFace::CjkChinese, Script::Han}}},
    {"en", "Japanese: 日本語",
     {{"Japanese: ", false, FontFace::Latin, Script::Latin}, {"日本語", false, FontFace::CjkChinese, Script::Han}}},
    {"el", "Ελληνικά", {{"Ελληνικά", false, FontFace::Latin, Script::Greek}}},
};

TEST(RunSplitter, SplitsMixedTextsByDirectionScriptAndFace) {
    FontLibrary fonts;
    RunSplitter splitter(fonts);
    for (const SplitCase& c : kCases) {
        const std::u32string text = DecodeUtf8(c.text);
        const auto runs = splitter.Split(text, FontLibrary::ForLanguage(c.language));
        // Fatal on a mismatch, because the loop below indexes both lists with the same i.
        ASSERT_EQ(runs.size(), c.runs.size()) << c.language << ": " << c.text;
        for (std::size_t i = 0; i < runs.size(); ++i) {
            SCOPED_TRACE(std::string(c.language) + ": " + c.text + " run " + std::to_string(i));
            // Run bounds are offsets in code points, not bytes, so the piece is cut from the
            // decoded text and only then encoded for the comparison.
            EXPECT_EQ(EncodeUtf8(text.substr(runs[i].start, runs[i].end - runs[i].start)), c.runs[i].text);
            EXPECT_EQ(runs[i].RightToLeft(), c.runs[i].rightToLeft);
            EXPECT_EQ(runs[i].face, c.runs[i].face);
            EXPECT_EQ(runs[i].script, c.runs[i].script);
        }
    }
}

TEST(RunSplitter, RunsCoverEveryCodePointOnce) {
    FontLibrary fonts;
    RunSplitter splitter(fonts);
    for (const SplitCase& c : kCases) {
        const std::u32string text = DecodeUtf8(c.text);
        // Holds the end of the previous run, where the next must start. "Language: عربى" gives 0
        // to 10 and 10 to 14, and 14 is the text's length. A gap, an overlap or an empty run
        // breaks the chain.
        std::size_t next = 0;
        for (const TextRun& run : splitter.Split(text, FontLibrary::ForLanguage(c.language))) {
            EXPECT_EQ(run.start, next) << c.text;
            EXPECT_LT(run.start, run.end) << c.text;
            next = run.end;
        }
        EXPECT_EQ(next, text.size()) << c.text;
    }
}

TEST(FontLibrary, ChainsStartWithTheLanguagesOwnFace) {
    // The front of a chain is the preferred face. For Japanese, Korean and Chinese this decides
    // how a character looks, as they share Han code points but draw many of them differently.
    EXPECT_EQ(FontLibrary::ForLanguage("ja").chain.front(), FontFace::CjkJapanese);
    EXPECT_EQ(FontLibrary::ForLanguage("ko").chain.front(), FontFace::CjkKorean);
    EXPECT_EQ(FontLibrary::ForLanguage("cn").chain.front(), FontFace::CjkChinese);
    EXPECT_EQ(FontLibrary::ForLanguage("hi").chain.front(), FontFace::Devanagari);
    EXPECT_TRUE(FontLibrary::ForLanguage("ar").rightToLeft);
    EXPECT_EQ(FontLibrary::ForLanguage("ar").chain.front(), FontFace::Arabic);
    // An unknown code still draws every script.
    EXPECT_EQ(FontLibrary::ForLanguage("xx").chain.size(), 4u);
    EXPECT_FALSE(FontLibrary::ForLanguage("xx").rightToLeft);
}

TEST(FontLibrary, KnowsWhichGlyphsAFaceLacks) {
    FontLibrary fonts;
    const auto chain = FontLibrary::ForLanguage("en").chain;
    EXPECT_TRUE(fonts.Provides(FontFace::Latin, U'Ứ'));
    EXPECT_FALSE(fonts.Provides(FontFace::Latin, U'ع'));
    EXPECT_EQ(fonts.FaceFor(chain, U'ع'), FontFace::Arabic);
    // Thai is in none of our faces: the check the language files rely on must say so.
    EXPECT_FALSE(fonts.Provides(fonts.FaceFor(chain, U'ก'), U'ก'));
}

TEST(FontLibrary, TheFontFolderSettingComesFirst) {
    // Built before the setting exists, to find a real Latin font that the test folder can link to.
    FontLibrary system;
    const auto latin = system.PathOf(FontFace::Latin, false);
    ASSERT_FALSE(latin.empty());
    const auto folder = std::filesystem::temp_directory_path() / "digvault-font-dir";
    std::filesystem::create_directories(folder);
    // A link left behind by an interrupted run would make create_symlink throw. Removing one that
    // isn't there is no error.
    std::filesystem::remove(folder / latin.filename());
    std::filesystem::create_symlink(latin, folder / latin.filename());
    // The variable is set only while the second library is constructed, then cleared so that later
    // tests in this process don't pick up the folder. The 1 replaces any value already present.
    setenv("DIGVAULT_FONT_DIR", folder.c_str(), 1);
    FontLibrary overridden;
    unsetenv("DIGVAULT_FONT_DIR");
    EXPECT_EQ(overridden.PathOf(FontFace::Latin, false), folder / latin.filename());
    // Faces the folder lacks still come from the system.
    EXPECT_TRUE(overridden.HasFace(FontFace::CjkJapanese));
    // Deletes the link itself, not the system font it points to.
    std::filesystem::remove_all(folder);
}

// A whole broken sequence becomes one replacement character, not one per byte: the surrogate's
// three bytes give a single U+FFFD, and the x after them is kept. The last check shows that
// well-formed text survives the round trip unchanged.
TEST(Utf8, MalformedBytesBecomeReplacementCharacters) {
    EXPECT_EQ(DecodeUtf8("a\xC3"), U"a\uFFFD");          // cut short
    EXPECT_EQ(DecodeUtf8("\xC0\xAFx"), U"\uFFFDx");     // overlong slash
    EXPECT_EQ(DecodeUtf8("\xED\xA0\x80x"), U"\uFFFDx");  // surrogate
    EXPECT_EQ(EncodeUtf8(DecodeUtf8("Ứ 日本 €")), "Ứ 日本 €");
}

}  // namespace
}  // namespace dv
