#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace dv {

// Where each user-perceived character ends, as code point counts from the start: a letter
// with its marks, an Indic conjunct with its virama, a Hangul syllable of jamo, a flag,
// an emoji with its modifiers and joiners. A text cut at one of these never shows half a
// character. Covers the scripts our fonts draw.
std::vector<std::size_t> GraphemeEnds(std::u32string_view text);

// The text as its user-perceived characters, each in UTF-8.
std::vector<std::string> SplitGraphemes(std::string_view utf8);

}  // namespace dv
