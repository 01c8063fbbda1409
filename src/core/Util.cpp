#include "core/Util.h"

#include <array>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

namespace dv {

namespace {

struct Suffix {
    double threshold;
    const char* letter;
};

constexpr double kExponentFrom = 1e12;
constexpr std::array<Suffix, 3> kSuffixes{{{1e9, "B"}, {1e6, "M"}, {1e3, "K"}}};

// Shortest text that reads back as the value, so rounding works on the digits a
// reader sees (999.95 stays 999.95, not 999.9499...).
std::string PlainDigits(double value, std::chars_format format) {
    std::array<char, 400> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, format);
    return std::string(buffer.data(), result.ptr);
}

// Adds one unit in the last digit of a text of digits and at most one '.'.
std::string IncrementDecimal(std::string digits) {
    for (auto i = digits.size(); i > 0; --i) {
        char& c = digits[i - 1];
        if (c == '.') continue;
        if (c != '9') {
            ++c;
            return digits;
        }
        c = '0';
    }
    return "1" + digits;
}

// A non-negative fixed-notation text rounded half away from zero to one decimal.
std::string RoundToOneDecimal(const std::string& fixed) {
    const auto point = fixed.find('.');
    if (point == std::string::npos) return fixed + ".0";
    const std::string kept = fixed.substr(0, point + 2);
    const bool roundUp = fixed.size() > point + 2 && fixed[point + 2] >= '5';
    return roundUp ? IncrementDecimal(kept) : kept;
}

std::string DropZeroDecimal(const std::string& rounded) {
    if (rounded.size() >= 2 && rounded.compare(rounded.size() - 2, 2, ".0") == 0)
        return rounded.substr(0, rounded.size() - 2);
    return rounded;
}

// The "0.#" pattern: at most one decimal, none when it is 0; no sign on a zero.
std::string OneOptionalDecimal(double value) {
    const std::string magnitude = DropZeroDecimal(RoundToOneDecimal(PlainDigits(std::fabs(value), std::chars_format::fixed)));
    const bool negative = value < 0 && magnitude != "0";
    return negative ? "-" + magnitude : magnitude;
}

// The "0.0e+0" pattern for non-negative values.
std::string ExponentForm(double value) {
    const std::string scientific = PlainDigits(value, std::chars_format::scientific);
    const auto e = scientific.find('e');
    int exponent = 0;
    std::from_chars(scientific.data() + e + 1 + (scientific[e + 1] == '+'), scientific.data() + scientific.size(),
                    exponent);
    std::string mantissa = RoundToOneDecimal(scientific.substr(0, e));
    if (mantissa.size() > 3) {  // 9.96 rounded up to 10.0
        mantissa = "1.0";
        ++exponent;
    }
    return fmt::format("{}e{}{}", mantissa, exponent < 0 ? '-' : '+', std::abs(exponent));
}

}  // namespace

std::string Util::FormatNumber(double number) {
    if (!std::isfinite(number)) return "0";
    if (number >= kExponentFrom) return ExponentForm(number);
    for (const Suffix& suffix : kSuffixes)
        if (number >= suffix.threshold) return OneOptionalDecimal(number / suffix.threshold) + suffix.letter;
    return OneOptionalDecimal(number);
}

}  // namespace dv
