/*
 * Lays out lines greedily. From each line start, Break tries the positions CanBreakBefore allows,
 * measures up to each through the caller's widthOf, and keeps the last one that fits.
 * CanBreakBefore looks only at the characters around a position, so it knows nothing of widths or
 * earlier lines. Spaces at a break belong to neither line, so spans can leave gaps between them,
 * and a text of nothing but spaces gives no lines.
 */
#include "platform/text/LineBreaker.h"

#include <string_view>

#include "platform/text/UnicodeScript.h"

namespace dv {

namespace {

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }
bool IsDigit(char32_t c) {
    return (c >= U'0' && c <= U'9') || (c >= 0x0660 && c <= 0x0669) || (c >= 0x0966 && c <= 0x096F);
}

// Characters that may not open a line (closing marks, small kana) or close one (opening marks).
constexpr std::u32string_view kNoLineStart =
    U"%!?:;.,)]}»”’…、。，．・：；？！ー」』）〕］｝〉》ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ々";
constexpr std::u32string_view kCurrencies = U"$€£¥₽₹₩";
constexpr std::u32string_view kNoLineEnd = U"([{«“‘「『（〔［｛〈《";

constexpr char32_t kZeroWidthSpace = 0x200B;

bool In(std::u32string_view set, char32_t c) { return set.find(c) != std::u32string_view::npos; }

std::size_t TrimEnd(const std::u32string& text, std::size_t start, std::size_t end) {
    while (end > start && IsSpace(text[end - 1])) --end;
    return end;
}

std::size_t SkipSpaces(const std::u32string& text, std::size_t i) {
    while (i < text.size() && IsSpace(text[i])) ++i;
    return i;
}

// A currency sign followed by a number ("$ 12.5K") belongs to the number after it.
bool OpensNumber(const std::u32string& text, std::size_t sign) {
    const std::size_t next = SkipSpaces(text, sign + 1);
    return next < text.size() && IsDigit(text[next]);
}

}  // namespace

bool LineBreaker::CanBreakBefore(const std::u32string& text, std::size_t i) {
    if (i == 0 || i >= text.size() || IsSpace(text[i])) return false;
    const char32_t next = text[i];
    if (In(kNoLineStart, next)) return false;
    // A zero-width space marks where a long unspaced run (a file path) may wrap.
    if (text[i - 1] == kZeroWidthSpace) return true;
    if (In(kCurrencies, next) && !OpensNumber(text, i)) return false;  // "12.5K $" stays whole
    if (IsSpace(text[i - 1])) {
        std::size_t before = i - 1;
        while (before > 0 && IsSpace(text[before])) --before;
        // "1 000 000" and "$ 12.5K" stay whole.
        return !(IsDigit(next) && (IsDigit(text[before]) || In(kCurrencies, text[before])));
    }
    const char32_t previous = text[i - 1];
    if (In(kNoLineEnd, previous)) return false;
    // One CJK side is enough, so a line may also break between a Latin word and the ideograph
    // beside it.
    return IsCjkBreakable(previous) || IsCjkBreakable(next);
}

std::vector<LineSpan> LineBreaker::Break(const std::u32string& text, float maxWidth, const WidthOf& widthOf) {
    std::vector<LineSpan> lines;
    std::size_t start = SkipSpaces(text, 0);
    while (start < text.size()) {
        // Zero can stand for "none yet" in both, since a candidate is at least start + 1.
        std::size_t fitting = 0;
        std::size_t firstBreak = 0;
        for (std::size_t i = start + 1; i <= text.size(); ++i) {
            // The end of the text always counts as a candidate, so firstBreak gets set and the
            // outer loop moves on. For "ab cd" the candidates are 3 and 5, measured as [0, 2) and
            // [0, 5).
            if (i < text.size() && !CanBreakBefore(text, i)) continue;
            if (firstBreak == 0) firstBreak = i;
            if (widthOf(start, TrimEnd(text, start, i)) > maxWidth) break;
            fitting = i;
        }
        const std::size_t end = fitting != 0 ? fitting : firstBreak;
        lines.push_back(LineSpan{start, TrimEnd(text, start, end)});
        start = SkipSpaces(text, end);
    }
    return lines;
}

}  // namespace dv
