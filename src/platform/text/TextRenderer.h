#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/ui/DrawList.h"

struct SDL_Renderer;

namespace dv {

class FontLibrary;
class TextCache;

struct SizeF {
    float w = 0, h = 0;
};

// Draws DrawText commands with SDL_ttf: bidi and script runs, font fallback per
// language, our own line breaking, shrink-to-fit. Laid-out text and rendered runs
// are cached, so an unchanged label costs a lookup and a texture copy per run.
class TextRenderer {
public:
    TextRenderer(SDL_Renderer* renderer, FontLibrary& fonts);
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    // scale and offset map the canvas to the window (letterboxing).
    void Draw(const DrawText& text, float scale, float offsetX, float offsetY);
    // The size the text takes on the canvas once wrapped and shrunk into its rect.
    SizeF Measure(const DrawText& text);
    // The language whose font chain draws texts that name none.
    void SetLanguage(const std::string& code);
    const std::string& Language() const { return language_; }
    // Call once per frame: texts not drawn for a while give their textures back.
    void BeginFrame();
    // Rendered runs held, for checking that unchanged texts are not drawn anew.
    std::size_t CachedRunCount() const;

private:
    SDL_Renderer* renderer_;
    std::string language_ = "en";
    std::unique_ptr<TextCache> cache_;
};

}  // namespace dv
