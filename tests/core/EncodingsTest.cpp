/*
 * Pins the exact text in which numbers, lists, sale settings and times are written, and what is
 * accepted when they are read back. Most tests pair a writer with its reader: what was written
 * must read back, while malformed text gives an empty result. Number and time texts are also
 * checked under a global locale with decimal commas, which a fixture installs and removes again.
 * The limits of each form, such as digits kept and years covered, have cases of their own.
 */
#include <locale>

#include <gtest/gtest.h>

#include "core/AutoSale.h"
#include "core/DateTimeText.h"
#include "core/JsonHelper.h"
#include "core/NumberText.h"

namespace dv {
namespace {

using namespace std::chrono;

// Expects a real date and time of day: nothing is checked here, and the hours, minutes and seconds
// are simply added to the start of the day.
DateTime At(int y, unsigned m, unsigned d, int h, int min, int s) {
    return DateTime{local_days{year{y} / month{m} / day{d}} + hours{h} + minutes{min} + seconds{s}};
}

// A locale that writes decimals with a comma, as many device languages do.
struct CommaDecimals : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

class CommaLocale : public ::testing::Test {
protected:
    // Setting the global locale returns the one before it, which is kept for TearDown. The new
    // locale owns the facet and deletes it. The change holds for the whole process, so without the
    // restore later tests would run with decimal commas.
    void SetUp() override { previous_ = std::locale::global(std::locale(std::locale::classic(), new CommaDecimals)); }
    void TearDown() override { std::locale::global(previous_); }

private:
    std::locale previous_;
};

TEST(NumberText, WritesFifteenSignificantDigitsPlainBelowExponentFifteen) {
    // The switch to an exponent lies between 123456789012345, which has exponent 14, and 1e15.
    // Rounding to fifteen digits turns 0.1 + 0.2, stored as slightly more than 0.3, into plain
    // 0.3. The exponent has a sign and at least two digits, as in 1E-05.
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0, "0"},
        {12.5, "12.5"},
        {-1500, "-1500"},
        {10000000, "10000000"},
        {123456789012345, "123456789012345"},
        {1e15, "1E+15"},
        {1.5e20, "1.5E+20"},
        {2.5e36, "2.5E+36"},
        {0.1 + 0.2, "0.3"},
        {1.0 / 3, "0.333333333333333"},
        {1234567890123456789.0, "1.23456789012346E+18"},
        {0.00001, "1E-05"},
    };
    for (const auto& c : cases) EXPECT_EQ(ToNumberText(c.value), c.text) << c.value;
}

TEST(NumberText, ReadsBackWhatItWroteRoundedToFifteenDigits) {
    // These values have at most fifteen significant digits, so they come back exactly. The two
    // below have more and come back as their rounded form.
    for (double value : {0.0, 12.5, -3.75, 1e7, 1.5e20, 2.5e36, 999999999999999.0})
        EXPECT_EQ(ParseNumberText(ToNumberText(value)), value);
    EXPECT_DOUBLE_EQ(*ParseNumberText(ToNumberText(1.0 / 3)), 0.333333333333333);
    EXPECT_EQ(*ParseNumberText(ToNumberText(1234567890123456789.0)), 1.23456789012346e18);
}

TEST(NumberText, RejectsTextThatIsNotOneFiniteNumber) {
    // The whole text has to be a number: reading "12abc" or "1,5" only as far as it goes would
    // give 12 or 1. "1e999" is well formed but too large for a double, so it is refused along with
    // the infinities.
    for (const char* bad : {"", " ", "abc", "12abc", "1,5", "nan", "inf", "-inf", "1e999", "--1"})
        EXPECT_FALSE(ParseNumberText(bad).has_value()) << bad;
    // Spaces around the number and a leading plus are accepted.
    EXPECT_EQ(ParseNumberText(" 42 "), 42);
    EXPECT_EQ(ParseNumberText("+7"), 7);
}

TEST_F(CommaLocale, NumberTextKeepsItsPointUnderACommaLocale) {
    EXPECT_EQ(ToNumberText(12.5), "12.5");
    EXPECT_EQ(ParseNumberText("12.5"), 12.5);
}

TEST(ListJson, ZeroElementsAndEachElementKind) {
    EXPECT_EQ(JsonHelper::ToJson(std::vector<int>{}), R"({"Items":[]})");
    // An empty list is a valid result and differs from the empty optional that bad text gives.
    EXPECT_EQ(JsonHelper::FromJson<int>(R"({"Items":[]})"), std::vector<int>{});
    EXPECT_EQ(JsonHelper::ToJson(std::vector<int>{1, 0, 3}), R"({"Items":[1,0,3]})");
    EXPECT_EQ(JsonHelper::ToJson(std::vector<bool>{true, false}), R"({"Items":[true,false]})");
    EXPECT_EQ(JsonHelper::ToJson(std::vector<std::string>{"", "x"}), R"({"Items":["","x"]})");
    const std::vector<double> doubles{0.1, 1.5e20, -2.5e36, 10000000};
    EXPECT_EQ(JsonHelper::FromJson<double>(JsonHelper::ToJson(doubles)), doubles);
}

// Lists of numbers are written without the JSON library, in the form it writes them.
TEST(ListJson, NumbersAreWrittenAsTheJsonLibraryWritesThemAndReadBackTheSame) {
    // Includes the smallest positive double, 5e-324, and 12364345.37139596, whose sixteen digits
    // are one more than the number text above would keep. Lists have to return each value
    // unchanged.
    const std::vector<double> values{0,
                                     1,
                                     -3.5,
                                     12.5,
                                     780,
                                     1e15,
                                     1e16,
                                     123456789012345.0,
                                     0.001,
                                     1e-5,
                                     1e300,
                                     5e-324,
                                     2.5e35,
                                     9876543.21,
                                     12364345.37139596};
    for (double value : values) {
        SCOPED_TRACE(value);
        const std::string text = JsonHelper::ToJson(std::vector<double>{value});
        const nlohmann::json byTheLibrary = {{"Items", {value}}};
        EXPECT_EQ(text, byTheLibrary.dump());
        EXPECT_EQ(JsonHelper::FromJson<double>(text), std::vector<double>{value});
    }
    EXPECT_EQ(JsonHelper::ToJson(std::vector<double>{}), R"({"Items":[]})");
    // Whole numbers in a list of doubles get a decimal part, so 0 becomes 0.0; in a list of ints
    // it stays 0.
    EXPECT_EQ(JsonHelper::ToJson(std::vector<double>{0, 2.5}), R"({"Items":[0.0,2.5]})");
}

TEST(ListJson, BadTextIsEmptyAndBadElementsReadAsTheElementDefault) {
    // Here the text as a whole is unusable: broken JSON, no object, or no list under the expected
    // name. The caller gets no list at all, rather than an empty one.
    for (const char* bad : {"", "[1,2]", "{}", R"({"Items":3})", R"({"Items":[1,)", "null"})
        EXPECT_FALSE(JsonHelper::FromJson<int>(bad).has_value()) << bad;
    // One bad element does not cost the rest: it takes the default passed in, here 1, and the
    // others keep their places. 3.0 counts as an int since it is whole; 2.5 does not, and 1e20 is
    // out of range.
    EXPECT_EQ(JsonHelper::FromJson<int>(R"({"Items":[4,"x",2.5,3.0,null,1e20]})", 1),
              (std::vector<int>{4, 1, 1, 3, 1, 1}));
    // With no default passed, a bad element reads as the type's own empty value: false here, an
    // empty string below. The number 1 does not count as true.
    EXPECT_EQ(JsonHelper::FromJson<bool>(R"({"Items":[true,1,false]})"), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(JsonHelper::FromJson<std::string>(R"({"Items":["a",5]})"), (std::vector<std::string>{"a", ""}));
}

TEST(ListJson, CompactAndSpacedFormsReadTheSame) {
    EXPECT_EQ(JsonHelper::FromJson<int>(R"({"Items":[4,-2,0]})"),
              JsonHelper::FromJson<int>(R"({ "Items" : [4, -2, 0] })"));
    EXPECT_EQ(JsonHelper::FromJson<double>(R"({"Items":[1e+20,-0.5,3]})"), (std::vector<double>{1e20, -0.5, 3}));
    EXPECT_EQ(JsonHelper::FromJson<bool>(R"({"Items":[true,false]})"),
              JsonHelper::FromJson<bool>(R"({"Items":[ true , false ]})"));
    // A number too large for an int is a bad element and takes the default, but a missing element
    // between commas is broken JSON and rejects the list.
    EXPECT_EQ(JsonHelper::FromJson<int>(R"({"Items":[7,99999999999]})", 1), (std::vector<int>{7, 1}));
    EXPECT_FALSE(JsonHelper::FromJson<int>(R"({"Items":[1,,2]})").has_value());
}

TEST(RecordJson, AutoSaleByFieldNameWithMissingFieldsAtDefault) {
    AutoSale sale;
    sale.EnableByGoodPrice();
    // The record is written with its names in alphabetical order, while the braces of AutoSale
    // take the good-price field first.
    EXPECT_EQ(JsonHelper::ToRecordJson(sale), R"({"isSellByAnyPrice":false,"isSellByGoodPrice":true})");
    EXPECT_EQ(JsonHelper::FromRecordJson<AutoSale>(R"({"isSellByGoodPrice":true,"isSellByAnyPrice":false})"), sale);
    EXPECT_EQ(JsonHelper::FromRecordJson<AutoSale>(R"({"isSellByAnyPrice":true})"), (AutoSale{false, true}));
    // Unlike in a list, a field of the wrong type rejects the whole record; only an absent field
    // falls back to its default.
    EXPECT_FALSE(JsonHelper::FromRecordJson<AutoSale>(R"({"isSellByAnyPrice":"yes"})").has_value());
    EXPECT_FALSE(JsonHelper::FromRecordJson<AutoSale>("not json").has_value());
}

TEST(AutoSaleModes, EachModeSetsBothFields) {
    // Starting with both fields on shows whether a mode also turns the other one off. The two
    // modes exclude each other, so each has to write both fields.
    AutoSale sale{true, true};
    sale.EnableByAnyPrice();
    EXPECT_EQ(sale, (AutoSale{false, true}));
    sale.EnableByGoodPrice();
    EXPECT_EQ(sale, (AutoSale{true, false}));
    sale.DisableAutoSale();
    EXPECT_EQ(sale, (AutoSale{false, false}));
}

TEST(DateTimeText, FormatAndParseTheFixedPattern) {
    EXPECT_EQ(ToDateTimeText(At(2024, 3, 7, 14, 5, 9)), "03/07/2024 14:05:09");
    // Fractions of a second are cut off, not rounded: 999 milliseconds do not move the text to the
    // next second.
    EXPECT_EQ(ToDateTimeText(At(2024, 3, 7, 14, 5, 9) + milliseconds{999}), "03/07/2024 14:05:09");
    EXPECT_EQ(ParseDateTimeText("03/07/2024 14:05:09"), At(2024, 3, 7, 14, 5, 9));
}

TEST(DateTimeText, OneSecondPastNewYearsEveRollsOverEveryField) {
    const auto parsed = ParseDateTimeText("12/31/2023 23:59:59");
    ASSERT_TRUE(parsed.has_value());
    // A single second carries through minute, hour, day, month and year, so each part must come
    // from the sum and not be raised on its own.
    EXPECT_EQ(ToDateTimeText(AddSeconds(*parsed, 1)), "01/01/2024 00:00:00");
}

// Past year 9999 the form has no room for the year: the text stays at its last second,
// which still reads back, however far the clock or a stored shift goes.
TEST(DateTimeText, ATimeOutsideTheFourDigitYearsIsWrittenAsTheNearestOneThatReadsBack) {
    // The shifts of 1e300 seconds are far beyond what a time value can count, so the addition
    // itself has to stop at a limit before the text is cut to the four-digit years.
    const struct {
        DateTime time;
        const char* text;
    } cases[] = {
        {At(9999, 12, 31, 23, 59, 59) + seconds{1}, "12/31/9999 23:59:59"},
        {AddSeconds(At(9999, 12, 31, 0, 0, 0), 1e300), "12/31/9999 23:59:59"},
        {At(0, 1, 1, 0, 0, 0) - seconds{1}, "01/01/0000 00:00:00"},
        {AddSeconds(At(2024, 1, 1, 0, 0, 0), -1e300), "01/01/0000 00:00:00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ToDateTimeText(c.time), c.text);
        EXPECT_TRUE(ParseDateTimeText(ToDateTimeText(c.time)).has_value()) << c.text;
    }
}

TEST(DateTimeText, RejectsAnythingButARealTimeInThePattern) {
    // Some of these break the pattern, by a missing leading zero, another order or a space in
    // front. Others fit it but name no real time, such as February 30, February 29 in a year that
    // is no leap year, hour 24 or second 60.
    for (const char* bad : {"", "03/07/2024", "3/7/2024 14:05:09", "2024-03-07 14:05:09", "13/01/2024 00:00:00",
                            "02/30/2024 00:00:00", "02/29/2023 00:00:00", "01/01/2024 24:00:00", "01/01/2024 00:60:00",
                            "01/01/2024 00:00:60", "01/01/2024 00:00:0x", " 01/01/2024 00:00:00"})
        EXPECT_FALSE(ParseDateTimeText(bad).has_value()) << bad;
    // The same day in a leap year is accepted, so the refusal above depends on the year and not on
    // the day alone.
    EXPECT_TRUE(ParseDateTimeText("02/29/2024 23:59:59").has_value());
}

TEST_F(CommaLocale, DateTimeTextIgnoresTheLocale) {
    EXPECT_EQ(ToDateTimeText(At(2024, 3, 7, 14, 5, 9)), "03/07/2024 14:05:09");
}

}  // namespace
}  // namespace dv
