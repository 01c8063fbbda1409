#pragma once

#include <cstdint>
#include <list>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/sdl/MediaLog.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace dv {

// Pictures by resource name, loaded once and kept as textures. An SVG is rasterised at the
// device-pixel size it is drawn at, a few sizes per picture (one that keeps changing size is
// rounded up to coarser steps instead); a PNG is loaded once at its own size. A name with no file is reported
// once and then draws nothing.
class ImageCache {
public:
    explicit ImageCache(SDL_Renderer* renderer, LogSink log = StderrLog());
    ~ImageCache();
    ImageCache(const ImageCache&) = delete;
    ImageCache& operator=(const ImageCache&) = delete;

    // The texture to draw name into a pixelWidth x pixelHeight box; null when there is none.
    SDL_Texture* Get(const std::string& name, int pixelWidth, int pixelHeight);
    void Clear();
    // Whether every pixel of a texture from Get covers what is under it, so that copying
    // it needs no blending.
    bool IsOpaque(const SDL_Texture* texture) const { return opaque_.contains(texture); }
    // Textures held now, over every picture and size.
    std::size_t TextureCount() const;

private:
    struct Sized {
        int width = 0, height = 0;
        SDL_Texture* texture = nullptr;
    };
    struct Entry {
        bool missing = false;
        bool svg = false;
        std::vector<char> svgData;  // kept so another size needs no file read
        SDL_Texture* png = nullptr;
        std::list<Sized> sizes;  // most recently used first
    };

    Entry& Load(const std::string& name);
    SDL_Texture* Cached(Entry& entry, int width, int height);
    SDL_Texture* SvgAt(const std::string& name, Entry& entry, int width, int height);
    SDL_Texture* Rasterise(const std::string& name, const Entry& entry, int width, int height);
    void Warn(const std::string& line);
    SDL_Texture* Keep(SDL_Surface* surface);
    void Destroy(SDL_Texture* texture);

    SDL_Renderer* renderer_;
    LogSink log_;
    std::unordered_map<std::string, Entry> entries_;
    std::unordered_set<const SDL_Texture*> opaque_;
};

}  // namespace dv
