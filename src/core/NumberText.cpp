/*
 * Turns a double into save text and back, with the same form under every locale. Writing rounds to
 * 15 significant digits, so a value that needs 17 comes back slightly changed. Reading takes the
 * whole text or nothing.
 */
#include "core/NumberText.h"

#include <array>
#include <charconv>
#include <cmath>

namespace dv {

namespace {
constexpr int kSignificantDigits = 15;

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}
}  // namespace

std::string ToNumberText(double value) {
    std::array<char, 64> buffer{};
    // to_chars ignores the locale, unlike printf and streams.
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::general,
                                      kSignificantDigits);
    std::string text(buffer.data(), result.ptr);
    for (char& c : text)
        if (c == 'e') c = 'E';
    return text;
}

std::optional<double> ParseNumberText(std::string_view text) {
    text = Trim(text);
    // from_chars does not accept a leading plus, so it is dropped first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    double value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing "12.5x" stops at the x without an error; only the end check rejects it.
    if (result.ec != std::errc{} || result.ptr != text.data() + text.size()) return std::nullopt;
    // from_chars also reads "inf" and "nan".
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace dv
