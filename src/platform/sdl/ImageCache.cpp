/*
 * Turns resource names into textures, remembering both successes and failures in one entry per
 * name. Get finds or loads the entry, then returns a PNG's single texture or looks for an SVG
 * texture of the wanted size, rasterising from the SVG bytes held in memory when there is none.
 * New textures pass through Keep and leave through Destroy, which together keep the set of opaque
 * textures in step. The cache owns its textures, and a later Get may evict one, so callers should
 * fetch a texture for each draw.
 */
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

// Rounds up to a multiple of 8: 101 becomes 104, while 104 stays 104. kLargestSide is itself a
// multiple, so rounding cannot pass it.
int Bucket(int size) { return (size + kSizeStep - 1) / kSizeStep * kSizeStep; }

// The size check comes first because the subtraction would wrap around for a text shorter than the
// suffix.
bool EndsWith(const std::string& text, const std::string& suffix) {
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Pictures without any see-through pixel, a backdrop say, are copied without blending.
bool EveryPixelOpaque(SDL_Surface* surface) {
    // Converting to one known layout puts alpha in the top byte, whatever format the picture was
    // loaded in.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    if (argb == nullptr) {
        // Answering false costs only a needless blend; a wrong true would lose the transparency.
        return false;
    }
    bool opaque = true;
    for (int y = 0; y < argb->h && opaque; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
        opaque = std::all_of(row, row + argb->w, [](Uint32 pixel) { return pixel >> 24 == 0xFF; });
    }
    SDL_FreeSurface(argb);
    return opaque;
}

std::vector<char> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

ImageCache::ImageCache(SDL_Renderer* renderer, LogSink log) : renderer_(renderer), log_(std::move(log)) {}

ImageCache::~ImageCache() { Clear(); }

// Needs the renderer still alive, and leaves every pointer handed out by Get dangling. Failures
// are forgotten too, so a missing name is looked up again next time.
void ImageCache::Clear() {
    for (auto& [name, entry] : entries_) {
        if (entry.png != nullptr) {
            Destroy(entry.png);
        }
        for (const Sized& sized : entry.sizes) {
            Destroy(sized.texture);
        }
    }
    entries_.clear();
}

void ImageCache::Destroy(SDL_Texture* texture) {
    // A later texture may get the same address, and a stale entry would then mark it opaque.
    opaque_.erase(texture);
    SDL_DestroyTexture(texture);
}

SDL_Texture* ImageCache::Keep(SDL_Surface* surface) {
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    if (texture == nullptr) {
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // Linear filtering matters because PNGs and rounded-up SVG sizes are usually scaled when
    // drawn.
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    if (EveryPixelOpaque(surface)) {
        opaque_.insert(texture);
    }
    return texture;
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
    // Each side is limited on its own: a 5000x100 box asks for 4096x100.
    pixelWidth = std::min(pixelWidth, kLargestSide);
    pixelHeight = std::min(pixelHeight, kLargestSide);
    Entry& entry = Load(name);
    if (entry.missing) {
        return nullptr;
    }
    if (!entry.svg) {
        return entry.png;
    }
    // The exact size is tried before any rounding, so sizes already held stay sharp even when the
    // list is full.
    if (SDL_Texture* cached = Cached(entry, pixelWidth, pixelHeight)) {
        return cached;
    }
    if (entry.sizes.size() < kSizesPerPicture) {
        return SvgAt(name, entry, pixelWidth, pixelHeight);
    }
    // With six sizes held, 101x50 becomes 104x56, which also serves the next frames up to that
    // size within the same step.
    return SvgAt(name, entry, Bucket(pixelWidth), Bucket(pixelHeight));
}

ImageCache::Entry& ImageCache::Load(const std::string& name) {
    if (auto found = entries_.find(name); found != entries_.end()) {
        return found->second;
    }
    // The entry is made before the file is looked up, so a failure is remembered as well.
    // References into an unordered_map survive later insertions.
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
        SDL_Surface* surface = IMG_Load(file->c_str());
        entry.png = surface != nullptr ? Keep(surface) : nullptr;
        // SDL_FreeSurface accepts null, so a failed load needs no branch here.
        SDL_FreeSurface(surface);
        entry.missing = entry.png == nullptr;
    }
    if (entry.missing) {
        Warn("cannot read picture " + file->string() + ": " + IMG_GetError());
    }
    return entry;
}

SDL_Texture* ImageCache::Cached(Entry& entry, int width, int height) {
    for (auto it = entry.sizes.begin(); it != entry.sizes.end(); ++it) {
        if (it->width == width && it->height == height) {
            // Moves the node to the front without copying; splice keeps the iterator valid for the
            // return below.
            entry.sizes.splice(entry.sizes.begin(), entry.sizes, it);
            return it->texture;
        }
    }
    return nullptr;
}

SDL_Texture* ImageCache::SvgAt(const std::string& name, Entry& entry, int width, int height) {
    // Get has looked up only the unrounded size, so a rounded one may already be here.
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
    // The new size sits at the front, so the seventh entry pushes out the one unused for longest.
    if (entry.sizes.size() > kSizesPerPicture) {
        Destroy(entry.sizes.back().texture);
        entry.sizes.pop_back();
    }
    return texture;
}

SDL_Texture* ImageCache::Rasterise(const std::string& name, const Entry& entry, int width, int height) {
    SDL_RWops* source = SDL_RWFromConstMem(entry.svgData.data(), static_cast<int>(entry.svgData.size()));
    SDL_Surface* surface = source != nullptr ? IMG_LoadSizedSVG_RW(source, width, height) : nullptr;
    if (source != nullptr) {
        // IMG_LoadSizedSVG_RW leaves its source open, so it is closed here whether or not the load
        // worked.
        SDL_RWclose(source);
    }
    if (surface == nullptr) {
        Warn("cannot draw picture \"" + name + "\": " + IMG_GetError());
        return nullptr;
    }
    SDL_Texture* texture = Keep(surface);
    SDL_FreeSurface(surface);
    return texture;
}

}  // namespace dv
