#pragma once

#include <chrono>
#include <cmath>

namespace dv {

// A point in local wall-clock time, without time zone: the form every stored time takes.
using DateTime = std::chrono::local_time<std::chrono::microseconds>;

// To the nearest microsecond: cutting off would make 0.2 s one microsecond short, and a
// time stepped on by such amounts fall behind.
inline DateTime AddSeconds(DateTime t, double seconds) {
    return t + std::chrono::microseconds(std::llround(seconds * 1e6));
}

// b - a in seconds.
inline double SecondsBetween(DateTime a, DateTime b) {
    return std::chrono::duration<double>(b - a).count();
}

}  // namespace dv
