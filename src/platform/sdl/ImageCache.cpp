#include "platform/sdl/ImageCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "platform/sdl/AssetPaths.h"

namespace dv {

namespace {

// Sizes kept per picture; the least recently drawn goes first.
constexpr std::size_t kSizesPerPicture = 6;
// A picture asked for more sizes than that is probably growing or shrinking in an
// animation: its sizes are then rounded up to this step and scaled down smoothly, so it
// reuses a few rasterisations instead of making one per frame.
constexpr int kSizeStep = 8;
// Larger boxes stretch a picture of this size instead of rasterising one screens wide.
constexpr int kLargestSide = 4096;

int Bucket(int size) {
    return (size + kSizeStep - 1) / kSizeStep * kSizeStep;
}

bool EndsWith(const std::string& text, const std::string& suffix) {
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

std::vector<char> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

ImageCache::ImageCache(SDL_Renderer* renderer, LogSink log) : renderer_(renderer), log_(std::move(log)) {}

ImageCache::~ImageCache() {
    Clear();
}

void ImageCache::Clear() {
    for (auto& [name, entry] : entries_) {
        if (entry.png != nullptr) {
            SDL_DestroyTexture(entry.png);
        }
        for (const Sized& sized : entry.sizes) {
            SDL_DestroyTexture(sized.texture);
        }
    }
    entries_.clear();
}

std::size_t ImageCache::TextureCount() const {
    std::size_t count = 0;
    for (const auto& [name, entry] : entries_) {
        count += entry.sizes.size() + (entry.png != nullptr ? 1 : 0);
    }
    return count;
}

void ImageCache::Warn(const std::string& line) {
    if (log_) {
        log_(line);
    }
}

SDL_Texture* ImageCache::Get(const std::string& name, int pixelWidth, int pixelHeight) {
    if (pixelWidth <= 0 || pixelHeight <= 0) {
        return nullptr;
    }
    pixelWidth = std::min(pixelWidth, kLargestSide);
    pixelHeight = std::min(pixelHeight, kLargestSide);
    Entry& entry = Load(name);
    if (entry.missing) {
        return nullptr;
    }
    if (!entry.svg) {
        return entry.png;
    }
    if (SDL_Texture* cached = Cached(entry, pixelWidth, pixelHeight)) {
        return cached;
    }
    if (entry.sizes.size() < kSizesPerPicture) {
        return SvgAt(name, entry, pixelWidth, pixelHeight);
    }
    return SvgAt(name, entry, Bucket(pixelWidth), Bucket(pixelHeight));
}

ImageCache::Entry& ImageCache::Load(const std::string& name) {
    if (auto found = entries_.find(name); found != entries_.end()) {
        return found->second;
    }
    Entry& entry = entries_[name];
    const auto file = ImageFileFor(name);
    if (!file) {
        entry.missing = true;
        Warn("no picture for \"" + name + "\"");
        return entry;
    }
    entry.svg = EndsWith(file->string(), ".svg");
    if (entry.svg) {
        entry.svgData = ReadFile(*file);
        entry.missing = entry.svgData.empty();
    } else {
        entry.png = IMG_LoadTexture(renderer_, file->c_str());
        entry.missing = entry.png == nullptr;
    }
    if (entry.missing) {
        Warn("cannot read picture " + file->string() + ": " + IMG_GetError());
    } else if (entry.png != nullptr) {
        SDL_SetTextureBlendMode(entry.png, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(entry.png, SDL_ScaleModeLinear);
    }
    return entry;
}

SDL_Texture* ImageCache::Cached(Entry& entry, int width, int height) {
    for (auto it = entry.sizes.begin(); it != entry.sizes.end(); ++it) {
        if (it->width == width && it->height == height) {
            entry.sizes.splice(entry.sizes.begin(), entry.sizes, it);
            return it->texture;
        }
    }
    return nullptr;
}

SDL_Texture* ImageCache::SvgAt(const std::string& name, Entry& entry, int width, int height) {
    if (SDL_Texture* cached = Cached(entry, width, height)) {
        return cached;
    }
    SDL_Texture* texture = Rasterise(name, entry, width, height);
    if (texture == nullptr) {
        // Reported once; a picture that cannot be drawn stays blank rather than retried per frame.
        entry.missing = true;
        return nullptr;
    }
    entry.sizes.push_front({width, height, texture});
    if (entry.sizes.size() > kSizesPerPicture) {
        SDL_DestroyTexture(entry.sizes.back().texture);
        entry.sizes.pop_back();
    }
    return texture;
}

SDL_Texture* ImageCache::Rasterise(const std::string& name, const Entry& entry, int width, int height) {
    SDL_RWops* source = SDL_RWFromConstMem(entry.svgData.data(), static_cast<int>(entry.svgData.size()));
    SDL_Surface* surface = source != nullptr ? IMG_LoadSizedSVG_RW(source, width, height) : nullptr;
    if (source != nullptr) {
        SDL_RWclose(source);
    }
    if (surface == nullptr) {
        Warn("cannot draw picture \"" + name + "\": " + IMG_GetError());
        return nullptr;
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    SDL_FreeSurface(surface);
    if (texture != nullptr) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    }
    return texture;
}

}  // namespace dv
