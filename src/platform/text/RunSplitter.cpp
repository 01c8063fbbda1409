#include "platform/text/RunSplitter.h"

#include <fribidi.h>

namespace dv {

std::vector<int> RunSplitter::Levels(const std::u32string& paragraph) {
    const auto length = static_cast<FriBidiStrIndex>(paragraph.size());
    std::vector<int> levels(paragraph.size(), 0);
    if (length == 0) return levels;
    const std::vector<FriBidiChar> chars(paragraph.begin(), paragraph.end());
    std::vector<FriBidiCharType> types(paragraph.size());
    std::vector<FriBidiBracketType> brackets(paragraph.size());
    std::vector<FriBidiLevel> raw(paragraph.size());
    fribidi_get_bidi_types(chars.data(), length, types.data());
    fribidi_get_bracket_types(chars.data(), length, types.data(), brackets.data());
    // The first strong letter sets the direction, whatever the language: an Arabic name runs
    // right to left in English, and an amount ("1.7K $", "÷3") left to right in Arabic.
    FriBidiParType base = FRIBIDI_PAR_ON;
    if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &base, raw.data()) == 0)
        return levels;
    // Embedding levels run from 0 to 126: a signed char holds them as they are.
    for (std::size_t i = 0; i < raw.size(); ++i) levels[i] = raw[i];  // NOLINT(bugprone-signed-char-misuse)
    return levels;
}

bool RunSplitter::OpensRightToLeft(const std::u32string& paragraph) {
    if (paragraph.empty()) return false;
    const std::vector<FriBidiChar> chars(paragraph.begin(), paragraph.end());
    std::vector<FriBidiCharType> types(paragraph.size());
    fribidi_get_bidi_types(chars.data(), static_cast<FriBidiStrIndex>(paragraph.size()), types.data());
    // Without a strong letter FriBidi reports a neutral direction, which gives false here.
    return fribidi_get_par_direction(types.data(), static_cast<FriBidiStrIndex>(paragraph.size())) == FRIBIDI_PAR_RTL;
}

bool RunSplitter::Extends(const TextRun& run, const std::u32string& text, std::size_t i, int level, Script script,
                          const LanguageFonts& language) {
    if (level != run.level) return false;
    if (script == Script::Inherited) return true;  // marks shape with their base letter
    if (!IsStrong(script)) return fonts_.Provides(run.face, text[i]);
    if (run.script == script) return fonts_.Provides(run.face, text[i]);
    if (IsStrong(run.script)) return false;
    // A run of spaces and digits so far: it joins the script that follows when that face has them all.
    const FontFace face = fonts_.FaceFor(language.chain, text[i]);
    // The face would change for the whole run, so the characters already in it must exist in the
    // new face too.
    for (std::size_t k = run.start; k < run.end; ++k)
        if (!fonts_.Provides(face, text[k])) return false;
    return true;
}

std::vector<TextRun> RunSplitter::Split(const std::u32string& paragraph, const LanguageFonts& language) {
    const auto levels = Levels(paragraph);
    std::vector<TextRun> runs;
    for (std::size_t i = 0; i < paragraph.size(); ++i) {
        const Script script = ScriptOf(paragraph[i]);
        if (!runs.empty() && Extends(runs.back(), paragraph, i, levels[i], script, language)) {
            TextRun& run = runs.back();
            // In "12 ab" the a turns the run begun by the digits into a Latin one. Its face is the
            // one Extends has just checked against them.
            if (IsStrong(script) && !IsStrong(run.script)) {
                run.script = script;
                run.face = fonts_.FaceFor(language.chain, paragraph[i]);
            }
            run.end = i + 1;
            continue;
        }
        // A mark that starts a run has no base letter there to take a script from.
        const Script own = script == Script::Inherited ? Script::Common : script;
        runs.push_back(TextRun{i, i + 1, levels[i], own, fonts_.FaceFor(language.chain, paragraph[i])});
    }
    for (TextRun& run : runs)
        if (!IsStrong(run.script)) run.script = FontLibrary::NativeScript(run.face);
    return runs;
}

}  // namespace dv
