#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace dv {

// A line of a paragraph: code points [start, end), trailing spaces left out.
struct LineSpan {
    std::size_t start = 0, end = 0;
    bool operator==(const LineSpan&) const = default;
};

// Breaks at spaces, after zero-width spaces and between CJK characters, never inside a number and never before
// closing punctuation. A word wider than the line gets a line of its own.
class LineBreaker {
public:
    using WidthOf = std::function<float(std::size_t start, std::size_t end)>;

    static bool CanBreakBefore(const std::u32string& text, std::size_t i);
    static std::vector<LineSpan> Break(const std::u32string& text, float maxWidth, const WidthOf& widthOf);
};

}  // namespace dv
