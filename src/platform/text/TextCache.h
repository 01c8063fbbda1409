#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/text/TextLayout.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace dv {

// A rendered run's coverage and a texture of it in each colour it is shown in: the
// software renderer blends a texture that has its colour far faster than it modulates a
// white one or scales its alpha.
class RunTexture {
public:
    RunTexture(SDL_Renderer* renderer, std::vector<std::uint8_t> coverage, int width, int height);
    ~RunTexture();
    RunTexture(const RunTexture&) = delete;
    RunTexture& operator=(const RunTexture&) = delete;

    struct Drawn {
        SDL_Texture* texture = nullptr;  // null when no texture can be made
        std::uint8_t alphaMod = 255;
    };
    // The run in this colour. An opacity that changes from draw to draw (a fade) is an
    // alpha mod over the opaque texture, so a fade makes no texture per frame.
    Drawn In(Color color);
    const int w, h;

private:
    struct Tint {
        std::uint32_t argb;
        SDL_Texture* texture;
    };

    SDL_Texture* Find(std::uint32_t argb);
    SDL_Texture* Make(std::uint32_t argb);

    SDL_Renderer* renderer_;
    std::vector<std::uint8_t> coverage_;  // alpha per pixel, row by row
    std::vector<Tint> tints_;             // the most recently drawn first
    std::uint32_t lastAsked_ = 0;
};

struct CachedText {
    TextBlock block;
    std::vector<std::shared_ptr<RunTexture>> textures;  // one per run of block, once drawn
    bool rendered = false;
    std::uint64_t lastFrame = 0;
};

// Laid-out texts by everything that changes their shape (not their colour or place),
// and rendered runs by text, face and size, shared between texts that contain them.
class TextCache {
public:
    TextCache(SDL_Renderer* renderer, FontLibrary& fonts) : renderer_(renderer), fonts_(fonts), layout_(fonts) {}
    const CachedText& Get(const LayoutRequest& request, bool rendered);
    void BeginFrame();
    std::size_t TextCount() const { return texts_.size(); }
    std::size_t RunCount() const { return runs_.size(); }

private:
    struct RunEntry {
        std::shared_ptr<RunTexture> texture;
        std::uint64_t lastFrame = 0;
    };

    static std::string KeyOf(const LayoutRequest& request);
    static std::string KeyOf(const PlacedRun& run);
    std::shared_ptr<RunTexture> Render(const PlacedRun& run);
    void Evict(std::uint64_t usedSince);
    void MakeRoom();

    SDL_Renderer* renderer_;
    FontLibrary& fonts_;
    TextLayout layout_;
    std::unordered_map<std::string, CachedText> texts_;
    std::unordered_map<std::string, RunEntry> runs_;
    std::uint64_t frame_ = 1;
};

}  // namespace dv
