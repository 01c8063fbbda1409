#pragma once

namespace dv {

// value kept to that many significant decimal digits, rounded to nearest (ties to even on the
// exact binary value, as printf does); 0, infinities and NaN come back unchanged.
double RoundToSignificantDigits(double value, int digits);

}  // namespace dv
