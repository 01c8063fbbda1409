#include "platform/text/Graphemes.h"

#include <algorithm>
#include <iterator>

#include "platform/text/Utf8.h"

namespace dv {

namespace {

enum class Kind { Other, CR, LF, Control, Extend, ZWJ, SpacingMark, Prepend, L, V, T, LV, LVT, Regional, Pictographic };

struct KindRange {
    char32_t first, last;
    Kind kind;
};

// Sorted by first. Marks of the scripts our fonts draw, Hangul jamo, flags and emoji;
// precomposed Hangul syllables are worked out below, not listed.
// clang-format off
constexpr KindRange kKinds[] = {
    {0x0000, 0x0009, Kind::Control},      {0x000A, 0x000A, Kind::LF},
    {0x000B, 0x000C, Kind::Control},      {0x000D, 0x000D, Kind::CR},
    {0x000E, 0x001F, Kind::Control},      {0x007F, 0x009F, Kind::Control},
    {0x00A9, 0x00A9, Kind::Pictographic}, {0x00AD, 0x00AD, Kind::Control},
    {0x00AE, 0x00AE, Kind::Pictographic}, {0x0300, 0x036F, Kind::Extend},
    {0x0483, 0x0489, Kind::Extend},       {0x0591, 0x05BD, Kind::Extend},
    {0x05BF, 0x05BF, Kind::Extend},       {0x05C1, 0x05C2, Kind::Extend},
    {0x05C4, 0x05C5, Kind::Extend},       {0x05C7, 0x05C7, Kind::Extend},
    {0x0600, 0x0605, Kind::Prepend},      {0x0610, 0x061A, Kind::Extend},
    {0x061C, 0x061C, Kind::Control},      {0x064B, 0x065F, Kind::Extend},
    {0x0670, 0x0670, Kind::Extend},       {0x06D6, 0x06DC, Kind::Extend},
    {0x06DD, 0x06DD, Kind::Prepend},      {0x06DF, 0x06E4, Kind::Extend},
    {0x06E7, 0x06E8, Kind::Extend},       {0x06EA, 0x06ED, Kind::Extend},
    {0x08CA, 0x08E1, Kind::Extend},       {0x08E2, 0x08E2, Kind::Prepend},
    {0x08E3, 0x0902, Kind::Extend},       {0x0903, 0x0903, Kind::SpacingMark},
    {0x093A, 0x093A, Kind::Extend},       {0x093B, 0x093B, Kind::SpacingMark},
    {0x093C, 0x093C, Kind::Extend},       {0x093E, 0x0940, Kind::SpacingMark},
    {0x0941, 0x0948, Kind::Extend},       {0x0949, 0x094C, Kind::SpacingMark},
    {0x094D, 0x094D, Kind::Extend},       {0x094E, 0x094F, Kind::SpacingMark},
    {0x0951, 0x0957, Kind::Extend},       {0x0962, 0x0963, Kind::Extend},
    {0x1100, 0x115F, Kind::L},            {0x1160, 0x11A7, Kind::V},
    {0x11A8, 0x11FF, Kind::T},            {0x1AB0, 0x1AFF, Kind::Extend},
    {0x1DC0, 0x1DFF, Kind::Extend},       {0x200B, 0x200B, Kind::Control},
    {0x200C, 0x200C, Kind::Extend},       {0x200D, 0x200D, Kind::ZWJ},
    {0x200E, 0x200F, Kind::Control},      {0x2028, 0x202E, Kind::Control},
    {0x203C, 0x203C, Kind::Pictographic}, {0x2049, 0x2049, Kind::Pictographic},
    {0x2060, 0x206F, Kind::Control},      {0x20D0, 0x20FF, Kind::Extend},
    {0x2122, 0x2122, Kind::Pictographic}, {0x2139, 0x2139, Kind::Pictographic},
    {0x2194, 0x21AA, Kind::Pictographic}, {0x231A, 0x23FF, Kind::Pictographic},
    {0x24C2, 0x24C2, Kind::Pictographic}, {0x25AA, 0x25FE, Kind::Pictographic},
    {0x2600, 0x27BF, Kind::Pictographic}, {0x2934, 0x2935, Kind::Pictographic},
    {0x2B05, 0x2B55, Kind::Pictographic}, {0x2CEF, 0x2CF1, Kind::Extend},
    {0x2DE0, 0x2DFF, Kind::Extend},       {0x302A, 0x302F, Kind::Extend},
    {0x3030, 0x3030, Kind::Pictographic}, {0x303D, 0x303D, Kind::Pictographic},
    {0x3099, 0x309A, Kind::Extend},       {0x3297, 0x3297, Kind::Pictographic},
    {0x3299, 0x3299, Kind::Pictographic}, {0xA66F, 0xA672, Kind::Extend},
    {0xA674, 0xA67D, Kind::Extend},       {0xA69E, 0xA69F, Kind::Extend},
    {0xA8E0, 0xA8F1, Kind::Extend},       {0xA8FF, 0xA8FF, Kind::Extend},
    {0xA960, 0xA97C, Kind::L},            {0xD7B0, 0xD7C6, Kind::V},
    {0xD7CB, 0xD7FB, Kind::T},            {0xFE00, 0xFE0F, Kind::Extend},
    {0xFE20, 0xFE2F, Kind::Extend},       {0xFEFF, 0xFEFF, Kind::Control},
    {0xFF9E, 0xFF9F, Kind::Extend},       {0xFFF0, 0xFFFB, Kind::Control},
    {0x1F000, 0x1F1E5, Kind::Pictographic}, {0x1F1E6, 0x1F1FF, Kind::Regional},
    {0x1F200, 0x1F3FA, Kind::Pictographic}, {0x1F3FB, 0x1F3FF, Kind::Extend},
    {0x1F400, 0x1FAFF, Kind::Pictographic}, {0x1FC00, 0x1FFFD, Kind::Pictographic},
    {0xE0000, 0xE001F, Kind::Control},    {0xE0020, 0xE007F, Kind::Extend},
    {0xE0080, 0xE00FF, Kind::Control},    {0xE0100, 0xE01EF, Kind::Extend},
};
// clang-format on

constexpr char32_t kHangulFirst = 0xAC00;
constexpr char32_t kHangulLast = 0xD7A3;
constexpr char32_t kHangulTails = 28;
constexpr char32_t kDevanagariVirama = 0x094D;

Kind KindOf(char32_t c) {
    if (c >= kHangulFirst && c <= kHangulLast) return (c - kHangulFirst) % kHangulTails == 0 ? Kind::LV : Kind::LVT;
    const auto it = std::upper_bound(std::begin(kKinds), std::end(kKinds), c,
                                     [](char32_t value, const KindRange& r) { return value < r.first; });
    if (it != std::begin(kKinds) && c <= std::prev(it)->last) return std::prev(it)->kind;
    return Kind::Other;
}

bool IsDevanagariConsonant(char32_t c) {
    return (c >= 0x0915 && c <= 0x0939) || (c >= 0x0958 && c <= 0x095F) || (c >= 0x0978 && c <= 0x097F);
}

// What the rules that look further back than one character need to know.
struct History {
    // An emoji followed by nothing but marks, and now a joiner: the next emoji joins it.
    bool pictographicThenExtend = false;
    bool pictographicJoined = false;
    // A Devanagari consonant, marks, and at least one virama since: the next consonant joins it.
    bool consonantSeen = false;
    bool viramaSinceConsonant = false;
    int regionalRun = 0;
};

bool JoinsHangul(Kind before, Kind after) {
    if (before == Kind::L) return after == Kind::L || after == Kind::V || after == Kind::LV || after == Kind::LVT;
    if (before == Kind::LV || before == Kind::V) return after == Kind::V || after == Kind::T;
    if (before == Kind::LVT || before == Kind::T) return after == Kind::T;
    return false;
}

bool IsControlLike(Kind kind) { return kind == Kind::Control || kind == Kind::CR || kind == Kind::LF; }

// Whether there is no boundary between before and the next character, after.
bool Joins(Kind before, Kind after, char32_t next, const History& history) {
    if (before == Kind::CR && after == Kind::LF) return true;
    if (IsControlLike(before) || IsControlLike(after)) return false;
    if (JoinsHangul(before, after)) return true;
    if (after == Kind::Extend || after == Kind::ZWJ || after == Kind::SpacingMark) return true;
    if (before == Kind::Prepend) return true;
    if (history.consonantSeen && history.viramaSinceConsonant && IsDevanagariConsonant(next)) return true;
    if (before == Kind::ZWJ && after == Kind::Pictographic && history.pictographicJoined) return true;
    return before == Kind::Regional && after == Kind::Regional && history.regionalRun % 2 == 1;
}

void Remember(History& history, Kind kind, char32_t c) {
    history.pictographicJoined = kind == Kind::ZWJ && history.pictographicThenExtend;
    if (kind == Kind::Pictographic) history.pictographicThenExtend = true;
    else if (kind != Kind::Extend) history.pictographicThenExtend = false;
    history.regionalRun = kind == Kind::Regional ? history.regionalRun + 1 : 0;
    if (IsDevanagariConsonant(c)) {
        history.consonantSeen = true;
        history.viramaSinceConsonant = false;
    } else if (c == kDevanagariVirama && history.consonantSeen) {
        history.viramaSinceConsonant = true;
    } else if (kind != Kind::Extend && kind != Kind::ZWJ) {
        history.consonantSeen = false;
    }
}

}  // namespace

std::vector<std::size_t> GraphemeEnds(std::u32string_view text) {
    std::vector<std::size_t> ends;
    History history;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const Kind kind = KindOf(text[i]);
        Remember(history, kind, text[i]);
        const bool last = i + 1 == text.size();
        if (last || !Joins(kind, KindOf(text[i + 1]), text[i + 1], history)) ends.push_back(i + 1);
    }
    return ends;
}

std::vector<std::string> SplitGraphemes(std::string_view utf8) {
    const std::u32string text = DecodeUtf8(utf8);
    std::vector<std::string> characters;
    std::size_t start = 0;
    for (std::size_t end : GraphemeEnds(text)) {
        characters.push_back(EncodeUtf8(std::u32string_view(text).substr(start, end - start)));
        start = end;
    }
    return characters;
}

}  // namespace dv
