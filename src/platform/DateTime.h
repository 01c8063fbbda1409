#pragma once

#include <chrono>
#include <cmath>

namespace dv {

// A point in local wall-clock time, without time zone: the form every stored time takes.
using DateTime = std::chrono::local_time<std::chrono::microseconds>;

// To the nearest microsecond: cutting off would make 0.2 s one microsecond short, and a
// time stepped on by such amounts fall behind. A shift past thirty thousand years (or not
// a number) is cut there, so the count of microseconds cannot overflow.
inline DateTime AddSeconds(DateTime t, double seconds) {
    constexpr double kMostSeconds = 1e12;
    const double shift = std::isnan(seconds) ? 0 : std::fmax(-kMostSeconds, std::fmin(kMostSeconds, seconds));
    return t + std::chrono::microseconds(std::llround(shift * 1e6));
}

// b - a in seconds.
inline double SecondsBetween(DateTime a, DateTime b) { return std::chrono::duration<double>(b - a).count(); }

}  // namespace dv
