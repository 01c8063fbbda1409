#include "core/SignificantDigits.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace dv {

double RoundToSignificantDigits(double value, int digits) {
    if (value == 0 || !std::isfinite(value) || digits < 1) return value;
    // Going through decimal text rounds once, on the exact value, where scaling by powers of ten
    // would round twice.
    char text[64];
    std::snprintf(text, sizeof text, "%.*e", digits - 1, value);
    return std::strtod(text, nullptr);
}

}  // namespace dv
