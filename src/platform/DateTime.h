#pragma once

#include <chrono>

namespace dv {

// A point in local wall-clock time, without time zone: the form every stored time takes.
using DateTime = std::chrono::local_time<std::chrono::microseconds>;

inline DateTime AddSeconds(DateTime t, double seconds) {
    return t + std::chrono::microseconds(static_cast<long long>(seconds * 1e6));
}

// b - a in seconds.
inline double SecondsBetween(DateTime a, DateTime b) {
    return std::chrono::duration<double>(b - a).count();
}

}  // namespace dv
