#pragma once

#include <cmath>

namespace dv {

// A computed amount that is not a finite number (an overflow, or inf - inf) gives way to
// the value it would have replaced, so what is shown and saved stays a number.
inline double FiniteOr(double value, double fallback) { return std::isfinite(value) ? value : fallback; }

}  // namespace dv
