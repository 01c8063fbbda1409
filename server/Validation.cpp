#include "Validation.h"

#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <memory>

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

// Embeddings, overrides and isolates would turn the rank and money around a name on every
// client's list; the direction marks only steer the name itself, so those stay.
bool IsDirectionControl(UChar32 code) {
    return (code >= 0x202A && code <= 0x202E) || (code >= 0x2066 && code <= 0x2069);
}

bool IsRemoved(UChar32 code) { return u_charType(code) == U_CONTROL_CHAR || IsDirectionControl(code); }

// The blank braille cell is a symbol by category yet draws nothing, a known trick for empty names.
constexpr UChar32 kBrailleBlank = 0x2800;

// Letters, marks, numbers, punctuation and symbols, less the fillers and joiners the standard
// calls ignorable (Hangul fillers, variation selectors): those pass for letters but draw nothing.
bool IsVisible(UChar32 code) {
    if (code == kBrailleBlank || u_hasBinaryProperty(code, UCHAR_DEFAULT_IGNORABLE_CODE_POINT)) return false;
    constexpr uint32_t kDrawn = U_GC_L_MASK | U_GC_M_MASK | U_GC_N_MASK | U_GC_P_MASK | U_GC_S_MASK;
    return (U_GET_GC_MASK(code) & kDrawn) != 0;
}

// Where the first `limit` user-perceived characters end, in UTF-16 units. ICU's clusters keep
// emoji sequences, flags and Indic conjuncts whole, as the game's own splitter does, so the game
// never cuts a listed name again. Without ICU's data nothing is kept: no name uncut.
int32_t EndOfCharacters(const icu::UnicodeString& name, size_t limit) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> breaks(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    if (U_FAILURE(status)) return 0;
    breaks->setText(name);
    size_t count = 0;
    for (int32_t at = breaks->next(); at != icu::BreakIterator::DONE; at = breaks->next())
        if (++count == limit) return at;
    return name.length();
}

icu::UnicodeString TrimWhiteSpace(const icu::UnicodeString& name) {
    int32_t first = 0;
    int32_t last = name.length();
    while (first < last && u_isUWhiteSpace(name.char32At(first))) first = name.moveIndex32(first, 1);
    while (last > first && u_isUWhiteSpace(name.char32At(last - 1))) last = name.moveIndex32(last, -1);
    return icu::UnicodeString(name, first, last - first);
}

bool HasVisible(const icu::UnicodeString& name) {
    for (int32_t at = 0; at < name.length(); at = name.moveIndex32(at, 1))
        if (IsVisible(name.char32At(at))) return true;
    return false;
}

}  // namespace

bool Validation::IsDeviceId(const std::string& text) {
    return !text.empty() && text.size() <= kMaxDeviceLength && std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    });
}

std::optional<std::string> Validation::CleanName(const std::string& text) {
    if (text.size() > kMaxRawName) return std::nullopt;
    icu::UnicodeString kept;
    for (size_t at = 0; at < text.size();) {
        const auto code = NextCodePoint(text, at);
        if (!code) return std::nullopt;
        if (!IsRemoved(static_cast<UChar32>(*code))) kept.append(static_cast<UChar32>(*code));
    }
    const icu::UnicodeString trimmed = TrimWhiteSpace(kept);
    // Cutting can leave white space at the end again: trim once more.
    const int32_t end = EndOfCharacters(trimmed, kMaxNameCharacters);
    const icu::UnicodeString name = TrimWhiteSpace(icu::UnicodeString(trimmed, 0, end));
    if (!HasVisible(name)) return std::nullopt;
    std::string utf8;
    return name.toUTF8String(utf8);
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
    const bool ok =
        text.size() == 2 && std::all_of(text.begin(), text.end(), [](char c) { return c >= 'a' && c <= 'z'; });
    return ok ? text : "zz";
}

}  // namespace toplist
