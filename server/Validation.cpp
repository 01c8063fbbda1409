/*
 * Turns raw request text into values fit for storage, or refuses it. The checks keep no state and
 * leave their argument as it is, so they can be called in whatever order suits the caller. Names
 * take the longest path: a strict UTF-8 decoder walks the text code point by code point, control
 * characters drop out, and what is left is trimmed and cut by whole characters. Money and
 * countries are judged as one piece of text.
 */
#include "Validation.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

namespace toplist {

namespace {

// Decodes one UTF-8 sequence at `at`; nothing for an invalid, overlong or surrogate one.
std::optional<char32_t> NextCodePoint(const std::string& text, size_t& at) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    // The leading one bits give the length: 0xC3 >> 5 is 6, so two bytes. A stray continuation
    // byte such as 0x85 fits no pattern and gives 0.
    size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || at + length > text.size()) return std::nullopt;
    // The mask keeps the payload bits of the lead byte. For C3 BC it is 0x7F >> 2 = 0x1F, leaving
    // 3; the loop then makes (3 << 6) | 0x3C = 0xFC.
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) return std::nullopt;
        code = (code << 6) | (byte(at + i) & 0x3F);
    }
    // Indexed by length: a smaller code would have fitted into fewer bytes. C0 AF decodes to 0x2F,
    // below 0x80, and is refused.
    static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < kSmallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return std::nullopt;
    at += length;
    return code;
}

bool IsControl(char32_t code) { return code < 0x20 || (code >= 0x7F && code <= 0x9F); }

}  // namespace

bool Validation::IsDeviceId(const std::string& text) {
    return !text.empty() && text.size() <= kMaxDeviceLength && std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    });
}

std::optional<std::string> Validation::CleanName(const std::string& text) {
    if (text.size() > kMaxRawName) return std::nullopt;
    // Each kept character as its own bytes, so trimming and cutting never split one.
    std::vector<std::string> characters;
    for (size_t at = 0; at < text.size();) {
        const size_t start = at;
        const auto code = NextCodePoint(text, at);
        if (!code) return std::nullopt;
        if (!IsControl(*code)) characters.push_back(text.substr(start, at - start));
    }
    const auto isSpace = [](const std::string& c) { return c == " "; };
    const auto first = std::find_if_not(characters.begin(), characters.end(), isSpace);
    const auto last = std::find_if_not(characters.rbegin(), characters.rend(), isSpace).base();
    // With nothing but spaces, first is the end and last is the beginning, hence >= rather than
    // ==.
    if (first >= last) return std::nullopt;
    std::string name;
    // The cut can fall right behind an inner space, so the end is trimmed once more afterwards.
    for (auto it = first; it != last && it - first < static_cast<long>(kMaxNameCharacters); ++it) name += *it;
    while (!name.empty() && name.back() == ' ') name.pop_back();
    return name;
}

std::optional<double> Validation::ParseMoney(const std::string& text) {
    if (text.empty() || text.size() > kMaxMoneyText) return std::nullopt;
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character it cannot use, so "12abc" leaves stop before end. It
    // does read "nan" and "inf", which isfinite then refuses.
    if (error != std::errc{} || stop != end || !std::isfinite(value) || value < 0) return std::nullopt;
    return value == 0 ? 0.0 : value;  // no "-0" in the list
}

std::string Validation::CleanCountry(const std::string& text) {
    const bool ok = text.size() == 2 && std::all_of(text.begin(), text.end(), [](char c) { return c >= 'a' && c <= 'z'; });
    return ok ? text : "zz";
}

}  // namespace toplist
