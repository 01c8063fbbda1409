/*
 * Checks how SplitGraphemes cuts UTF-8 text into the characters a reader sees, each of which may
 * be several code points. The first test compares the exact pieces, the second only their number
 * for names in many scripts. Both run through a table, with SCOPED_TRACE naming the row that
 * failed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/text/Graphemes.h"

namespace dv {
namespace {

TEST(Graphemes, ATextIsCutOnlyBetweenWholeCharacters) {
    struct Case {
        const char* what;
        const char* text;
        std::vector<std::string> characters;
    };
    // Joining depends on the neighbours: a virama ties the next Devanagari consonant to its piece,
    // U+200D ties the family together, and four regional indicators pair off from the left into
    // two flags. Empty text gives no pieces, not one empty piece. The literal is split after \xFF
    // because the b would otherwise be read as another hex digit.
    const Case cases[] = {
        {"plain letters", "ab", {"a", "b"}},
        {"a letter with a combining accent", "e\u0301x", {"e\u0301", "x"}},
        {"Devanagari conjuncts with their virama",
         "\u0915\u094D\u0937\u093E \u0938\u094D\u0935",
         {"\u0915\u094D\u0937\u093E", " ", "\u0938\u094D\u0935"}},
        {"a Devanagari vowel sign and nasal mark", "\u0939\u0942\u0901", {"\u0939\u0942\u0901"}},
        {"a virama at the end of a word", "\u0915\u094D ", {"\u0915\u094D", " "}},
        {"Arabic letters with shadda and tanwin", "\u0643\u0644\u064C\u0651", {"\u0643", "\u0644\u064C\u0651"}},
        {"Hangul syllables and a jamo sequence", "\uD55C\u1100\u1161\u11A8", {"\uD55C", "\u1100\u1161\u11A8"}},
        {"a kana with a combining voiced mark", "\u304B\u3099\u3042", {"\u304B\u3099", "\u3042"}},
        {"two flags", "\U0001F1EF\U0001F1F5\U0001F1E9\U0001F1EA", {"\U0001F1EF\U0001F1F5", "\U0001F1E9\U0001F1EA"}},
        {"an emoji with a skin tone, and a joined family",
         "\U0001F44D\U0001F3FD\U0001F468\u200D\U0001F469\u200D\U0001F467",
         {"\U0001F44D\U0001F3FD", "\U0001F468\u200D\U0001F469\u200D\U0001F467"}},
        {"a line break as one", "a\r\nb", {"a", "\r\n", "b"}},
        {"a stray mark after a line break stands alone", "\n\u0301", {"\n", "\u0301"}},
        {"broken bytes as replacement characters",
         "a\xFF"
         "b",
         {"a", "\uFFFD", "b"}},
        {"nothing", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(SplitGraphemes(c.text), c.characters);
    }
}

// The top-list server counts a name's characters with ICU; counted here the same way, a name
// it cut to 24 is never cut again. Gurmukhi, Kannada and Sinhala keep a virama apart, as there.
TEST(Graphemes, NamesInEveryScriptOurFontsDrawCountAsTheServerCountsThem) {
    // Spaces count too: the first name is four letters or clusters, fewer than its code points,
    // plus a space and one more, six in all. In the Gurmukhi name the virama ends its piece, so
    // the consonant after it starts a new one and the count is 5 instead of 4.
    const struct {
        const char* name;
        std::size_t characters;
    } cases[] = {
        {"অমিত ক্ষমা", 6},     {"ਗੁਰਪ੍ਰੀਤ", 5},     {"ગીતા સ્ત્રી", 4},
        {"ଓଡ଼ିଆ କ୍ଷ", 5},        {"தமிழ் செல்வி", 7}, {"తెలుగు శ్రీ", 5},
        {"ಕನ್ನಡ", 4},          {"മലയാളം ക്ഷ", 6},  {"සුනිල් ශ්‍රී", 6},
        {"สมชาย ใจดี น้ำ", 11}, {"ສົມ ລາວ", 6},     {"សុខា ខ្មែរ", 6},
        {"မောင် မြန်မာ", 8},    {"שָׁלוֹם", 4},       {"Հայկ", 4},
        {"ნინო", 4},          {"አበበ", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SplitGraphemes(c.name).size(), c.characters);
    }
}

}  // namespace
}  // namespace dv
