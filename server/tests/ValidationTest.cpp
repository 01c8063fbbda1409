/*
 * Pins down the rules for what players may send, device ids, names, amounts and countries, and how
 * the rate limiter spends and regains its allowance. The validation tests are tables of inputs and
 * expected results, with a trace that names the failing row. A refused id gives false and a
 * refused name or amount gives no value, while a bad country is replaced. The limiter is handed
 * its time by the caller, so its test needs no waiting.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "RateLimiter.h"
#include "Validation.h"

namespace toplist {
namespace {

TEST(ValidationTest, DeviceIdsAreOneToSixtyFourSafeCharacters) {
    // 64 characters pass and 65 do not. A letter outside ASCII is refused, and so is a line end
    // after an otherwise good id.
    const struct {
        std::string id;
        bool ok;
    } cases[] = {{"a", true},
                 {"Ab-9_x", true},
                 {std::string(64, 'a'), true},
                 {"", false},
                 {std::string(65, 'a'), false},
                 {"a b", false},
                 {"a;DROP", false},
                 {"ü", false},
                 {"a\n", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(Validation::IsDeviceId(c.id), c.ok);
    }
}

struct NameCase {
    const char* what;
    std::string raw;
    // No value means that the name is refused as a whole, not that it became empty.
    std::optional<std::string> name;
};

void ExpectNames(const std::vector<NameCase>& cases) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Validation::CleanName(c.raw), c.name);
    }
}

// Repeats a whole sequence of bytes, which a character of several bytes needs; std::string(n, c)
// repeats one byte.
std::string Repeat(const std::string& part, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += part;
    return text;
}

TEST(ValidationTest, NamesAreUtf8WithoutControlsTrimmed) {
    // Controls are taken out without leaving a space, so "a\tb" becomes "ab", whereas broken UTF-8
    // refuses the whole name instead of being repaired. The literal after \x7f is split because
    // the d would otherwise be read as another hex digit of the escape.
    ExpectNames({
        {"plain", "Ann", "Ann"},
        {"ampersand", "Tom & Jerry", "Tom & Jerry"},
        {"spaces around", "  padded  ", "padded"},
        {"controls inside",
         "a\tb\nc\x7f"
         "d",
         "abcd"},
        {"C1 control", "\xc2\x85x", "x"},
        {"accents and CJK", "Ünïcödé 日本", "Ünïcödé 日本"},
        {"wide spaces around", "\u3000\u00a0Ann\u2003", "Ann"},
        {"invalid byte", "\xff", std::nullopt},
        {"overlong", "\xc0\xaf", std::nullopt},
        {"surrogate", "\xed\xa0\x80", std::nullopt},
        {"cut sequence", "abc\xe6\x97", std::nullopt},
        {"empty", "", std::nullopt},
    });
}

TEST(ValidationTest, NamesNeedAVisibleCharacter) {
    // Characters that show nothing make no name by themselves, but beside a visible one they may
    // stay: the zero-width space before the 7 is kept. Spaces at the ends are still trimmed, so
    // the wide space before the full stop goes.
    ExpectNames({
        {"spaces and controls", " \n ", std::nullopt},
        {"zero-width space", "\u200b\u200b", std::nullopt},
        {"no-break space", "\u00a0", std::nullopt},
        {"ideographic space", "\u3000\u3000", std::nullopt},
        {"byte order mark", "\ufeff", std::nullopt},
        {"override only", "\u202e", std::nullopt},
        {"direction marks", "\u200e\u200f\u061c", std::nullopt},
        {"Hangul filler", "\u3164", std::nullopt},
        {"variation selector", "\ufe0f", std::nullopt},
        {"blank braille", "\u2800", std::nullopt},
        {"joiners", "\u200d\u2060", std::nullopt},
        {"a digit", "\u200b7",
         "\u200b"
         "7"},
        {"a punctuation mark", "\u3000.", "."},
        {"a symbol", "\u2605", "\u2605"},
        {"a lone mark", "\u0301", "\u0301"},
        {"a direction mark with a letter", "\u200fשלום", "\u200fשלום"},
    });
}

TEST(ValidationTest, DirectionOverridesAndIsolatesAreRemoved) {
    // These characters are removed wherever they stand, unlike the plain direction marks kept in
    // the test above. Removal comes before trimming: otherwise the spaces behind the override
    // would not be at the start and would survive.
    ExpectNames({
        {"override", "\u202eevil", "evil"},
        {"every embedding and override", "a\u202ab\u202bc\u202cd\u202de\u202ef", "abcdef"},
        {"every isolate", "\u2066a\u2067b\u2068c\u2069", "abc"},
        {"Hebrew in an override", "\u202dשלום\u202c", "שלום"},
        {"override then spaces", "\u202e  Ann", "Ann"},
    });
}

TEST(ValidationTest, TheCutKeepsTwentyFourWholeCharacters) {
    // Each of these is one character to a reader but several code points: the family has seven,
    // four figures and three joiners, in 25 bytes. A cut by bytes or code points would break them
    // apart.
    const std::string family = "\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466";
    const std::string flag = "\U0001F1EE\U0001F1F1";
    const std::string thumb = "\U0001F44D\U0001F3FD";
    const std::string accented = "e\u0301";
    const std::string conjunct = "\u0915\u094D\u0937";
    const std::string hangul = "\u1100\u1161\u11A8";
    // Behind 23 x's each cluster is the 24th character, kept whole, and what follows is dropped. A
    // virama does not join across a space: 21 x's, the letter with its virama, the space and the
    // next letter make 24. A space in 24th place is trimmed after the cut, leaving 23. Removed
    // overrides do not count, but zero-width spaces do, so 24 of them push "Ann" out and nothing
    // visible remains.
    ExpectNames({
        {"ASCII", std::string(30, 'x'), std::string(24, 'x')},
        {"CJK", Repeat("日本語", 9), Repeat("日本語", 8)},
        {"family at the cut", std::string(23, 'x') + family + "y", std::string(23, 'x') + family},
        {"families only", Repeat(family, 30), Repeat(family, 24)},
        {"flag at the cut", std::string(23, 'x') + flag + flag, std::string(23, 'x') + flag},
        {"skin tone at the cut", std::string(23, 'x') + thumb + "z", std::string(23, 'x') + thumb},
        {"combining accent at the cut", std::string(23, 'x') + accented + "z", std::string(23, 'x') + accented},
        {"conjunct at the cut", std::string(23, 'x') + conjunct + "z", std::string(23, 'x') + conjunct},
        {"Devanagari conjuncts only", Repeat(conjunct, 25), Repeat(conjunct, 24)},
        {"Bengali conjunct",
         std::string(23, 'x') + "\u0995\u09CD\u09B7"
                                "z",
         std::string(23, 'x') + "\u0995\u09CD\u09B7"},
        {"virama before a space", std::string(21, 'x') + "\u0915\u094D \u0915z",
         std::string(21, 'x') + "\u0915\u094D \u0915"},
        {"jamo syllable at the cut", std::string(23, 'x') + hangul + "z", std::string(23, 'x') + hangul},
        {"space at the cut", std::string(23, 'x') + " yz", std::string(23, 'x')},
        {"removed characters do not count", Repeat("\u202e", 10) + std::string(30, 'x'), std::string(24, 'x')},
        {"invisible first 24", Repeat("\u200b", 24) + "Ann", std::nullopt},
    });
}

TEST(ValidationTest, LongNamesAreCutUpToTheRequestHeadersCap) {
    // The upper bound applies to the raw text, before cleaning: at kMaxRawName a name is cut, one
    // byte more and it is refused. The 300 leading spaces must be trimmed before the cut, or no
    // letter would be left within the first 24.
    ExpectNames({
        {"300 bytes", std::string(300, 'x'), std::string(24, 'x')},
        {"300 bytes of Hebrew", Repeat("ש", 150), Repeat("ש", 24)},
        {"300 bytes of spaces first", std::string(300, ' ') + "Ann", "Ann"},
        {"the longest the request header allows", std::string(Validation::kMaxRawName, 'x'), std::string(24, 'x')},
        {"longer than any request header", std::string(Validation::kMaxRawName + 1, 'x'), std::nullopt},
    });
}

TEST(ValidationTest, MoneyIsAFiniteNumberOfAtLeastZero) {
    // The whole text must be the number: a leading space, trailing letters or a decimal comma
    // refuse it. 1e400 is beyond the range of a double and is refused rather than taken as
    // infinity. "-0" passes because it equals zero.
    const struct {
        const char* text;
        std::optional<double> money;
    } cases[] = {{"0", 0.0},
                 {"1234.5", 1234.5},
                 {"1.5E20", 1.5e20},
                 {"1E15", 1e15},
                 {"-0", 0.0},
                 {"-1", std::nullopt},
                 {"abc", std::nullopt},
                 {"", std::nullopt},
                 {"nan", std::nullopt},
                 {"inf", std::nullopt},
                 {"1e400", std::nullopt},
                 {"1,5", std::nullopt},
                 {"12abc", std::nullopt},
                 {" 1", std::nullopt}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Validation::ParseMoney(c.text), c.money);
    }
}

TEST(ValidationTest, CountriesAreTwoLowerCaseLettersElseZz) {
    // Only the form is checked, so "xx" passes although it is no country in use. Capitals are not
    // converted: "DE" becomes "zz", not "de".
    for (const auto& [text, country] : std::vector<std::pair<std::string, std::string>>{
             {"de", "de"}, {"xx", "xx"}, {"DE", "zz"}, {"deu", "zz"}, {"", "zz"}, {"1a", "zz"}}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(Validation::CleanCountry(text), country);
    }
}

TEST(RateLimiterTest, AMinutesWorthAtOnceThenSteadily) {
    RateLimiter limiter(60);
    // One fixed moment is used for all the calls, so the time the test itself takes refills
    // nothing.
    const auto start = RateLimiter::Clock::now();
    for (int i = 0; i < 60; ++i) EXPECT_TRUE(limiter.Allow("a", start));
    EXPECT_FALSE(limiter.Allow("a", start));
    EXPECT_TRUE(limiter.Allow("b", start));
    // 60 a minute come back at one a second: after a second exactly one more call passes, and the
    // next at the same moment is refused.
    EXPECT_TRUE(limiter.Allow("a", start + std::chrono::seconds(1)));
    EXPECT_FALSE(limiter.Allow("a", start + std::chrono::seconds(1)));
    // A limit of 0 means no limit, not that nothing is allowed.
    RateLimiter unlimited(0);
    for (int i = 0; i < 1000; ++i) EXPECT_TRUE(unlimited.Allow("a", start));
}

}  // namespace
}  // namespace toplist
