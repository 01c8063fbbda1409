/*
 * Checks that UTF-8 text is cut into the characters a reader sees, so that combining marks,
 * conjuncts, jamo, flags and joined emoji stay whole. One table drives one loop: a row gives a
 * text and the exact pieces SplitGraphemes must return for it, in order.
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
    // Some rows guard against cutting too much as well as too little: four regional indicators in
    // a row must pair up from the left into two flags, not run together as one. The broken-bytes
    // literal is written in two parts because b is a hex digit, and "\xFFb" would be read as one
    // escape.
    const Case cases[] = {
        {"plain letters", "ab", {"a", "b"}},
        {"a letter with a combining accent", "e\u0301x", {"e\u0301", "x"}},
        {"Devanagari conjuncts with their virama", "\u0915\u094D\u0937\u093E \u0938\u094D\u0935",
         {"\u0915\u094D\u0937\u093E", " ", "\u0938\u094D\u0935"}},
        {"a Devanagari vowel sign and nasal mark", "\u0939\u0942\u0901", {"\u0939\u0942\u0901"}},
        {"a virama at the end of a word", "\u0915\u094D ", {"\u0915\u094D", " "}},
        {"Arabic letters with shadda and tanwin", "\u0643\u0644\u064C\u0651",
         {"\u0643", "\u0644\u064C\u0651"}},
        {"Hangul syllables and a jamo sequence", "\uD55C\u1100\u1161\u11A8", {"\uD55C", "\u1100\u1161\u11A8"}},
        {"a kana with a combining voiced mark", "\u304B\u3099\u3042", {"\u304B\u3099", "\u3042"}},
        {"two flags", "\U0001F1EF\U0001F1F5\U0001F1E9\U0001F1EA", {"\U0001F1EF\U0001F1F5", "\U0001F1E9\U0001F1EA"}},
        {"an emoji with a skin tone, and a joined family",
         "\U0001F44D\U0001F3FD\U0001F468\u200D\U0001F469\u200D\U0001F467",
         {"\U0001F44D\U0001F3FD", "\U0001F468\u200D\U0001F469\u200D\U0001F467"}},
        {"a line break as one", "a\r\nb", {"a", "\r\n", "b"}},
        {"a stray mark after a line break stands alone", "\n\u0301", {"\n", "\u0301"}},
        {"broken bytes as replacement characters", "a\xFF" "b", {"a", "\uFFFD", "b"}},
        {"nothing", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(SplitGraphemes(c.text), c.characters);
    }
}

}  // namespace
}  // namespace dv
