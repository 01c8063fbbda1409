#pragma once

namespace dv {

// The writing systems our fonts cover, as far as shaping and font choice need to tell
// them apart. Kana and CJK punctuation count as Han: one font, one shaping run. Beyond the
// languages of the game come the scripts players write their names in.
enum class Script {
    Common,
    Inherited,
    Latin,
    Greek,
    Cyrillic,
    Arabic,
    Devanagari,
    Han,
    Hangul,
    Hebrew,
    Armenian,
    Georgian,
    Thai,
    Lao,
    Khmer,
    Myanmar,
    Ethiopic,
    Sinhala,
    Bengali,
    Gurmukhi,
    Gujarati,
    Oriya,
    Tamil,
    Telugu,
    Kannada,
    Malayalam,
    Other
};

Script ScriptOf(char32_t c);
// The ISO 15924 tag HarfBuzz expects ("Latn", "Arab", ...).
const char* ScriptTag(Script script);
// Spaces, digits and punctuation belong to no script: they join their neighbour run.
inline bool IsStrong(Script script) { return script != Script::Common && script != Script::Inherited; }
// Characters of CJK text, where a line may break between any two of them.
bool IsCjkBreakable(char32_t c);

}  // namespace dv
