/*
 * Calls the input rules and the rate limiter directly, without a server or storage. The validation
 * tests are tables of input and expected result, with SCOPED_TRACE naming the failing row. The
 * limiter takes the time as an argument, so its test moves the clock forward without sleeping.
 */
#include <gtest/gtest.h>

#include "RateLimiter.h"
#include "Validation.h"

namespace toplist {
namespace {

TEST(ValidationTest, DeviceIdsAreOneToSixtyFourSafeCharacters) {
    // Lengths 64 and 65 sit on either side of the limit. "ü" fails because its UTF-8 bytes are
    // outside the ASCII letters.
    const struct {
        std::string id;
        bool ok;
    } cases[] = {{"a", true},         {"Ab-9_x", true},       {std::string(64, 'a'), true},
                 {"", false},         {std::string(65, 'a'), false}, {"a b", false},
                 {"a;DROP", false},   {"ü", false},           {"a\n", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(Validation::IsDeviceId(c.id), c.ok);
    }
}

TEST(ValidationTest, NamesAreUtf8WithoutControlsAndAtMostTwentyFourCharacters) {
    // C2 85 is the control character U+0085 and drops out, while broken sequences refuse the whole
    // name: C0 AF is an overlong '/', ED A0 80 a surrogate, and E6 97 lacks its third byte. The
    // Japanese row shows that the cut counts characters: 24 of them take 72 bytes. "\x7f" and "d"
    // are separate literals because the hex escape would otherwise take in the d.
    const struct {
        std::string raw;
        std::optional<std::string> name;
    } cases[] = {
        {"Ann", "Ann"},
        {"Tom & Jerry", "Tom & Jerry"},
        {"  padded  ", "padded"},
        {"a\tb\nc\x7f" "d", "abcd"},
        {"\xc2\x85x", "x"},
        {"Ünïcödé 日本", "Ünïcödé 日本"},
        {std::string(30, 'x'), std::string(24, 'x')},
        {"日本語日本語日本語日本語日本語日本語日本語日本語日本語", "日本語日本語日本語日本語日本語日本語日本語日本語"},
        {"\xff", std::nullopt},
        {"\xc0\xaf", std::nullopt},
        {"\xed\xa0\x80", std::nullopt},
        {"abc\xe6\x97", std::nullopt},
        {"", std::nullopt},
        {" \n ", std::nullopt},
        {std::string(300, 'x'), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.raw);
        // Comparing the optionals covers both outcomes: a refused name must be empty, not an empty
        // string.
        EXPECT_EQ(Validation::CleanName(c.raw), c.name);
    }
}

TEST(ValidationTest, MoneyIsAFiniteNumberOfAtLeastZero) {
    // "1,5" and "12abc" begin with a valid number but have text left over. "1e400" is out of range
    // for a double, and " 1" fails because from_chars skips no spaces.
    const struct {
        const char* text;
        std::optional<double> money;
    } cases[] = {{"0", 0.0},         {"1234.5", 1234.5},   {"1.5E20", 1.5e20}, {"1E15", 1e15},
                 {"-0", 0.0},        {"-1", std::nullopt}, {"abc", std::nullopt}, {"", std::nullopt},
                 {"nan", std::nullopt}, {"inf", std::nullopt}, {"1e400", std::nullopt}, {"1,5", std::nullopt},
                 {"12abc", std::nullopt}, {" 1", std::nullopt}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Validation::ParseMoney(c.text), c.money);
    }
}

TEST(ValidationTest, CountriesAreTwoLowerCaseLettersElseZz) {
    for (const auto& [text, country] : std::vector<std::pair<std::string, std::string>>{
             {"de", "de"}, {"xx", "xx"}, {"DE", "zz"}, {"deu", "zz"}, {"", "zz"}, {"1a", "zz"}}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(Validation::CleanCountry(text), country);
    }
}

TEST(RateLimiterTest, AMinutesWorthAtOnceThenSteadily) {
    // 60 a minute allows a burst of 60 and then gives back one per second. That is why a single
    // call succeeds at one second and the next is refused.
    RateLimiter limiter(60);
    const auto start = RateLimiter::Clock::now();
    for (int i = 0; i < 60; ++i) EXPECT_TRUE(limiter.Allow("a", start));
    EXPECT_FALSE(limiter.Allow("a", start));
    // Another key has its own allowance, untouched by the first.
    EXPECT_TRUE(limiter.Allow("b", start));
    EXPECT_TRUE(limiter.Allow("a", start + std::chrono::seconds(1)));
    EXPECT_FALSE(limiter.Allow("a", start + std::chrono::seconds(1)));
    // A limit of 0 means no limit.
    RateLimiter unlimited(0);
    for (int i = 0; i < 1000; ++i) EXPECT_TRUE(unlimited.Allow("a", start));
}

}  // namespace
}  // namespace toplist
