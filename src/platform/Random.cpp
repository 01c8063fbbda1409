#include "platform/Random.h"

#include <cmath>

namespace dv {

int Mt19937Random::Range(int min, int max) {
    if (max <= min) return min;
    return std::uniform_int_distribution<int>(min, max)(engine_);
}

float Mt19937Random::RangeF(float min, float max) {
    if (max <= min) return min;
    // nextafter makes the upper bound reachable: the range is closed.
    return std::uniform_real_distribution<float>(min, std::nextafter(max, INFINITY))(engine_);
}

}  // namespace dv
