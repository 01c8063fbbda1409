/*
 * Works out a job's stored end and what is left of it from date-time text and the caller's clock.
 * Text that cannot be parsed becomes an empty optional, read as over or as 0 seconds left.
 */
#include "core/TimedJob.h"

#include <cmath>

#include <fmt/format.h>

#include "core/DateTimeText.h"

namespace dv::timedjob {

std::string EndTextFrom(DateTime now) { return ToDateTimeText(AddSeconds(now, waitTime)); }

std::string FinishedEndText(DateTime now) { return ToDateTimeText(AddSeconds(now, -finishedAgo)); }

bool IsOver(std::string_view endText, DateTime now) {
    const auto end = ParseDateTimeText(endText);
    return !end || SecondsBetween(now, *end) <= 0;
}

namespace {

// Drops the fraction: with 0.5 seconds left this gives 0 while IsOver is still false.
long long WholeSecondsLeft(std::optional<DateTime> end, DateTime now) {
    if (!end) return 0;
    const double left = SecondsBetween(now, *end);
    return left > 0 ? static_cast<long long>(left) : 0;
}

}  // namespace

long long SecondsLeft(std::string_view endText, DateTime now) {
    return WholeSecondsLeft(ParseDateTimeText(endText), now);
}

std::string HastenedEndText(std::string_view endText, DateTime now) {
    const long long left = SecondsLeft(endText, now);
    if (left < shortestHalving) return FinishedEndText(now);
    // Whole-number halving: 61 seconds left become 30.
    return ToDateTimeText(AddSeconds(now, static_cast<double>(left / 2)));
}

double CountdownStart(std::optional<DateTime> end, DateTime now) {
    constexpr long long day = 86400;
    // For example, 90000 seconds left start the countdown at 3600.
    return static_cast<double>(WholeSecondsLeft(end, now) % day);
}

std::string CountdownText(double timeLeft) {
    const long long whole = timeLeft > 0 ? static_cast<long long>(timeLeft) : 0;
    return fmt::format("{:02}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
}

}  // namespace dv::timedjob
