#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/text/FontLibrary.h"
#include "platform/text/UnicodeScript.h"

namespace dv {

// One stretch of a paragraph that SDL_ttf can shape in one go: one direction, one
// script, one face. start/end index code points of the paragraph, in logical order.
struct TextRun {
    std::size_t start = 0, end = 0;
    int level = 0;  // bidi embedding level; odd runs right to left
    Script script = Script::Latin;
    FontFace face = FontFace::Latin;
    bool RightToLeft() const { return (level & 1) != 0; }
};

// Splits one paragraph (no line breaks) into runs, using FriBidi for the levels and
// the language's font chain for the faces.
class RunSplitter {
public:
    explicit RunSplitter(FontLibrary& fonts) : fonts_(fonts) {}
    std::vector<TextRun> Split(const std::u32string& paragraph, const LanguageFonts& language);
    // The bidi embedding level of each code point.
    static std::vector<int> Levels(const std::u32string& paragraph);
    // Whether its first strong letter is right to left; digits and signs alone are not.
    static bool OpensRightToLeft(const std::u32string& paragraph);

private:
    bool Extends(const TextRun& run, const std::u32string& text, std::size_t i, int level, Script script,
                 const LanguageFonts& language);

    FontLibrary& fonts_;
};

}  // namespace dv
