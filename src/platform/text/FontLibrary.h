#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "platform/text/UnicodeScript.h"

struct _TTF_Font;

namespace dv {

using TtfFont = _TTF_Font;

// The faces of the game's languages, then those of the other scripts and symbols a player
// may write a name in: every chain ends in them, so no name shows boxes.
enum class FontFace {
    Latin,
    Arabic,
    Devanagari,
    CjkJapanese,
    CjkKorean,
    CjkChinese,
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
    Symbols,
    MoreSymbols,
    Emoji
};

// What a language needs from the text layer: the faces to try, first to last, and
// the direction its paragraphs run in.
struct LanguageFonts {
    std::vector<FontFace> chain;
    bool rightToLeft = false;
};

// Finds the Noto faces by file name ($DIGVAULT_FONT_DIR first, then the system font
// folders) and opens them per pixel size. A face whose file is missing simply
// provides no glyphs, so the next face of a chain takes over.
class FontLibrary {
public:
    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    static LanguageFonts ForLanguage(const std::string& code);
    static Script NativeScript(FontFace face);

    bool HasFace(FontFace face) const;
    std::filesystem::path PathOf(FontFace face, bool bold) const;
    bool Provides(FontFace face, char32_t c);
    // The first face of the chain that has a glyph for c; the chain's first when none has.
    FontFace FaceFor(const std::vector<FontFace>& chain, char32_t c);
    // nullptr when the face's file is missing.
    TtfFont* Get(FontFace face, int pixelSize, bool bold);
    // Closes sizes opened since the last call beyond a working set; no font handed out
    // before the call may be used after it.
    void Trim();

private:
    using Key = std::tuple<FontFace, bool, int>;

    void IndexFolder(const std::filesystem::path& folder);
    std::filesystem::path Find(const std::vector<const char*>& names) const;

    std::unordered_map<std::string, std::filesystem::path> filesByName_;
    std::map<FontFace, std::filesystem::path> regular_, bold_;
    std::map<Key, TtfFont*> open_;
    std::map<FontFace, std::unordered_map<char32_t, bool>> coverage_;
    bool ttfStarted_ = false;
};

}  // namespace dv
