/*
 * Checks how text is cut into runs and how each character finds a font face. A text is decoded
 * from UTF-8 to code points, FontLibrary::ForLanguage supplies the language's face chain and
 * direction, and RunSplitter::Split returns runs with a start, an end, a direction, a face and a
 * script. One table of cases feeds both splitter tests: the first compares each run with its
 * expected values, the second checks that the runs leave no gap. The remaining tests cover the
 * chains, glyph lookup, the font folder setting and the handling of malformed UTF-8.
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

// The text is kept as UTF-8 rather than as indices, so a failing case shows the piece itself and
// the table needs no counting by hand.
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

// The same characters can get another face under another language: Han text takes the Japanese
// face under "ja" and the Chinese one under "en". Latin words inside Japanese text keep the
// Japanese face but still form a run of their own, since their script differs. Digits take the
// script around them, yet inside Arabic they become a separate left-to-right run. The first Arabic
// case thus splits its 17 code points at 8, 10 and 14.
const std::vector<SplitCase> kCases = {
    {"en", "Level 5: 1,250 $", {{"Level 5: 1,250 $", false, FontFace::Latin, Script::Latin}}},
    // Leading digits join the word that follows.
    {"ru", "5 монет", {{"5 монет", false, FontFace::Latin, Script::Cyrillic}}},
    {"vi", "Tiếng Việt", {{"Tiếng Việt", false, FontFace::Latin, Script::Latin}}},
    // A combining accent stays with its letter.
    {"fr", "cafe\u0301", {{"cafe\u0301", false, FontFace::Latin, Script::Latin}}},
    {"ar",
     "المستوى 12 من BTC",
     {{"المستوى ", true, FontFace::Arabic, Script::Arabic},
      {"12", false, FontFace::Arabic, Script::Arabic},
      {" من ", true, FontFace::Arabic, Script::Arabic},
      {"BTC", false, FontFace::Latin, Script::Latin}}},
    // An Arabic name in an English text opens a right-to-left paragraph of its own.
    {"en", "عربى", {{"عربى", true, FontFace::Arabic, Script::Arabic}}},
    {"en",
     "Language: عربى",
     {{"Language: ", false, FontFace::Latin, Script::Latin}, {"عربى", true, FontFace::Arabic, Script::Arabic}}},
    {"hi", "स्तर 5 खनन", {{"स्तर 5 खनन", false, FontFace::Devanagari, Script::Devanagari}}},
    {"hi",
     "स्तर BTC",
     {{"स्तर ", false, FontFace::Devanagari, Script::Devanagari}, {"BTC", false, FontFace::Latin, Script::Latin}}},
    {"ja",
     "レベル5 Bitcoin",
     {{"レベル5 ", false, FontFace::CjkJapanese, Script::Han},
      {"Bitcoin", false, FontFace::CjkJapanese, Script::Latin}}},
    {"ko", "채굴 시작", {{"채굴 시작", false, FontFace::CjkKorean, Script::Hangul}}},
    {"cn", "开始挖矿，100 个币", {{"开始挖矿，100 个币", false, FontFace::CjkChinese, Script::Han}}},
    {"en",
     "Japanese: 日本語",
     {{"Japanese: ", false, FontFace::Latin, Script::Latin}, {"日本語", false, FontFace::CjkChinese, Script::Han}}},
    {"el", "Ελληνικά", {{"Ελληνικά", false, FontFace::Latin, Script::Greek}}},
    // Players' names in scripts beyond the game's languages.
    {"en", "שלום עולם", {{"שלום עולם", true, FontFace::Hebrew, Script::Hebrew}}},
    {"ar",
     "Dan שלום",
     {{"Dan ", false, FontFace::Latin, Script::Latin}, {"שלום", true, FontFace::Hebrew, Script::Hebrew}}},
    {"en", "สวัสดี ครับ", {{"สวัสดี ครับ", false, FontFace::Thai, Script::Thai}}},
    {"ja",
     "Ann \U0001F600",
     {{"Ann ", false, FontFace::CjkJapanese, Script::Latin}, {"\U0001F600", false, FontFace::Emoji, Script::Common}}},
    {"en", "\U0001F44D\U0001F3FD", {{"\U0001F44D\U0001F3FD", false, FontFace::Emoji, Script::Common}}},
};

TEST(RunSplitter, SplitsMixedTextsByDirectionScriptAndFace) {
    FontLibrary fonts;
    RunSplitter splitter(fonts);
    for (const SplitCase& c : kCases) {
        // Run boundaries count code points, not bytes, so the text has to be decoded before it is
        // cut. "5 монет" has 7 code points but 12 bytes.
        const std::u32string text = DecodeUtf8(c.text);
        const auto runs = splitter.Split(text, FontLibrary::ForLanguage(c.language));
        // ASSERT stops here on a wrong count, because the loop below indexes the expected runs by
        // the position of the actual ones and would read past their end.
        ASSERT_EQ(runs.size(), c.runs.size()) << c.language << ": " << c.text;
        for (std::size_t i = 0; i < runs.size(); ++i) {
            SCOPED_TRACE(std::string(c.language) + ": " + c.text + " run " + std::to_string(i));
            // The end is exclusive, so the length is end minus start. The piece is encoded again
            // to compare it with the UTF-8 in the table.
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
        // Holds where the next run has to start. Each run must begin exactly there and be at least
        // one code point long, which rules out gaps, overlaps and empty runs; the check after the
        // loop catches a tail left uncovered. For runs 0 to 8, 8 to 10, 10 to 14 and 14 to 17 it
        // ends at 17, the text's size.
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
    EXPECT_EQ(FontLibrary::ForLanguage("ja").chain.front(), FontFace::CjkJapanese);
    EXPECT_EQ(FontLibrary::ForLanguage("ko").chain.front(), FontFace::CjkKorean);
    EXPECT_EQ(FontLibrary::ForLanguage("cn").chain.front(), FontFace::CjkChinese);
    EXPECT_EQ(FontLibrary::ForLanguage("hi").chain.front(), FontFace::Devanagari);
    EXPECT_TRUE(FontLibrary::ForLanguage("ar").rightToLeft);
    EXPECT_EQ(FontLibrary::ForLanguage("ar").chain.front(), FontFace::Arabic);
    // An unknown code still draws every script, and every chain ends in the faces of names.
    const auto unknown = FontLibrary::ForLanguage("xx");
    // Only the first four faces are pinned, in order, along with the last one below. Faces can be
    // added between them without touching this test, but a new one at the front or the end fails
    // it.
    EXPECT_EQ(std::vector<FontFace>(unknown.chain.begin(), unknown.chain.begin() + 4),
              (std::vector<FontFace>{FontFace::Latin, FontFace::Arabic, FontFace::Devanagari, FontFace::CjkChinese}));
    EXPECT_EQ(unknown.chain.back(), FontFace::Emoji);
    EXPECT_FALSE(unknown.rightToLeft);
}

TEST(FontLibrary, KnowsWhichGlyphsAFaceLacks) {
    FontLibrary fonts;
    const auto chain = FontLibrary::ForLanguage("en").chain;
    // Provides asks about one given face, while FaceFor searches a chain. FaceFor returns a face
    // even for a character that none of them has, so its answer alone does not prove that a glyph
    // exists.
    EXPECT_TRUE(fonts.Provides(FontFace::Latin, U'Ứ'));
    EXPECT_FALSE(fonts.Provides(FontFace::Latin, U'ع'));
    EXPECT_EQ(fonts.FaceFor(chain, U'ع'), FontFace::Arabic);
    // Cherokee is in none of our faces: the check the language files rely on must say so.
    EXPECT_FALSE(fonts.Provides(fonts.FaceFor(chain, U'\u13A0'), U'\u13A0'));
}

// Joiners and variation selectors draw nothing of their own: the shaper hides them.
bool DrawsNothing(char32_t c) { return c == 0x200D || (c >= 0xFE00 && c <= 0xFE0F); }

TEST(FontLibrary, NamesPlayersTypeHaveAGlyphForEveryCharacterInEveryLanguage) {
    const char* names[] = {
        "שלום עולם",
        "دانيال",
        "Ψάρι",
        "Саша",
        "Հայկ",
        "ნინო",
        "สมชาย",
        "ສົມ",
        "សុខា",
        "မောင်",
        "አበበ",
        "සුනිල්",
        "অমিত",
        "ਗੁਰਪ੍ਰੀਤ",
        "ગીતા",
        "ଓଡ଼ିଆ",
        "தமிழ்",
        "తెలుగు",
        "ಕನ್ನಡ",
        "മലയാളം",
        "राज",
        "田中",
        "김민수",
        "Ünïcödé",
        "\U0001F600\U0001F680\U0001F3AE",
        "\U0001F468\u200D\U0001F469\u200D\U0001F467",
        "\U0001F44D\U0001F3FD",
        "\u2764\uFE0F",
        "\u2605\u266B\u2713",
    };
    FontLibrary fonts;
    // These four have different faces at the front of their chains, so the same name is looked up
    // in a different order each time.
    for (const char* language : {"en", "ar", "ja", "hi"}) {
        const auto chain = FontLibrary::ForLanguage(language).chain;
        for (const char* name : names) {
            for (char32_t c : DecodeUtf8(name)) {
                // The family emoji has five code points: the two joiners are skipped and the three
                // people are checked. The skin tone after the thumb is not skipped and needs a
                // glyph.
                if (DrawsNothing(c)) continue;
                SCOPED_TRACE(std::string(language) + ": " + name + " U+" + std::to_string(static_cast<unsigned>(c)));
                EXPECT_TRUE(fonts.Provides(fonts.FaceFor(chain, c), c));
            }
        }
    }
}

TEST(FontLibrary, TheFontFolderSettingComesFirst) {
    // Built before the variable is set, so it shows where the Latin face comes from without the
    // setting.
    FontLibrary system;
    const auto latin = system.PathOf(FontFace::Latin, false);
    // Without a path there is no file name to link below, so the test stops here.
    ASSERT_FALSE(latin.empty());
    const auto folder = std::filesystem::temp_directory_path() / "digvault-font-dir";
    std::filesystem::create_directories(folder);
    // The folder's name is fixed, so a run that broke off may have left its link behind, and
    // create_symlink throws when the name exists. Removing a missing file is no error.
    std::filesystem::remove(folder / latin.filename());
    std::filesystem::create_symlink(latin, folder / latin.filename());
    setenv("DIGVAULT_FONT_DIR", folder.c_str(), 1);
    FontLibrary overridden;
    // Cleared right after construction: the path checks below must hold without the variable, and
    // later tests in the same process must not pick up the folder.
    unsetenv("DIGVAULT_FONT_DIR");
    // Expects the link's own path, not the file it points to.
    EXPECT_EQ(overridden.PathOf(FontFace::Latin, false), folder / latin.filename());
    // Faces the folder lacks still come from the system.
    EXPECT_TRUE(overridden.HasFace(FontFace::CjkJapanese));
    // Deletes the link but does not follow it, so the system's font file stays.
    std::filesystem::remove_all(folder);
}

// A broken sequence becomes one replacement character as a whole, not one per byte: the three
// surrogate bytes give a single U+FFFD, and the "x" after them survives. The last line checks that
// valid text of one to three bytes per character comes back unchanged.
TEST(Utf8, MalformedBytesBecomeReplacementCharacters) {
    EXPECT_EQ(DecodeUtf8("a\xC3"), U"a\uFFFD");          // cut short
    EXPECT_EQ(DecodeUtf8("\xC0\xAFx"), U"\uFFFDx");      // overlong slash
    EXPECT_EQ(DecodeUtf8("\xED\xA0\x80x"), U"\uFFFDx");  // surrogate
    EXPECT_EQ(EncodeUtf8(DecodeUtf8("Ứ 日本 €")), "Ứ 日本 €");
}

}  // namespace
}  // namespace dv
