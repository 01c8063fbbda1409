#include "leaderboard/LeaderName.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "platform/text/Graphemes.h"
#include "platform/text/Utf8.h"

namespace dv {

namespace {

bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

// Embeddings, overrides and isolates reach past the name into the rank and money beside it.
bool IsDirectionControl(char32_t c) { return (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069); }

// The white space the server trims too.
constexpr char32_t kSpaces[] = {0x0020, 0x00A0, 0x1680, 0x2000, 0x2001, 0x2002, 0x2003, 0x2004, 0x2005, 0x2006,
                                0x2007, 0x2008, 0x2009, 0x200A, 0x2028, 0x2029, 0x202F, 0x205F, 0x3000};

bool IsSpace(char32_t c) { return std::find(std::begin(kSpaces), std::end(kSpaces), c) != std::end(kSpaces); }

struct Range {
    char32_t first, last;
};

// Characters that draw nothing though they are not spaces: format characters, joiners,
// variation selectors, fillers and the blank braille cell.
constexpr Range kInvisible[] = {
    {0x00AD, 0x00AD}, {0x034F, 0x034F}, {0x061C, 0x061C},   {0x115F, 0x1160},   {0x17B4, 0x17B5},   {0x180B, 0x180F},
    {0x200B, 0x200F}, {0x2060, 0x206F}, {0x2800, 0x2800},   {0x3164, 0x3164},   {0xFE00, 0xFE0F},   {0xFEFF, 0xFEFF},
    {0xFFA0, 0xFFA0}, {0xFFF0, 0xFFF8}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF},
};

bool IsVisible(char32_t c) {
    return !IsSpace(c) && std::none_of(std::begin(kInvisible), std::end(kInvisible),
                                       [c](const Range& r) { return c >= r.first && c <= r.last; });
}

std::u32string Trimmed(const std::u32string& text) {
    const auto first = std::find_if_not(text.begin(), text.end(), IsSpace);
    const auto last = std::find_if_not(text.rbegin(), text.rend(), IsSpace).base();
    return first < last ? std::u32string(first, last) : std::u32string();
}

}  // namespace

bool LeaderName::IsName(const std::string& text) {
    const std::u32string name = DecodeUtf8(Shown(text));
    return std::any_of(name.begin(), name.end(), IsVisible);
}

std::string LeaderName::Shown(const std::string& text) {
    std::u32string kept;
    for (char32_t c : DecodeUtf8(text))
        if (!IsControl(c) && !IsDirectionControl(c)) kept.push_back(c);
    const std::u32string name = Trimmed(kept);
    const std::vector<std::size_t> ends = GraphemeEnds(name);
    if (ends.size() <= kMaxCharacters) return EncodeUtf8(name);
    // The cut may leave a space at the end.
    return EncodeUtf8(Trimmed(name.substr(0, ends[kMaxCharacters - 1])));
}

}  // namespace dv
