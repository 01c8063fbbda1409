#include "core/DateTimeText.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

namespace dv {

namespace {
using namespace std::chrono;

constexpr std::string_view kPattern = "00/00/0000 00:00:00";

// Only called on text that matched the pattern, so the digits are there.
int Digits(std::string_view text, std::size_t pos, std::size_t count) {
    int value = 0;
    std::from_chars(text.data() + pos, text.data() + pos + count, value);
    return value;
}

bool MatchesPattern(std::string_view text) {
    if (text.size() != kPattern.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool digitWanted = kPattern[i] == '0';
        const bool isDigit = text[i] >= '0' && text[i] <= '9';
        if (digitWanted != isDigit) return false;
        if (!digitWanted && text[i] != kPattern[i]) return false;
    }
    return true;
}

// The form has four digits for the year: a time outside them is written as the nearest
// one it can hold, so that the text always reads back.
DateTime InWritableRange(DateTime time) {
    constexpr DateTime first{local_days{year{0} / January / 1}};
    constexpr DateTime last{local_days{year{9999} / December / 31} + hours{23} + minutes{59} + seconds{59}};
    return std::clamp(time, first, last);
}
}  // namespace

std::string ToDateTimeText(DateTime time) {
    time = InWritableRange(time);
    const auto day = floor<days>(time);
    const year_month_day date{day};
    const hh_mm_ss clock{floor<seconds>(time - day)};
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", unsigned(date.month()), unsigned(date.day()),
                       int(date.year()), clock.hours().count(), clock.minutes().count(), clock.seconds().count());
}

std::optional<DateTime> ParseDateTimeText(std::string_view text) {
    if (!MatchesPattern(text)) return std::nullopt;
    const int hour = Digits(text, 11, 2), minute = Digits(text, 14, 2), second = Digits(text, 17, 2);
    const year_month_day date{year{Digits(text, 6, 4)}, month(unsigned(Digits(text, 0, 2))),
                              day(unsigned(Digits(text, 3, 2)))};
    if (!date.ok() || hour > 23 || minute > 59 || second > 59) return std::nullopt;
    return DateTime{local_days{date} + hours{hour} + minutes{minute} + seconds{second}};
}

}  // namespace dv
