#pragma once

#include <string>

namespace dv {

class Util {
public:
    // The short form of every amount on screen: 12K, 7.3M, 2.5B, 1.2e+12.
    // Rounds half away from zero on the decimal digits after the division, so a value just
    // under a threshold may show as 1000K. The decimal separator is always '.': figures
    // look the same in every language.
    static std::string FormatNumber(double number);
};

}  // namespace dv
