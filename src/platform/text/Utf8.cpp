/*
 * Converts between UTF-8 bytes and code points, putting U+FFFD in place of invalid input instead
 * of reporting an error. Decoding reads a lead byte, gathers its continuation bytes and then
 * checks the resulting value; encoding checks each value first and then splits it into one to four
 * bytes.
 */
#include "platform/text/Utf8.h"

namespace dv {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Length of the sequence a lead byte starts and the payload bits it carries; 0 when it starts none.
int SequenceLength(unsigned char lead, char32_t& bits) {
    if (lead < 0x80) {
        bits = lead;
        return 1;
    }
    if ((lead & 0xE0) == 0xC0) {
        bits = lead & 0x1F;
        return 2;
    }
    if ((lead & 0xF0) == 0xE0) {
        bits = lead & 0x0F;
        return 3;
    }
    if ((lead & 0xF8) == 0xF0) {
        bits = lead & 0x07;
        return 4;
    }
    // Reached by a stray continuation byte (0x80 to 0xBF) and by 0xF8 and above.
    return 0;
}

// Rejects surrogates, values past U+10FFFF and overlong forms: C0 80 decodes to 0, below the 0x80
// a two-byte sequence must reach. length indexes kMinimum, so it has to be 1 to 4.
bool IsValidScalar(char32_t c, int length) {
    static constexpr char32_t kMinimum[] = {0, 0, 0x80, 0x800, 0x10000};
    return c >= kMinimum[length] && c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        char32_t c = 0;
        const int length = SequenceLength(static_cast<unsigned char>(text[i]), c);
        if (length == 0 || i + length > text.size()) {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        // E2 82 AC starts with payload 2, becomes 0x82 and then 0x20AC.
        int k = 1;
        for (; k < length && IsContinuation(static_cast<unsigned char>(text[i + k])); ++k)
            c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        if (k < length || !IsValidScalar(c, length)) {
            out.push_back(kReplacement);
            // Skips just the bytes accepted so far, so the byte that broke the sequence is read
            // again: E2 41 42 gives U+FFFD, then A and B.
            i += k;
            continue;
        }
        out.push_back(c);
        i += length;
    }
    return out;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t c : text) {
        // Replaced before the size is chosen, so the output is well-formed UTF-8 for any input.
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = kReplacement;
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

}  // namespace dv
