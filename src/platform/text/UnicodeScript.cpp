/*
 * Sorts code points into scripts and turns scripts into four-letter tags, working from constant
 * tables with no changing state. ScriptOf does a binary search over ranges, while code points in
 * the gaps get a default that depends on which side of U+3000 they fall. ScriptTag scans a second,
 * unsorted table. IsCjkBreakable builds on ScriptOf and widens its answer with two further blocks.
 */
#include "platform/text/UnicodeScript.h"

#include <algorithm>
#include <iterator>

namespace dv {

namespace {

// Both ends are inclusive, so a single character such as U+00AA has first equal to last. Ranges
// must not overlap, because a lookup tests one candidate range and looks no further back.
struct ScriptRange {
    char32_t first, last;
    Script script;
};

// Sorted by first; anything outside these ranges is Common below U+3000 and Other above.
// clang-format off
constexpr ScriptRange kScriptRanges[] = {
    {0x0041, 0x005A, Script::Latin},      {0x0061, 0x007A, Script::Latin},
    {0x00AA, 0x00AA, Script::Latin},      {0x00BA, 0x00BA, Script::Latin},
    {0x00C0, 0x00D6, Script::Latin},      {0x00D8, 0x00F6, Script::Latin},
    {0x00F8, 0x02AF, Script::Latin},      {0x0300, 0x036F, Script::Inherited},
    {0x0370, 0x03FF, Script::Greek},      {0x0400, 0x052F, Script::Cyrillic},
    {0x0530, 0x058F, Script::Armenian},   {0x0590, 0x05FF, Script::Hebrew},
    {0x0600, 0x064A, Script::Arabic},
    {0x064B, 0x065F, Script::Inherited},  {0x0660, 0x066F, Script::Arabic},
    {0x0670, 0x0670, Script::Inherited},  {0x0671, 0x06FF, Script::Arabic},
    {0x0700, 0x074F, Script::Other},      {0x0750, 0x077F, Script::Arabic},
    {0x0780, 0x089F, Script::Other},      {0x08A0, 0x08FF, Script::Arabic},
    {0x0900, 0x097F, Script::Devanagari}, {0x0980, 0x09FF, Script::Bengali},
    {0x0A00, 0x0A7F, Script::Gurmukhi},   {0x0A80, 0x0AFF, Script::Gujarati},
    {0x0B00, 0x0B7F, Script::Oriya},      {0x0B80, 0x0BFF, Script::Tamil},
    {0x0C00, 0x0C7F, Script::Telugu},     {0x0C80, 0x0CFF, Script::Kannada},
    {0x0D00, 0x0D7F, Script::Malayalam},  {0x0D80, 0x0DFF, Script::Sinhala},
    {0x0E00, 0x0E7F, Script::Thai},       {0x0E80, 0x0EFF, Script::Lao},
    {0x0F00, 0x0FFF, Script::Other},      {0x1000, 0x109F, Script::Myanmar},
    {0x10A0, 0x10FF, Script::Georgian},   {0x1100, 0x11FF, Script::Hangul},
    {0x1200, 0x139F, Script::Ethiopic},   {0x13A0, 0x177F, Script::Other},
    {0x1780, 0x17FF, Script::Khmer},      {0x1800, 0x1AAF, Script::Other},
    {0x1AB0, 0x1AFF, Script::Inherited},  {0x1B00, 0x1C7F, Script::Other},
    {0x1C80, 0x1C8F, Script::Cyrillic},   {0x1C90, 0x1CBF, Script::Georgian},
    {0x1D00, 0x1DBF, Script::Latin},
    {0x1DC0, 0x1DFF, Script::Inherited},  {0x1E00, 0x1EFF, Script::Latin},
    {0x1F00, 0x1FFF, Script::Greek},      {0x200C, 0x200D, Script::Inherited},
    {0x20D0, 0x20FF, Script::Inherited},  {0x2C60, 0x2C7F, Script::Latin},
    {0x2DE0, 0x2DFF, Script::Cyrillic},   {0x2E80, 0x2FDF, Script::Han},
    {0x3000, 0x303F, Script::Common},     {0x3040, 0x30FF, Script::Han},
    {0x3100, 0x312F, Script::Han},        {0x3130, 0x318F, Script::Hangul},
    {0x3190, 0x31FF, Script::Han},        {0x3200, 0x33FF, Script::Common},
    {0x3400, 0x4DBF, Script::Han},        {0x4DC0, 0x4DFF, Script::Common},
    {0x4E00, 0x9FFF, Script::Han},        {0xA640, 0xA69F, Script::Cyrillic},
    {0xA720, 0xA7FF, Script::Latin},      {0xA8E0, 0xA8FF, Script::Devanagari},
    {0xA960, 0xA97F, Script::Hangul},     {0xAC00, 0xD7FF, Script::Hangul},
    {0xE000, 0xF8FF, Script::Common},     {0xF900, 0xFAFF, Script::Han},
    {0xFB00, 0xFB06, Script::Latin},      {0xFB13, 0xFB17, Script::Armenian},
    {0xFB1D, 0xFB4F, Script::Hebrew},     {0xFB50, 0xFDFF, Script::Arabic},
    {0xFE00, 0xFE0F, Script::Inherited},  {0xFE10, 0xFE1F, Script::Common},
    {0xFE20, 0xFE2F, Script::Inherited},  {0xFE30, 0xFE6F, Script::Common},
    {0xFE70, 0xFEFF, Script::Arabic},     {0xFF00, 0xFF20, Script::Common},
    {0xFF21, 0xFF3A, Script::Latin},      {0xFF3B, 0xFF40, Script::Common},
    {0xFF41, 0xFF5A, Script::Latin},      {0xFF5B, 0xFF65, Script::Common},
    {0xFF66, 0xFF9F, Script::Han},        {0xFFA0, 0xFFDC, Script::Hangul},
    {0xFFDD, 0xFFFF, Script::Common},     {0x1F000, 0x1FAFF, Script::Common},
    {0x20000, 0x3FFFF, Script::Han},      {0xE0100, 0xE01EF, Script::Inherited},
};
// clang-format on

struct ScriptName {
    // Ties a script to its tag; the order of the rows does not matter to the lookup.
    Script script;
    const char* tag;
};

// Common text has no tag of its own: "Zyyy".
constexpr ScriptName kScriptTags[] = {
    {Script::Inherited, "Zinh"}, {Script::Latin, "Latn"},      {Script::Greek, "Grek"},    {Script::Cyrillic, "Cyrl"},
    {Script::Arabic, "Arab"},    {Script::Devanagari, "Deva"}, {Script::Han, "Hani"},      {Script::Hangul, "Hang"},
    {Script::Hebrew, "Hebr"},    {Script::Armenian, "Armn"},   {Script::Georgian, "Geor"}, {Script::Thai, "Thai"},
    {Script::Lao, "Laoo"},       {Script::Khmer, "Khmr"},      {Script::Myanmar, "Mymr"},  {Script::Ethiopic, "Ethi"},
    {Script::Sinhala, "Sinh"},   {Script::Bengali, "Beng"},    {Script::Gurmukhi, "Guru"}, {Script::Gujarati, "Gujr"},
    {Script::Oriya, "Orya"},     {Script::Tamil, "Taml"},      {Script::Telugu, "Telu"},   {Script::Kannada, "Knda"},
    {Script::Malayalam, "Mlym"}, {Script::Other, "Zzzz"},
};

}  // namespace

// upper_bound finds the first range that starts after c, which leaves the range before it as the
// sole candidate. For U+00D7 it stops at the range from U+00D8; the one before ends at U+00D6, so
// the character lies in a gap and, being below U+3000, comes out as Common.
Script ScriptOf(char32_t c) {
    const auto it = std::upper_bound(std::begin(kScriptRanges), std::end(kScriptRanges), c,
                                     [](char32_t value, const ScriptRange& r) { return value < r.first; });
    // Code points below U+0041, digits and the space among them, make upper_bound return the
    // beginning; without the first test std::prev would step in front of the array.
    if (it != std::begin(kScriptRanges) && c <= std::prev(it)->last) return std::prev(it)->script;
    return c < 0x3000 ? Script::Common : Script::Other;
}

// The result points at a string literal: it stays valid for the whole run and must not be freed.
const char* ScriptTag(Script script) {
    const auto it = std::find_if(std::begin(kScriptTags), std::end(kScriptTags),
                                 [script](const ScriptName& name) { return name.script == script; });
    // Common ends up here because it has no row, and so would a script added to the enum without
    // one.
    return it == std::end(kScriptTags) ? "Zyyy" : it->tag;
}

// Han from ScriptOf already includes kana. The two extra ranges catch characters the table files
// elsewhere: U+3001 is Common and the fullwidth A, U+FF21, is Latin, yet both count as breakable.
// Hangul syllables give false.
bool IsCjkBreakable(char32_t c) {
    return ScriptOf(c) == Script::Han || (c >= 0x3000 && c <= 0x303F) || (c >= 0xFF01 && c <= 0xFF65);
}

}  // namespace dv
