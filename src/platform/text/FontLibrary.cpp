/*
 * Indexes the font folders by file name once, at construction, settles on a regular and a bold
 * file for each face, and opens those files on demand through SDL_ttf, keeping every open font
 * under its face, weight and pixel size. ForLanguage gives the ordered chain of faces for a
 * language; FaceFor walks such a chain asking Provides, which opens a small probe font through Get
 * and remembers the answer per character. The library owns the fonts it hands out: Trim may close
 * many at once and the destructor closes the rest, so callers ask Get again after a Trim.
 */
#include "platform/text/FontLibrary.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace dv {

namespace {

struct FaceFiles {
    FontFace face;
    std::vector<const char*> regular;  // first found wins: the UI variants line up with NotoSans
    // Empty for a face with no bold file to look for; Get then emboldens the regular one.
    std::vector<const char*> bold;
    long index;  // face inside a collection
    // Not unique to a face: the Japanese and Chinese faces both name Han, and the symbol and emoji
    // faces all name Common.
    Script native;
};

// A new FontFace value needs a row here, because FilesOf counts on finding every face. Each row
// also needs at least one regular name, which the constructor prints when no file is found.
const FaceFiles kFaceFiles[] = {
    {FontFace::Latin,
     {"NotoSansUI-Regular.ttf", "NotoSans-Regular.ttf"},
     {"NotoSansUI-Bold.ttf", "NotoSans-Bold.ttf"},
     0,
     Script::Latin},
    {FontFace::Arabic,
     {"NotoSansArabicUI-Regular.ttf", "NotoSansArabic-Regular.ttf"},
     {"NotoSansArabicUI-Bold.ttf", "NotoSansArabic-Bold.ttf"},
     0,
     Script::Arabic},
    {FontFace::Devanagari,
     {"NotoSansDevanagariUI-Regular.ttf", "NotoSansDevanagari-Regular.ttf"},
     {"NotoSansDevanagariUI-Bold.ttf", "NotoSansDevanagari-Bold.ttf"},
     0,
     Script::Devanagari},
    {FontFace::CjkJapanese, {"NotoSansCJK-Regular.ttc"}, {"NotoSansCJK-Bold.ttc"}, 0, Script::Han},
    {FontFace::CjkKorean, {"NotoSansCJK-Regular.ttc"}, {"NotoSansCJK-Bold.ttc"}, 1, Script::Hangul},
    {FontFace::CjkChinese, {"NotoSansCJK-Regular.ttc"}, {"NotoSansCJK-Bold.ttc"}, 2, Script::Han},
    {FontFace::Hebrew, {"NotoSansHebrew-Regular.ttf"}, {"NotoSansHebrew-Bold.ttf"}, 0, Script::Hebrew},
    {FontFace::Armenian, {"NotoSansArmenian-Regular.ttf"}, {"NotoSansArmenian-Bold.ttf"}, 0, Script::Armenian},
    {FontFace::Georgian, {"NotoSansGeorgian-Regular.ttf"}, {"NotoSansGeorgian-Bold.ttf"}, 0, Script::Georgian},
    {FontFace::Thai,
     {"NotoSansThaiUI-Regular.ttf", "NotoSansThai-Regular.ttf"},
     {"NotoSansThaiUI-Bold.ttf", "NotoSansThai-Bold.ttf"},
     0,
     Script::Thai},
    {FontFace::Lao,
     {"NotoSansLaoUI-Regular.ttf", "NotoSansLao-Regular.ttf"},
     {"NotoSansLaoUI-Bold.ttf", "NotoSansLao-Bold.ttf"},
     0,
     Script::Lao},
    {FontFace::Khmer,
     {"NotoSansKhmerUI-Regular.ttf", "NotoSansKhmer-Regular.ttf"},
     {"NotoSansKhmerUI-Bold.ttf", "NotoSansKhmer-Bold.ttf"},
     0,
     Script::Khmer},
    {FontFace::Myanmar,
     {"NotoSansMyanmarUI-Regular.ttf", "NotoSansMyanmar-Regular.ttf"},
     {"NotoSansMyanmarUI-Bold.ttf", "NotoSansMyanmar-Bold.ttf"},
     0,
     Script::Myanmar},
    {FontFace::Ethiopic, {"NotoSansEthiopic-Regular.ttf"}, {"NotoSansEthiopic-Bold.ttf"}, 0, Script::Ethiopic},
    {FontFace::Sinhala,
     {"NotoSansSinhalaUI-Regular.ttf", "NotoSansSinhala-Regular.ttf"},
     {"NotoSansSinhalaUI-Bold.ttf", "NotoSansSinhala-Bold.ttf"},
     0,
     Script::Sinhala},
    {FontFace::Bengali,
     {"NotoSansBengaliUI-Regular.ttf", "NotoSansBengali-Regular.ttf"},
     {"NotoSansBengaliUI-Bold.ttf", "NotoSansBengali-Bold.ttf"},
     0,
     Script::Bengali},
    {FontFace::Gurmukhi,
     {"NotoSansGurmukhiUI-Regular.ttf", "NotoSansGurmukhi-Regular.ttf"},
     {"NotoSansGurmukhiUI-Bold.ttf", "NotoSansGurmukhi-Bold.ttf"},
     0,
     Script::Gurmukhi},
    {FontFace::Gujarati,
     {"NotoSansGujaratiUI-Regular.ttf", "NotoSansGujarati-Regular.ttf"},
     {"NotoSansGujaratiUI-Bold.ttf", "NotoSansGujarati-Bold.ttf"},
     0,
     Script::Gujarati},
    {FontFace::Oriya,
     {"NotoSansOriyaUI-Regular.ttf", "NotoSansOriya-Regular.ttf"},
     {"NotoSansOriyaUI-Bold.ttf", "NotoSansOriya-Bold.ttf"},
     0,
     Script::Oriya},
    {FontFace::Tamil,
     {"NotoSansTamilUI-Regular.ttf", "NotoSansTamil-Regular.ttf"},
     {"NotoSansTamilUI-Bold.ttf", "NotoSansTamil-Bold.ttf"},
     0,
     Script::Tamil},
    {FontFace::Telugu,
     {"NotoSansTeluguUI-Regular.ttf", "NotoSansTelugu-Regular.ttf"},
     {"NotoSansTeluguUI-Bold.ttf", "NotoSansTelugu-Bold.ttf"},
     0,
     Script::Telugu},
    {FontFace::Kannada,
     {"NotoSansKannadaUI-Regular.ttf", "NotoSansKannada-Regular.ttf"},
     {"NotoSansKannadaUI-Bold.ttf", "NotoSansKannada-Bold.ttf"},
     0,
     Script::Kannada},
    {FontFace::Malayalam,
     {"NotoSansMalayalamUI-Regular.ttf", "NotoSansMalayalam-Regular.ttf"},
     {"NotoSansMalayalamUI-Bold.ttf", "NotoSansMalayalam-Bold.ttf"},
     0,
     Script::Malayalam},
    {FontFace::Symbols, {"NotoSansSymbols-Regular.ttf"}, {"NotoSansSymbols-Bold.ttf"}, 0, Script::Common},
    {FontFace::MoreSymbols, {"NotoSansSymbols2-Regular.ttf"}, {}, 0, Script::Common},
    // Monochrome: SDL_ttf draws one colour per run, and Debian's colour emoji are bitmaps of one size.
    {FontFace::Emoji, {"Symbola_hint.ttf", "Symbola.ttf"}, {}, 0, Script::Common},
};

// After the faces of the game's languages, in every chain: the scripts of players' names.
constexpr FontFace kNameFaces[] = {
    FontFace::Hebrew,   FontFace::Armenian,  FontFace::Georgian, FontFace::Thai,        FontFace::Lao,
    FontFace::Khmer,    FontFace::Myanmar,   FontFace::Ethiopic, FontFace::Sinhala,     FontFace::Bengali,
    FontFace::Gurmukhi, FontFace::Gujarati,  FontFace::Oriya,    FontFace::Tamil,       FontFace::Telugu,
    FontFace::Kannada,  FontFace::Malayalam, FontFace::Symbols,  FontFace::MoreSymbols, FontFace::Emoji,
};

struct LanguageFace {
    // Compared whole and with case, so "ja" matches, while "JA" or "ja-JP" gets the defaults for
    // unlisted languages.
    const char* code;
    FontFace primary;
    bool rightToLeft;
};

// Languages not listed write in Latin, Cyrillic or Greek, all in the Latin face.
const LanguageFace kLanguageFaces[] = {
    {"ar", FontFace::Arabic, true},     {"hi", FontFace::Devanagari, false}, {"ja", FontFace::CjkJapanese, false},
    {"ko", FontFace::CjkKorean, false}, {"cn", FontFace::CjkChinese, false},
};

const FaceFiles& FilesOf(FontFace face) {
    return *std::find_if(std::begin(kFaceFiles), std::end(kFaceFiles),
                         [face](const FaceFiles& f) { return f.face == face; });
}

bool IsCjk(FontFace face) {
    return face == FontFace::CjkJapanese || face == FontFace::CjkKorean || face == FontFace::CjkChinese;
}

// The order is the priority: IndexFolder keeps the first path it meets for a file name, so a copy
// in an earlier folder hides one of the same name in a later folder. A variable that is set but
// empty counts as unset.
std::vector<std::filesystem::path> FontFolders() {
    std::vector<std::filesystem::path> folders;
    if (const char* dir = std::getenv("DIGVAULT_FONT_DIR"); dir && *dir) folders.emplace_back(dir);
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        folders.push_back(std::filesystem::path(data) / "fonts");
    if (const char* home = std::getenv("HOME"); home && *home)
        folders.push_back(std::filesystem::path(home) / ".local/share/fonts");
    folders.emplace_back("/usr/local/share/fonts");
    folders.emplace_back("/usr/share/fonts");
    return folders;
}

// Trim closes nothing until more fonts than this are open.
constexpr std::size_t kMaxOpenFonts = 48;
// Both ends are included. Emoji below this range, such as U+2764, follow the plain order of the
// chain in FaceFor.
constexpr char32_t kFirstEmoji = 0x1F000;
constexpr char32_t kLastEmoji = 0x1FAFF;
// Which characters a font covers does not depend on its size, so one small size answers for all.
// Trim spares this size, which keeps the probe fonts open.
constexpr int kCoverageProbeSize = 16;

}  // namespace

FontLibrary::FontLibrary() {
    // When this fails, files are still indexed and HasFace and PathOf still answer, but Get
    // returns nullptr and Provides false for every face.
    ttfStarted_ = TTF_Init() == 0;
    if (!ttfStarted_) std::fprintf(stderr, "digvault: text: cannot start SDL_ttf: %s\n", TTF_GetError());
    // All folders are indexed before any name is looked up, so the order of names outranks the
    // order of folders: a NotoSansUI-Regular.ttf in /usr/share/fonts beats a NotoSans-Regular.ttf
    // in $DIGVAULT_FONT_DIR.
    for (const auto& folder : FontFolders()) IndexFolder(folder);
    for (const auto& files : kFaceFiles) {
        if (auto path = Find(files.regular); !path.empty()) regular_[files.face] = path;
        if (auto path = Find(files.bold); !path.empty()) bold_[files.face] = path;
        // The regular file alone decides, so this is printed even when a bold file was found.
        if (!HasFace(files.face))
            std::fprintf(stderr, "digvault: text: no font file %s found; its script falls back to other faces\n",
                         files.regular.front());
    }
}

FontLibrary::~FontLibrary() {
    // Fonts must be closed while SDL_ttf is still running, hence before TTF_Quit.
    for (auto& [key, font] : open_) TTF_CloseFont(font);
    if (ttfStarted_) TTF_Quit();
}

void FontLibrary::IndexFolder(const std::filesystem::path& folder) {
    std::error_code error;
    const auto options = std::filesystem::directory_options::skip_permission_denied;
    // A missing folder sets error in the constructor, and the loop ends before its first pass.
    // Each increment sets error afresh, so a failed check on one entry does not stop the walk, but
    // a failure to advance does.
    for (auto it = std::filesystem::recursive_directory_iterator(folder, options, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        // try_emplace leaves an existing entry alone, which is what gives earlier folders their
        // priority.
        if (it->is_regular_file(error)) filesByName_.try_emplace(it->path().filename().string(), it->path());
    }
}

std::filesystem::path FontLibrary::Find(const std::vector<const char*>& names) const {
    for (const char* name : names)
        if (auto it = filesByName_.find(name); it != filesByName_.end()) return it->second;
    // The empty path is the "not found" answer the constructor tests for.
    return {};
}

LanguageFonts FontLibrary::ForLanguage(const std::string& code) {
    LanguageFonts fonts;
    const auto it = std::find_if(std::begin(kLanguageFaces), std::end(kLanguageFaces),
                                 [&code](const LanguageFace& l) { return code == l.code; });
    const FontFace primary = it == std::end(kLanguageFaces) ? FontFace::Latin : it->primary;
    fonts.rightToLeft = it != std::end(kLanguageFaces) && it->rightToLeft;
    // Every chain ends in the other scripts, so a name in another language still draws.
    const FontFace cjk = IsCjk(primary) ? primary : FontFace::CjkChinese;
    // The duplicate check drops the primary's second mention: "ja" gives CjkJapanese, Latin,
    // Arabic, Devanagari, and an unlisted code gives Latin, Arabic, Devanagari, CjkChinese.
    for (FontFace face : {primary, FontFace::Latin, FontFace::Arabic, FontFace::Devanagari, cjk})
        if (std::find(fonts.chain.begin(), fonts.chain.end(), face) == fonts.chain.end()) fonts.chain.push_back(face);
    // No face in kNameFaces can already be in the chain, so they are appended unchecked.
    fonts.chain.insert(fonts.chain.end(), std::begin(kNameFaces), std::end(kNameFaces));
    return fonts;
}

Script FontLibrary::NativeScript(FontFace face) { return FilesOf(face).native; }

bool FontLibrary::HasFace(FontFace face) const { return regular_.count(face) > 0; }

std::filesystem::path FontLibrary::PathOf(FontFace face, bool bold) const {
    // Falls back to the regular file when there is no bold one. Get tests bold_ the same way to
    // decide on emboldening, so the two conditions must stay in step.
    const auto& paths = bold && bold_.count(face) ? bold_ : regular_;
    const auto it = paths.find(face);
    return it == paths.end() ? std::filesystem::path{} : it->second;
}

bool FontLibrary::Provides(FontFace face, char32_t c) {
    auto& known = coverage_[face];
    if (auto it = known.find(c); it != known.end()) return it->second;
    TtfFont* font = Get(face, kCoverageProbeSize, false);
    // Only the regular weight is probed, and its answer stands for bold too. A font that cannot be
    // opened counts as having no glyphs.
    const bool provided = font && TTF_GlyphIsProvided32(font, c) != 0;
    // Negative answers are kept as well, so a face that failed to open is not tried again for the
    // same character.
    known.emplace(c, provided);
    return provided;
}

FontFace FontLibrary::FaceFor(const std::vector<FontFace>& chain, char32_t c) {
    // Emoji come from the emoji face even where an earlier face has a few, so that the parts
    // of one sequence (a hand and its skin tone) are drawn by the same face.
    const bool emoji = c >= kFirstEmoji && c <= kLastEmoji;
    if (emoji && std::find(chain.begin(), chain.end(), FontFace::Emoji) != chain.end() && Provides(FontFace::Emoji, c))
        return FontFace::Emoji;
    for (FontFace face : chain)
        if (Provides(face, c)) return face;
    // With no glyph anywhere, the caller still gets a face to draw with; an empty chain gives
    // Latin.
    return chain.empty() ? FontFace::Latin : chain.front();
}

TtfFont* FontLibrary::Get(FontFace face, int pixelSize, bool bold) {
    // Weight is part of the key even when both weights share one file, because the emboldened
    // style is set on the open font itself.
    const Key key{face, bold, pixelSize};
    if (auto it = open_.find(key); it != open_.end()) return it->second;
    const auto path = PathOf(face, bold);
    if (path.empty() || !ttfStarted_) return nullptr;
    TtfFont* font = TTF_OpenFontIndex(path.c_str(), pixelSize, FilesOf(face).index);
    // A failure is not stored in open_, so the next call with this key tries the file again.
    if (!font) {
        std::fprintf(stderr, "digvault: text: cannot open %s: %s\n", path.c_str(), TTF_GetError());
        return nullptr;
    }
    // A bold request without a bold file gets the regular one emboldened.
    if (bold && !bold_.count(face)) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    open_.emplace(key, font);
    return font;
}

// Past the limit this does not close just the excess: with 49 fonts open, every font not of the
// probe size goes, and Get reopens sizes as they are needed.
void FontLibrary::Trim() {
    if (open_.size() <= kMaxOpenFonts) return;
    for (auto it = open_.begin(); it != open_.end();) {
        if (std::get<2>(it->first) == kCoverageProbeSize) {
            ++it;
            continue;
        }
        TTF_CloseFont(it->second);
        // erase returns the next entry, so the loop must not advance the iterator itself here.
        it = open_.erase(it);
    }
}

}  // namespace dv
