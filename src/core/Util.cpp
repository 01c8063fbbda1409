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

constexpr double kThousand = 1e3;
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

// A non-negative fixed-notation text rounded half away from zero to `places` decimals.
std::string RoundToDecimals(const std::string& fixed, std::size_t places) {
    auto point = fixed.find('.');
    const std::string padded = point == std::string::npos ? fixed + "." : fixed;
    point = padded.find('.');
    std::string kept = padded.substr(0, point + 1 + places);
    kept.append(point + 1 + places - kept.size(), '0');
    const bool roundUp = padded.size() > point + 1 + places && padded[point + 1 + places] >= '5';
    return roundUp ? IncrementDecimal(kept) : kept;
}

std::string RoundToOneDecimal(const std::string& fixed) { return RoundToDecimals(fixed, 1); }

std::string DropZeroDecimal(const std::string& rounded) {
    if (rounded.size() >= 2 && rounded.compare(rounded.size() - 2, 2, ".0") == 0)
        return rounded.substr(0, rounded.size() - 2);
    return rounded;
}

// The "0.#" pattern: at most one decimal, none when it is 0; no sign on a zero.
std::string OneOptionalDecimal(double value) {
    const std::string magnitude =
        DropZeroDecimal(RoundToOneDecimal(PlainDigits(std::fabs(value), std::chars_format::fixed)));
    const bool negative = value < 0 && magnitude != "0";
    return negative ? "-" + magnitude : magnitude;
}

// A positive value as a mantissa of one digit and `places` decimals, and its exponent.
struct Scientific {
    std::string mantissa;
    int exponent = 0;
};

Scientific ToScientific(double value, std::size_t places) {
    const std::string scientific = PlainDigits(value, std::chars_format::scientific);
    const auto e = scientific.find('e');
    Scientific result;
    std::from_chars(scientific.data() + e + 1 + (scientific[e + 1] == '+'), scientific.data() + scientific.size(),
                    result.exponent);
    result.mantissa = RoundToDecimals(scientific.substr(0, e), places);
    if (result.mantissa.size() > places + 2) {  // 9.96 rounded up to 10.0
        result.mantissa = "1." + std::string(places, '0');
        ++result.exponent;
    }
    return result;
}

// The "0.0e+0" pattern for non-negative values.
std::string ExponentForm(double value) {
    const Scientific s = ToScientific(value, 1);
    return fmt::format("{}e{}{}", s.mantissa, s.exponent < 0 ? '-' : '+', std::abs(s.exponent));
}

// Three significant digits over an exponent that is a multiple of three: "1.06", "10.6",
// "106", and that exponent.
Scientific ToThousands(double value) {
    Scientific s = ToScientific(value, 2);
    const int shift = s.exponent % 3;
    std::string digits = s.mantissa.substr(0, 1) + s.mantissa.substr(2);
    s.mantissa = digits.substr(0, 1 + shift);
    if (shift < 2) s.mantissa += "." + digits.substr(1 + shift);
    s.exponent -= shift;
    return s;
}

// K, M, B, T for the first four thousands, then two letters each: aa, ab … zz.
std::string ThousandsLetters(int exponent) {
    static constexpr std::array<const char*, 4> kFirst{"K", "M", "B", "T"};
    const int index = exponent / 3 - 1;
    if (index < static_cast<int>(kFirst.size())) return kFirst[static_cast<std::size_t>(index)];
    const int pair = index - static_cast<int>(kFirst.size());
    return {static_cast<char>('a' + pair / 26 % 26), static_cast<char>('a' + pair % 26)};
}

std::string LargeAmount(double number, Notation notation) {
    switch (notation) {
        case Notation::Scientific: {
            const Scientific s = ToScientific(number, 2);
            return fmt::format("{}e{}", s.mantissa, s.exponent);
        }
        case Notation::Engineering: {
            const Scientific s = ToThousands(number);
            return fmt::format("{}e{}", s.mantissa, s.exponent);
        }
        case Notation::Letters: {
            const Scientific s = ToThousands(number);
            return s.mantissa + ThousandsLetters(s.exponent);
        }
        case Notation::Short: break;
    }
    if (number >= kExponentFrom) return ExponentForm(number);
    for (const Suffix& suffix : kSuffixes)
        if (number >= suffix.threshold) return OneOptionalDecimal(number / suffix.threshold) + suffix.letter;
    return OneOptionalDecimal(number);
}

}  // namespace

std::string Util::FormatNumber(double number, Notation notation) {
    if (!std::isfinite(number)) return "0";
    if (number < kThousand) return OneOptionalDecimal(number);
    return LargeAmount(number, notation);
}

}  // namespace dv
