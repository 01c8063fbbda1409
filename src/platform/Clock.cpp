/*
 * Reads the system clock as zone-less local wall time, joining the calendar fields of localtime_r
 * with the microseconds that time_t drops.
 */
#include "platform/Clock.h"

#include <ctime>

namespace dv {

DateTime SystemClock::Now() const {
    using namespace std::chrono;
    auto now = system_clock::now();
    std::time_t secs = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&secs, &local);
    auto day = local_days{year{local.tm_year + 1900} / (local.tm_mon + 1) / local.tm_mday};
    auto micros = duration_cast<microseconds>(now.time_since_epoch()) % seconds{1};
    // Before 1970 the remainder is negative; this lifts it into 0..1 s.
    if (micros.count() < 0) micros += seconds{1};
    return DateTime{day + hours{local.tm_hour} + minutes{local.tm_min} + seconds{local.tm_sec} + micros};
}

}  // namespace dv
