/*
 * Keeps laid-out texts and rendered runs between frames. Get finds or builds a layout, and on the
 * first drawing request has Render supply a texture holder per run, shared with other texts
 * through runs_. The holder keeps only coverage and makes coloured textures when In asks for them.
 * Get and Render stamp what they touch with frame_, which BeginFrame advances, and the sweeps
 * compare against those stamps.
 */
#include "platform/text/TextCache.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cstdio>

namespace dv {

namespace {

// About ten seconds at 60 frames a second; a sweep runs every two seconds.
constexpr std::uint64_t kIdleFrames = 600;
constexpr std::uint64_t kSweepEvery = 120;
// Without frame calls (or with a flood of distinct texts) the cache still stays bounded.
constexpr std::size_t kMaxTexts = 2048;

// Colours one run is drawn in at once, say a price in its rising, falling and still colour.
constexpr std::size_t kTintsPerRun = 4;

// The alpha of each pixel of a run rendered in white.
std::vector<std::uint8_t> CoverageOf(SDL_Surface* surface) {
    std::vector<std::uint8_t> coverage;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    // Blank coverage still has one entry per pixel, because Make uploads w * h pixels from it and
    // a shorter vector would be read past its end.
    if (!argb) return std::vector<std::uint8_t>(static_cast<std::size_t>(surface->w) * surface->h);
    coverage.reserve(static_cast<std::size_t>(argb->w) * argb->h);
    for (int y = 0; y < argb->h; ++y) {
        // Rows are found by pitch, in bytes, since a surface may pad its rows beyond w * 4.
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(argb->pixels) + y * argb->pitch);
        for (int x = 0; x < argb->w; ++x) coverage.push_back(static_cast<std::uint8_t>(row[x] >> 24));
    }
    SDL_FreeSurface(argb);
    return coverage;
}

template <typename T>
void Append(std::string& key, const T& value) {
    key.append(reinterpret_cast<const char*>(&value), sizeof value);
}

}  // namespace

RunTexture::RunTexture(SDL_Renderer* renderer, std::vector<std::uint8_t> coverage, int width, int height)
    : w(width), h(height), renderer_(renderer), coverage_(std::move(coverage)) {}

// SDL_DestroyRenderer frees the renderer's textures as well, so a RunTexture has to go before its
// renderer does.
RunTexture::~RunTexture() {
    for (const Tint& tint : tints_) SDL_DestroyTexture(tint.texture);
}

RunTexture::Drawn RunTexture::In(Color color) {
    const std::uint32_t rgb = static_cast<std::uint32_t>(color.r) << 16 | color.g << 8 | color.b;
    const std::uint32_t argb = static_cast<std::uint32_t>(color.a) << 24 | rgb;
    if (SDL_Texture* texture = Find(argb)) return {texture, 255};
    // A translucent colour earns its own texture when it is asked for twice running without one.
    // Alpha 128 first gives the opaque texture with mod 128, and the next ask makes the tint. A
    // fade through 100, 110, 120 never repeats, so it stays on the opaque texture.
    const bool settled = color.a == 255 || argb == lastAsked_;
    lastAsked_ = argb;
    if (settled) return {Make(argb), 255};
    SDL_Texture* opaque = Find(0xFF000000u | rgb);
    return {opaque ? opaque : Make(0xFF000000u | rgb), color.a};
}

SDL_Texture* RunTexture::Find(std::uint32_t argb) {
    const auto found =
        std::find_if(tints_.begin(), tints_.end(), [argb](const Tint& tint) { return tint.argb == argb; });
    if (found == tints_.end()) return nullptr;
    // Moves the hit to the front and keeps the rest in order: finding C in A B C gives C A B. The
    // back is then the tint drawn longest ago, which Make drops when full.
    std::rotate(tints_.begin(), found, found + 1);
    return tints_.front().texture;
}

SDL_Texture* RunTexture::Make(std::uint32_t argb) {
    const std::uint32_t rgb = argb & 0xFFFFFFu, opacity = argb >> 24;
    // Opacity is baked into the pixels: coverage 200 at opacity 128 becomes alpha 200 * 128 / 255
    // = 100.
    std::vector<std::uint32_t> pixels(coverage_.size());
    // Rounded down, as an alpha mod would.
    std::transform(coverage_.begin(), coverage_.end(), pixels.begin(),
                   [rgb, opacity](std::uint8_t alpha) { return (alpha * opacity / 255) << 24 | rgb; });
    SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!texture) {
        std::fprintf(stderr, "digvault: text: cannot make a texture: %s\n", SDL_GetError());
        return nullptr;
    }
    SDL_UpdateTexture(texture, nullptr, pixels.data(), w * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // The texture dropped here may be one that an earlier In returned, so a Drawn should be used
    // before the run is asked for in further colours.
    if (tints_.size() >= kTintsPerRun) {
        SDL_DestroyTexture(tints_.back().texture);
        tints_.pop_back();
    }
    tints_.insert(tints_.begin(), Tint{argb, texture});
    return texture;
}

// The NULs keep text and language apart, so "a" with "bc" and "ab" with "c" get different keys. A
// new request field that affects layout must be added here, or differing requests would share one
// entry.
std::string TextCache::KeyOf(const LayoutRequest& request) {
    std::string key = request.text;
    key.push_back('\0');
    key += request.language;
    key.push_back('\0');
    Append(key, request.pixelSize);
    Append(key, request.width);
    Append(key, request.height);
    Append(key, request.minPixelSize);
    const char flags[] = {static_cast<char>(request.hAlign), static_cast<char>(request.vAlign), request.wrap,
                          request.shrinkToFit, request.bold};
    key.append(flags, sizeof flags);
    return key;
}

std::string TextCache::KeyOf(const PlacedRun& run) {
    std::string key = run.text;
    key.push_back('\0');
    const char flags[] = {static_cast<char>(run.face), static_cast<char>(run.script), run.rightToLeft, run.bold};
    key.append(flags, sizeof flags);
    Append(key, run.pixelSize);
    return key;
}

// The reference lasts until the entry is evicted, which a later Get or BeginFrame can do.
// Inserting other texts does not move it.
const CachedText& TextCache::Get(const LayoutRequest& request, bool rendered) {
    const std::string key = KeyOf(request);
    auto it = texts_.find(key);
    if (it == texts_.end()) {
        // Room is made before the insertion, so the new entry cannot be swept away by its own
        // arrival.
        if (texts_.size() >= kMaxTexts) MakeRoom();
        it = texts_.emplace(key, CachedText{layout_.Build(request), {}, false, 0}).first;
    }
    CachedText& text = it->second;
    text.lastFrame = frame_;
    if (rendered && !text.rendered) {
        // Null results are pushed too, so textures[i] keeps matching block.runs[i].
        for (const PlacedRun& run : text.block.runs) text.textures.push_back(Render(run));
        text.rendered = true;
    }
    return text;
}

std::shared_ptr<RunTexture> TextCache::Render(const PlacedRun& run) {
    const std::string key = KeyOf(run);
    if (auto it = runs_.find(key); it != runs_.end()) {
        it->second.lastFrame = frame_;
        return it->second.texture;
    }
    TtfFont* font = fonts_.Get(run.face, run.pixelSize, run.bold);
    // A run of spaces has nothing to draw. Null results are not stored in runs_, but the calling
    // text keeps its null until it is evicted.
    if (!font || !renderer_ || run.text.find_first_not_of(' ') == std::string::npos) return nullptr;
    TextLayout::PrepareFont(font, run.rightToLeft, run.script);
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, run.text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!surface) return nullptr;
    auto rendered = std::make_shared<RunTexture>(renderer_, CoverageOf(surface), surface->w, surface->h);
    SDL_FreeSurface(surface);
    runs_.emplace(key, RunEntry{rendered, frame_});
    return rendered;
}

void TextCache::BeginFrame() {
    ++frame_;
    // The second test keeps the unsigned subtraction from wrapping. The first sweep comes at frame
    // 720 and drops what was last used before frame 120.
    if (frame_ % kSweepEvery == 0 && frame_ > kIdleFrames) Evict(frame_ - kIdleFrames);
}

void TextCache::MakeRoom() {
    Evict(frame_);
    if (texts_.size() < kMaxTexts) return;
    // Everything was drawn this frame (or frames are not counted): start afresh.
    texts_.clear();
    std::erase_if(runs_, [](const auto& entry) { return entry.second.texture.use_count() == 1; });
}

// Texts go first: erasing them releases their shares of the runs, so the use count of 1 below
// means that only runs_ still holds the texture. A run's stamp is not renewed while its text is
// served from the cache, hence the second condition.
void TextCache::Evict(std::uint64_t usedSince) {
    std::erase_if(texts_, [usedSince](const auto& entry) { return entry.second.lastFrame < usedSince; });
    // A run still held by a kept text stays, whatever its age.
    std::erase_if(runs_, [usedSince](const auto& entry) {
        return entry.second.lastFrame < usedSince && entry.second.texture.use_count() == 1;
    });
    fonts_.Trim();
}

}  // namespace dv
