/*
 * Cuts text into the characters a reader sees, along the lines of Unicode's grapheme cluster
 * rules, so that a letter with its marks, a flag or a joined emoji stays whole. GraphemeEnds walks
 * the code points once: KindOf classes each one, Remember adds it to the History, and Joins
 * decides from two neighbouring kinds and that history whether they belong together.
 * SplitGraphemes does the same for UTF-8 by decoding first and encoding each piece again. The
 * History lives for one GraphemeEnds call, so nothing carries over from one text to the next.
 */
#include "platform/text/Graphemes.h"

#include <algorithm>
#include <iterator>

#include "platform/text/Utf8.h"

namespace dv {

namespace {

// LV and LVT are precomposed Hangul syllables without and with a final consonant. They come from
// the arithmetic in KindOf and have no ranges in kKinds. Other is whatever no range covers, such
// as plain letters.
enum class Kind { Other, CR, LF, Control, Extend, ZWJ, SpacingMark, Prepend, L, V, T, LV, LVT, Regional, Pictographic };

// Both ends are included. KindOf looks only at the last range starting at or before a character,
// so ranges must not overlap and must stay sorted.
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
    {0x0981, 0x0981, Kind::Extend},       {0x0982, 0x0983, Kind::SpacingMark},
    {0x09BC, 0x09BC, Kind::Extend},       {0x09BE, 0x09BE, Kind::Extend},
    {0x09BF, 0x09C0, Kind::SpacingMark},  {0x09C1, 0x09C4, Kind::Extend},
    {0x09C7, 0x09C8, Kind::SpacingMark},  {0x09CB, 0x09CC, Kind::SpacingMark},
    {0x09CD, 0x09CD, Kind::Extend},       {0x09D7, 0x09D7, Kind::Extend},
    {0x09E2, 0x09E3, Kind::Extend},       {0x09FE, 0x09FE, Kind::Extend},
    {0x0A01, 0x0A02, Kind::Extend},       {0x0A03, 0x0A03, Kind::SpacingMark},
    {0x0A3C, 0x0A3C, Kind::Extend},       {0x0A3E, 0x0A40, Kind::SpacingMark},
    {0x0A41, 0x0A42, Kind::Extend},       {0x0A47, 0x0A48, Kind::Extend},
    {0x0A4B, 0x0A4D, Kind::Extend},       {0x0A51, 0x0A51, Kind::Extend},
    {0x0A70, 0x0A71, Kind::Extend},       {0x0A75, 0x0A75, Kind::Extend},
    {0x0A81, 0x0A82, Kind::Extend},       {0x0A83, 0x0A83, Kind::SpacingMark},
    {0x0ABC, 0x0ABC, Kind::Extend},       {0x0ABE, 0x0AC0, Kind::SpacingMark},
    {0x0AC1, 0x0AC5, Kind::Extend},       {0x0AC7, 0x0AC8, Kind::Extend},
    {0x0AC9, 0x0AC9, Kind::SpacingMark},  {0x0ACB, 0x0ACC, Kind::SpacingMark},
    {0x0ACD, 0x0ACD, Kind::Extend},       {0x0AE2, 0x0AE3, Kind::Extend},
    {0x0AFA, 0x0AFF, Kind::Extend},       {0x0B01, 0x0B01, Kind::Extend},
    {0x0B02, 0x0B03, Kind::SpacingMark},  {0x0B3C, 0x0B3C, Kind::Extend},
    {0x0B3E, 0x0B3F, Kind::Extend},       {0x0B40, 0x0B40, Kind::SpacingMark},
    {0x0B41, 0x0B44, Kind::Extend},       {0x0B47, 0x0B48, Kind::SpacingMark},
    {0x0B4B, 0x0B4C, Kind::SpacingMark},  {0x0B4D, 0x0B4D, Kind::Extend},
    {0x0B55, 0x0B57, Kind::Extend},       {0x0B62, 0x0B63, Kind::Extend},
    {0x0B82, 0x0B82, Kind::Extend},       {0x0BBE, 0x0BBE, Kind::Extend},
    {0x0BBF, 0x0BBF, Kind::SpacingMark},  {0x0BC0, 0x0BC0, Kind::Extend},
    {0x0BC1, 0x0BC2, Kind::SpacingMark},  {0x0BC6, 0x0BC8, Kind::SpacingMark},
    {0x0BCA, 0x0BCC, Kind::SpacingMark},  {0x0BCD, 0x0BCD, Kind::Extend},
    {0x0BD7, 0x0BD7, Kind::Extend},       {0x0C00, 0x0C00, Kind::Extend},
    {0x0C01, 0x0C03, Kind::SpacingMark},  {0x0C04, 0x0C04, Kind::Extend},
    {0x0C3C, 0x0C3C, Kind::Extend},       {0x0C3E, 0x0C40, Kind::Extend},
    {0x0C41, 0x0C44, Kind::SpacingMark},  {0x0C46, 0x0C48, Kind::Extend},
    {0x0C4A, 0x0C4D, Kind::Extend},       {0x0C55, 0x0C56, Kind::Extend},
    {0x0C62, 0x0C63, Kind::Extend},       {0x0C81, 0x0C81, Kind::Extend},
    {0x0C82, 0x0C83, Kind::SpacingMark},  {0x0CBC, 0x0CBC, Kind::Extend},
    {0x0CBE, 0x0CBE, Kind::SpacingMark},  {0x0CBF, 0x0CBF, Kind::Extend},
    {0x0CC0, 0x0CC1, Kind::SpacingMark},  {0x0CC2, 0x0CC2, Kind::Extend},
    {0x0CC3, 0x0CC4, Kind::SpacingMark},  {0x0CC6, 0x0CC6, Kind::Extend},
    {0x0CC7, 0x0CC8, Kind::SpacingMark},  {0x0CCA, 0x0CCB, Kind::SpacingMark},
    {0x0CCC, 0x0CCD, Kind::Extend},       {0x0CD5, 0x0CD6, Kind::Extend},
    {0x0CE2, 0x0CE3, Kind::Extend},       {0x0CF3, 0x0CF3, Kind::SpacingMark},
    {0x0D00, 0x0D01, Kind::Extend},       {0x0D02, 0x0D03, Kind::SpacingMark},
    {0x0D3B, 0x0D3C, Kind::Extend},       {0x0D3E, 0x0D3E, Kind::Extend},
    {0x0D3F, 0x0D40, Kind::SpacingMark},  {0x0D41, 0x0D44, Kind::Extend},
    {0x0D46, 0x0D48, Kind::SpacingMark},  {0x0D4A, 0x0D4C, Kind::SpacingMark},
    {0x0D4D, 0x0D4D, Kind::Extend},       {0x0D4E, 0x0D4E, Kind::Prepend},
    {0x0D57, 0x0D57, Kind::Extend},       {0x0D62, 0x0D63, Kind::Extend},
    {0x0D81, 0x0D81, Kind::Extend},       {0x0D82, 0x0D83, Kind::SpacingMark},
    {0x0DCA, 0x0DCA, Kind::Extend},       {0x0DCF, 0x0DCF, Kind::Extend},
    {0x0DD0, 0x0DD1, Kind::SpacingMark},  {0x0DD2, 0x0DD4, Kind::Extend},
    {0x0DD6, 0x0DD6, Kind::Extend},       {0x0DD8, 0x0DDE, Kind::SpacingMark},
    {0x0DDF, 0x0DDF, Kind::Extend},       {0x0DF2, 0x0DF3, Kind::SpacingMark},
    {0x0E31, 0x0E31, Kind::Extend},       {0x0E33, 0x0E33, Kind::SpacingMark},
    {0x0E34, 0x0E3A, Kind::Extend},       {0x0E47, 0x0E4E, Kind::Extend},
    {0x0EB1, 0x0EB1, Kind::Extend},       {0x0EB3, 0x0EB3, Kind::SpacingMark},
    {0x0EB4, 0x0EBC, Kind::Extend},       {0x0EC8, 0x0ECE, Kind::Extend},
    {0x102D, 0x1030, Kind::Extend},       {0x1031, 0x1031, Kind::SpacingMark},
    {0x1032, 0x1037, Kind::Extend},       {0x1039, 0x103A, Kind::Extend},
    {0x103B, 0x103C, Kind::SpacingMark},  {0x103D, 0x103E, Kind::Extend},
    {0x1056, 0x1057, Kind::SpacingMark},  {0x1058, 0x1059, Kind::Extend},
    {0x105E, 0x1060, Kind::Extend},       {0x1071, 0x1074, Kind::Extend},
    {0x1082, 0x1082, Kind::Extend},       {0x1084, 0x1084, Kind::SpacingMark},
    {0x1085, 0x1086, Kind::Extend},       {0x108D, 0x108D, Kind::Extend},
    {0x109D, 0x109D, Kind::Extend},       {0x1100, 0x115F, Kind::L},
    {0x1160, 0x11A7, Kind::V},            {0x11A8, 0x11FF, Kind::T},
    {0x135D, 0x135F, Kind::Extend},       {0x17B4, 0x17B5, Kind::Extend},
    {0x17B6, 0x17B6, Kind::SpacingMark},  {0x17B7, 0x17BD, Kind::Extend},
    {0x17BE, 0x17C5, Kind::SpacingMark},  {0x17C6, 0x17C6, Kind::Extend},
    {0x17C7, 0x17C8, Kind::SpacingMark},  {0x17C9, 0x17D3, Kind::Extend},
    {0x17DD, 0x17DD, Kind::Extend},       {0x1AB0, 0x1AFF, Kind::Extend},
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
    {0x1F000, 0x1F1E5, Kind::Pictographic},{0x1F1E6, 0x1F1FF, Kind::Regional},
    {0x1F200, 0x1F3FA, Kind::Pictographic},{0x1F3FB, 0x1F3FF, Kind::Extend},
    {0x1F400, 0x1FAFF, Kind::Pictographic},{0x1FC00, 0x1FFFD, Kind::Pictographic},
    {0xE0000, 0xE001F, Kind::Control},    {0xE0020, 0xE007F, Kind::Extend},
    {0xE0080, 0xE00FF, Kind::Control},    {0xE0100, 0xE01EF, Kind::Extend},
};
// clang-format on

constexpr char32_t kHangulFirst = 0xAC00;
constexpr char32_t kHangulLast = 0xD7A3;
// The syllables are laid out in blocks of 28: one without a final consonant, then 27 with one.
constexpr char32_t kHangulTails = 28;

Kind KindOf(char32_t c) {
    // The first syllable of each block is LV: U+AC00 and U+AC1C (offset 28) give remainder 0,
    // while U+AC01 gives 1 and is LVT.
    if (c >= kHangulFirst && c <= kHangulLast) return (c - kHangulFirst) % kHangulTails == 0 ? Kind::LV : Kind::LVT;
    // Finds the first range that starts after c, so the one before it is the only range that can
    // hold c. For U+0301 that is 0300 to 036F, hence Extend; for U+0041 it is 000E to 001F, which
    // ends too early, hence Other.
    const auto it = std::upper_bound(std::begin(kKinds), std::end(kKinds), c,
                                     [](char32_t value, const KindRange& r) { return value < r.first; });
    if (it != std::begin(kKinds) && c <= std::prev(it)->last) return std::prev(it)->kind;
    return Kind::Other;
}

// Both ends are included. Unlike kKinds, the list of these is scanned in full, so its order does
// not matter.
struct Range {
    char32_t first, last;
};

// The consonants of the scripts whose virama joins two of them into one conjunct:
// Devanagari, Bengali, Gujarati, Oriya, Telugu and Malayalam.
constexpr Range kConjunctConsonants[] = {
    {0x0915, 0x0939}, {0x0958, 0x095F}, {0x0978, 0x097F}, {0x0995, 0x09A8}, {0x09AA, 0x09B0}, {0x09B2, 0x09B2},
    {0x09B6, 0x09B9}, {0x09DC, 0x09DD}, {0x09DF, 0x09DF}, {0x09F0, 0x09F1}, {0x0A95, 0x0AA8}, {0x0AAA, 0x0AB0},
    {0x0AB2, 0x0AB3}, {0x0AB5, 0x0AB9}, {0x0AF9, 0x0AF9}, {0x0B15, 0x0B28}, {0x0B2A, 0x0B30}, {0x0B32, 0x0B33},
    {0x0B35, 0x0B39}, {0x0B5C, 0x0B5D}, {0x0B5F, 0x0B5F}, {0x0B71, 0x0B71}, {0x0C15, 0x0C28}, {0x0C2A, 0x0C39},
    {0x0C58, 0x0C5A}, {0x0D15, 0x0D3A},
};
// Each of these is also Extend in kKinds, which is what ties a virama to the consonant before it.
// This list serves only to tie the following consonant on.
constexpr char32_t kConjunctViramas[] = {0x094D, 0x09CD, 0x0ACD, 0x0B4D, 0x0C4D, 0x0D4D};

bool IsConjunctConsonant(char32_t c) {
    return std::any_of(std::begin(kConjunctConsonants), std::end(kConjunctConsonants),
                       [c](const Range& r) { return c >= r.first && c <= r.last; });
}

bool IsConjunctVirama(char32_t c) {
    return std::find(std::begin(kConjunctViramas), std::end(kConjunctViramas), c) != std::end(kConjunctViramas);
}

// What the rules that look further back than one character need to know.
struct History {
    // An emoji followed by nothing but marks, and now a joiner: the next emoji joins it.
    bool pictographicThenExtend = false;
    // True only while the joiner is the latest character remembered; any character after it clears
    // this.
    bool pictographicJoined = false;
    // A consonant, marks, and at least one virama since: the next consonant joins it.
    bool consonantSeen = false;
    // Means something only while consonantSeen is true. It may be left over from an earlier
    // consonant after that flag drops, and the next consonant clears it.
    bool viramaSinceConsonant = false;
    // Regional indicators in a row, up to and including the latest character; anything else sets
    // it back to 0.
    int regionalRun = 0;
};

// Keeps a syllable spelled in separate jamo together: U+1100, U+1161, U+11A8 are L, V, T and join
// at both steps. A following L starts a new syllable, since nothing but another L joins to it. A
// precomposed syllable acts like its last part, so LV can still take a T, and LVT only a further
// T.
bool JoinsHangul(Kind before, Kind after) {
    if (before == Kind::L) return after == Kind::L || after == Kind::V || after == Kind::LV || after == Kind::LVT;
    if (before == Kind::LV || before == Kind::V) return after == Kind::V || after == Kind::T;
    if (before == Kind::LVT || before == Kind::T) return after == Kind::T;
    return false;
}

bool IsControlLike(Kind kind) { return kind == Kind::Control || kind == Kind::CR || kind == Kind::LF; }

// Whether there is no boundary between before and the next character, after.
bool Joins(Kind before, Kind after, char32_t next, const History& history) {
    // Must come before the control test, which would otherwise part the two halves of a Windows
    // line ending.
    if (before == Kind::CR && after == Kind::LF) return true;
    // Must come before the rules for marks and Prepend: a mark right after a line break stands
    // alone instead of attaching to the break.
    if (IsControlLike(before) || IsControlLike(after)) return false;
    if (JoinsHangul(before, after)) return true;
    // A mark or joiner attaches to whatever is before it, whether or not that is a letter, as long
    // as it is not a control.
    if (after == Kind::Extend || after == Kind::ZWJ || after == Kind::SpacingMark) return true;
    if (before == Kind::Prepend) return true;
    // Devanagari U+0915, U+094D, U+0937 stay one character: the virama joins as Extend, and then
    // the second consonant joins here. Without the virama the two consonants are separate.
    if (history.consonantSeen && history.viramaSinceConsonant && IsConjunctConsonant(next)) return true;
    // The joiner alone is not enough: after a letter and a joiner, pictographicJoined is false and
    // an emoji starts a new character.
    if (before == Kind::ZWJ && after == Kind::Pictographic && history.pictographicJoined) return true;
    // Flags are pairs, and regionalRun already counts the character before. With four indicators
    // the run is 1, 2, 3 at the three gaps, so the first and third gaps join and the middle one
    // breaks, giving two flags.
    return before == Kind::Regional && after == Kind::Regional && history.regionalRun % 2 == 1;
}

// Takes in one character, and must have done so for the one before a gap when Joins is asked about
// that gap.
void Remember(History& history, Kind kind, char32_t c) {
    // Has to read pictographicThenExtend before the lines below change it, since a joiner resets
    // that flag. For emoji, skin tone, joiner, emoji: the tone is Extend and keeps the flag, the
    // joiner turns it into pictographicJoined, and the second emoji sets it again so that a longer
    // sequence can go on. Two joiners in a row lose it.
    history.pictographicJoined = kind == Kind::ZWJ && history.pictographicThenExtend;
    if (kind == Kind::Pictographic)
        history.pictographicThenExtend = true;
    else if (kind != Kind::Extend)
        history.pictographicThenExtend = false;
    history.regionalRun = kind == Kind::Regional ? history.regionalRun + 1 : 0;
    // A consonant starts the search for a virama over again, even when it has just been joined to
    // the one before, so a conjunct of three consonants needs a virama at each gap.
    if (IsConjunctConsonant(c)) {
        history.consonantSeen = true;
        history.viramaSinceConsonant = false;
    } else if (IsConjunctVirama(c) && history.consonantSeen) {
        // Stays set through further marks and joiners, so a joiner between the virama and the next
        // consonant does not break the conjunct.
        history.viramaSinceConsonant = true;
    } else if (kind != Kind::Extend && kind != Kind::ZWJ) {
        // Spacing marks count here too: a consonant followed by the vowel sign U+093E no longer
        // joins a later consonant, whatever virama comes between.
        history.consonantSeen = false;
    }
}

}  // namespace

// Returns the index just past each character, counted in code points and rising, with the last
// equal to text.size(). "e", U+0301, "x" gives 2 and 3; empty text gives an empty list.
std::vector<std::size_t> GraphemeEnds(std::u32string_view text) {
    std::vector<std::size_t> ends;
    History history;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const Kind kind = KindOf(text[i]);
        // Must run before Joins below: the rules for flags, emoji and conjuncts expect the history
        // to include the current character.
        Remember(history, kind, text[i]);
        const bool last = i + 1 == text.size();
        // The end of the text always closes a character; testing it first also keeps text[i + 1]
        // from being read past the end.
        if (last || !Joins(kind, KindOf(text[i + 1]), text[i + 1], history)) ends.push_back(i + 1);
    }
    return ends;
}

// The pieces come back in order and cover the whole decoded text, with no gaps between them; empty
// input gives no pieces.
std::vector<std::string> SplitGraphemes(std::string_view utf8) {
    const std::u32string text = DecodeUtf8(utf8);
    std::vector<std::string> characters;
    std::size_t start = 0;
    for (std::size_t end : GraphemeEnds(text)) {
        // Encoded again rather than cut out of utf8, because the ends count code points, not
        // bytes: "é" as one code point is one step here but two bytes there. The view lets substr
        // pick the piece without copying it first.
        characters.push_back(EncodeUtf8(std::u32string_view(text).substr(start, end - start)));
        start = end;
    }
    return characters;
}

}  // namespace dv
