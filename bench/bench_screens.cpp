// One whole frame (update, layout, draw with the software renderer at 1280x720) of the
// game's busiest screens as a player fills them, each beside bare SDL2 drawing of the very
// same rectangles, pictures and texts, prepared before the loop (and, as hand-written
// drawing would, without what lies outside its list's clip): "home" with every coin in
// its coin list and 30 coins falling, "bank" with 53 rows, "upgrade" with the 52-item shop
// and "workers" with all 105 workers hired.
#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "core/Game.h"
#include "market/CryptaData.h"
#include "market/screens/BankShopController.h"
#include "mining/MiningData.h"
#include "mining/MiningEngineController.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/JsonLocalization.h"
#include "platform/MemoryPreferenceStore.h"
#include "platform/Random.h"
#include "platform/Scheduler.h"
#include "platform/ads/ScriptedAdProvider.h"
#include "platform/audio/RecordingAudio.h"
#include "platform/sdl/HeadlessTarget.h"
#include "platform/sdl/ImageCache.h"
#include "platform/sdl/SdlFrameRenderer.h"
#include "platform/text/FontLibrary.h"
#include "platform/text/TextRenderer.h"
#include "platform/text/Utf8.h"
#include "platform/ui/UiRuntime.h"
#include "ui/screens/SceneRegistry.h"
#include "ui/screens/ScreenContext.h"
#include "workers/WorkerHire.h"
#include "workers/screens/WorkersShopController.h"

namespace {

constexpr double kFrame = 1.0 / 60;
constexpr int kFallingCoins = 30;
// A coin falls for 2 seconds: one drop every 4 frames keeps 30 in the air.
constexpr int kFramesPerDrop = 120 / kFallingCoins;

class BenchDevice : public dv::Device {
public:
    std::string SystemLanguage() const override { return "en"; }
    std::string DeviceId() const override { return "bench"; }
    void OpenUrl(const std::string&) override {}
};

// Everything a frame is drawn with, shared by our side and the bare side.
struct Drawing {
    dv::HeadlessTarget target{[](const std::string&) {}};
    dv::FontLibrary fonts;
    dv::TextRenderer text{target.Renderer(), fonts};
    Drawing() { target.Frame().SetTextRenderer(&text); }
};

int ShownChildren(const dv::Node* node, std::string_view prefix) {
    if (node == nullptr) return 0;
    int shown = 0;
    for (const dv::Node* child : node->Children())
        shown += child->IsActiveSelf() && child->Name().substr(0, prefix.size()) == prefix ? 1 : 0;
    return shown;
}

// The real game over an in-memory save and the real texts, on one of its screens.
class GameScreen {
public:
    using Setup = std::function<void(dv::Game&)>;

    GameScreen(const char* scene, const Setup& setup, bool coinsFalling = false) : coinsFalling_(coinsFalling) {
        setup(game_);
        ui_.Scenes().LoadScene(scene);
        // Long enough for the shop's fade, the first price change and a full sky of coins.
        for (int i = 0; i < 240; ++i) Frame();
    }

    const dv::DrawList& Frame() {
        if (coinsFalling_ && frame_++ % kFramesPerDrop == 0) game_.Engine().DropCoin(1.3, 2 + frame_ % 50, 0);
        clock_.Advance(kFrame);
        ui_.Step();
        return ui_.Draw();
    }
    dv::UiRuntime& Ui() { return ui_; }

private:
    dv::MemoryPreferenceStore prefs_;
    dv::ManualClock clock_{dv::DateTime{std::chrono::local_days{std::chrono::year{2024} / 3 / 12}}};
    dv::Mt19937Random random_{1};
    dv::Scheduler scheduler_{clock_};
    BenchDevice device_;
    dv::JsonLocalization localization_;
    dv::RecordingAudio audio_;
    dv::ScriptedAdProvider ads_{scheduler_, dv::AdMode::None};
    dv::Game game_{dv::Platform{prefs_, clock_, random_, scheduler_, device_, localization_}};
    dv::UiRuntime ui_{clock_, scheduler_, localization_};
    dv::ScreenContext context_{game_, ui_, audio_, ads_};
    const bool registered_ = (dv::RegisterScenes(ui_.Scenes(), context_), true);
    bool coinsFalling_;
    int frame_ = 0;
};

// Every coin held, so every coin is mined and listed.
void HoldEveryCoin(dv::Game& game) {
    for (int id = 1; id <= dv::CryptaData::kCoinCount; ++id) game.Crypta().UpdateCryptaAmount(id, 10.5 * id);
    game.Mining().UpdateMiningCoinsList();
}

void HireEveryWorker(dv::Game& game) {
    dv::WorkerHire hire(game);
    while (hire.HireNewWorker(0) != 0) {
    }
}

void NoSetup(dv::Game&) {}

// What each screen must show for its frame to count.
bool IsFilled(const char* scene, dv::UiRuntime& ui) {
    const std::string name = scene;
    if (name == "home")
        return ShownChildren(ui.Find("CryptaList"), "Crypta_") == dv::CryptaData::kCoinCount &&
               ShownChildren(ui.Find("Emitter"), "Coin") >= kFallingCoins - 1;
    if (name == "bank") return ShownChildren(ui.Find("BankList"), "BankCrypta_") == dv::CryptaData::kCoinCount - 1;
    if (name == "upgrade") {
        int items = 0;
        if (const dv::Node* rows = ui.FindPath("ItemShop/Items"))
            for (const auto& row : rows->Children()) items += ShownChildren(row, "Item_");
        return items == 52;
    }
    return ShownChildren(ui.Find("WorkerList"), "Worker_") == 105;
}

void SaveShot(const dv::HeadlessTarget& target, const std::string& name) {
    if (const char* folder = std::getenv("DV_BENCH_SHOTS")) target.SavePng(std::string(folder) + "/" + name + ".png");
}

// ---- the bare side: one frame's draw list turned into ready SDL calls ----

struct Fill {
    SDL_Rect rect;
    SDL_Color color;
};
struct Copy {
    SDL_Texture* texture;
    SDL_Rect source, target;
    SDL_Color color;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
};
struct Clip {
    bool on;
    SDL_Rect rect;
};
using BareOp = std::variant<Fill, Copy, Clip>;

SDL_Rect Pixels(const dv::RectF& r) {
    const int x = static_cast<int>(std::lround(r.x)), y = static_cast<int>(std::lround(r.y));
    return SDL_Rect{x, y, static_cast<int>(std::lround(r.x + r.w)) - x, static_cast<int>(std::lround(r.y + r.h)) - y};
}

SDL_Color Sdl(dv::Color c) { return SDL_Color{c.r, c.g, c.b, c.a}; }

class BarePlan {
public:
    BarePlan(Drawing& drawing, const dv::DrawList& list) : drawing_(drawing), clear_(Sdl(list.clear)) {
        for (const dv::DrawCommand& command : list.commands) {
            // Hand-written drawing of a scrolled list would not draw the rows out of sight.
            if (const auto* rect = std::get_if<dv::DrawRect>(&command); rect && Seen(rect->rect)) AddRect(*rect);
            if (const auto* image = std::get_if<dv::DrawImage>(&command); image && Seen(image->rect)) AddImage(*image);
            if (const auto* text = std::get_if<dv::DrawText>(&command); text && Seen(text->rect)) AddText(*text);
            if (const auto* push = std::get_if<dv::PushClip>(&command)) {
                SDL_Rect clip = Pixels(push->rect);
                if (!clips_.empty()) SDL_IntersectRect(&clips_.back(), &clip, &clip);
                clips_.push_back(clip);
                ops_.push_back(Clip{true, clips_.back()});
            }
            if (std::holds_alternative<dv::PopClip>(command)) {
                clips_.pop_back();
                ops_.push_back(clips_.empty() ? Clip{false, {}} : Clip{true, clips_.back()});
            }
        }
    }
    ~BarePlan() {
        for (SDL_Texture* texture : owned_) SDL_DestroyTexture(texture);
    }

    void Draw() const {
        SDL_Renderer* renderer = drawing_.target.Renderer();
        SDL_RenderSetClipRect(renderer, nullptr);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, clear_.r, clear_.g, clear_.b, 255);
        SDL_RenderFillRect(renderer, nullptr);
        for (const BareOp& op : ops_) {
            if (const auto* fill = std::get_if<Fill>(&op)) {
                // An opaque fill needs no blending.
                SDL_SetRenderDrawBlendMode(renderer, fill->color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
                SDL_SetRenderDrawColor(renderer, fill->color.r, fill->color.g, fill->color.b, fill->color.a);
                SDL_RenderFillRect(renderer, &fill->rect);
            } else if (const auto* copy = std::get_if<Copy>(&op)) {
                SDL_SetTextureColorMod(copy->texture, copy->color.r, copy->color.g, copy->color.b);
                SDL_SetTextureAlphaMod(copy->texture, copy->color.a);
                SDL_SetTextureBlendMode(copy->texture, copy->blend);
                SDL_RenderCopy(renderer, copy->texture, &copy->source, &copy->target);
            } else if (const auto* clip = std::get_if<Clip>(&op)) {
                SDL_RenderSetClipRect(renderer, clip->on ? &clip->rect : nullptr);
            }
        }
        SDL_RenderPresent(renderer);
    }

private:
    bool Seen(const dv::RectF& rect) const {
        const SDL_Rect pixels = Pixels(rect);
        return clips_.empty() || SDL_HasIntersection(&clips_.back(), &pixels);
    }

    // A white disc, or a ring when inner > 0, with soft edges.
    SDL_Texture* Round(int radius, int inner) {
        auto& cached = rounds_[{radius, inner}];
        if (cached != nullptr) return cached;
        const int size = 2 * radius;
        std::vector<Uint32> pixels(static_cast<std::size_t>(size) * size);
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const float d = std::hypot(x + 0.5f - radius, y + 0.5f - radius);
                float a = std::clamp(radius - d + 0.5f, 0.0f, 1.0f);
                if (inner > 0) a *= std::clamp(d - inner + 0.5f, 0.0f, 1.0f);
                pixels[y * size + x] = (static_cast<Uint32>(std::lround(a * 255)) << 24) | 0xFFFFFF;
            }
        cached = SDL_CreateTexture(drawing_.target.Renderer(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, size, size);
        SDL_UpdateTexture(cached, nullptr, pixels.data(), size * 4);
        SDL_SetTextureBlendMode(cached, SDL_BLENDMODE_BLEND);
        owned_.push_back(cached);
        return cached;
    }

    void Corners(SDL_Texture* round, const SDL_Rect& p, int r, SDL_Color color) {
        ops_.push_back(Copy{round, {0, 0, r, r}, {p.x, p.y, r, r}, color});
        ops_.push_back(Copy{round, {r, 0, r, r}, {p.x + p.w - r, p.y, r, r}, color});
        ops_.push_back(Copy{round, {0, r, r, r}, {p.x, p.y + p.h - r, r, r}, color});
        ops_.push_back(Copy{round, {r, r, r, r}, {p.x + p.w - r, p.y + p.h - r, r, r}, color});
    }

    void AddRect(const dv::DrawRect& rect) {
        const SDL_Rect p = Pixels(rect.rect);
        const int r = std::min({static_cast<int>(std::lround(rect.radius)), p.w / 2, p.h / 2});
        const SDL_Color color = Sdl(rect.color);
        if (r <= 0) {
            ops_.push_back(Fill{p, color});
        } else {
            Corners(Round(r, 0), p, r, color);
            ops_.push_back(Fill{{p.x + r, p.y, p.w - 2 * r, p.h}, color});
            ops_.push_back(Fill{{p.x, p.y + r, r, p.h - 2 * r}, color});
            ops_.push_back(Fill{{p.x + p.w - r, p.y + r, r, p.h - 2 * r}, color});
        }
        const int width = static_cast<int>(std::lround(rect.borderWidth));
        if (rect.border.a == 0 || width <= 0) return;
        const SDL_Color border = Sdl(rect.border);
        const int corner = std::max(r, width);
        if (r > 0) Corners(Round(r, r - width), p, r, border);
        ops_.push_back(Fill{{p.x + corner, p.y, p.w - 2 * corner, width}, border});
        ops_.push_back(Fill{{p.x + corner, p.y + p.h - width, p.w - 2 * corner, width}, border});
        ops_.push_back(Fill{{p.x, p.y + corner, width, p.h - 2 * corner}, border});
        ops_.push_back(Fill{{p.x + p.w - width, p.y + corner, width, p.h - 2 * corner}, border});
    }

    void AddImage(const dv::DrawImage& image) {
        const SDL_Rect p = Pixels(image.rect);
        SDL_Texture* texture = drawing_.target.Images().Get(image.resource, p.w, p.h);
        if (texture == nullptr) return;
        int w = 0, h = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
        const int shown = static_cast<int>(std::lround(p.w * std::clamp(image.fill, 0.0f, 1.0f)));
        // Hand-written drawing would not blend an opaque backdrop either.
        const bool covers = image.color.a == 255 && drawing_.target.Images().IsOpaque(texture);
        ops_.push_back(Copy{texture, {0, 0, static_cast<int>(std::lround(w * image.fill)), h}, {p.x, p.y, shown, p.h},
                            Sdl(image.color), covers ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND});
    }

    void AddText(const dv::DrawText& text) {
        const std::u32string chars = dv::DecodeUtf8(text.text);
        const auto first = std::find_if(chars.begin(), chars.end(), [](char32_t c) { return c > U' '; });
        if (first == chars.end()) return;
        const auto chain = dv::FontLibrary::ForLanguage(text.language.empty() ? "en" : text.language).chain;
        const dv::FontFace face = drawing_.fonts.FaceFor(chain, *first);
        TTF_Font* font = drawing_.fonts.Get(face, static_cast<int>(std::lround(text.style.size)), text.style.bold);
        if (font == nullptr) return;
        // Rendered in its own colour, as hand-written drawing would: no colour mod per copy.
        SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.text.c_str(), Sdl(text.style.color));
        if (surface == nullptr) return;
        SDL_Texture* texture = SDL_CreateTextureFromSurface(drawing_.target.Renderer(), surface);
        const int w = surface->w, h = surface->h;
        SDL_FreeSurface(surface);
        owned_.push_back(texture);
        const SDL_Rect p = Pixels(text.rect);
        const int x = text.style.hAlign == dv::HAlign::Left     ? p.x
                      : text.style.hAlign == dv::HAlign::Right  ? p.x + p.w - w
                                                                : p.x + (p.w - w) / 2;
        const int y = text.style.vAlign == dv::VAlign::Top      ? p.y
                      : text.style.vAlign == dv::VAlign::Bottom ? p.y + p.h - h
                                                                : p.y + (p.h - h) / 2;
        ops_.push_back(Copy{texture, {0, 0, w, h}, {x, y, w, h}, SDL_Color{255, 255, 255, 255}});
    }

    Drawing& drawing_;
    SDL_Color clear_;
    std::vector<BareOp> ops_;
    std::vector<SDL_Rect> clips_;
    std::vector<SDL_Texture*> owned_;
    std::map<std::pair<int, int>, SDL_Texture*> rounds_;
};

void OurFrame(benchmark::State& state, const char* scene, const GameScreen::Setup& setup, bool coinsFalling) {
    Drawing drawing;
    GameScreen screen(scene, setup, coinsFalling);
    if (!IsFilled(scene, screen.Ui())) state.SkipWithError("the screen is not filled as it should be");
    for (auto _ : state) {
        const dv::DrawList& list = screen.Frame();
        drawing.text.BeginFrame();
        drawing.target.Render(list);
    }
    SaveShot(drawing.target, std::string("screens_our_") + scene);
}

void BareFrame(benchmark::State& state, const char* scene, const GameScreen::Setup& setup, bool coinsFalling) {
    Drawing drawing;
    GameScreen screen(scene, setup, coinsFalling);
    const BarePlan plan(drawing, screen.Frame());
    for (auto _ : state) plan.Draw();
    SaveShot(drawing.target, std::string("screens_bare_") + scene);
}

void HomeOurs(benchmark::State& state) { OurFrame(state, "home", HoldEveryCoin, true); }
void HomeBare(benchmark::State& state) { BareFrame(state, "home", HoldEveryCoin, true); }
void BankOurs(benchmark::State& state) { OurFrame(state, dv::BankShopController::kSceneName, HoldEveryCoin, false); }
void BankBare(benchmark::State& state) { BareFrame(state, dv::BankShopController::kSceneName, HoldEveryCoin, false); }
void UpgradeOurs(benchmark::State& state) { OurFrame(state, "upgrade", NoSetup, false); }
void UpgradeBare(benchmark::State& state) { BareFrame(state, "upgrade", NoSetup, false); }
void WorkersOurs(benchmark::State& state) {
    OurFrame(state, dv::WorkersShopController::kSceneName, HireEveryWorker, false);
}
void WorkersBare(benchmark::State& state) {
    BareFrame(state, dv::WorkersShopController::kSceneName, HireEveryWorker, false);
}

BENCHMARK(HomeOurs)->Unit(benchmark::kMicrosecond);
BENCHMARK(HomeBare)->Unit(benchmark::kMicrosecond);
BENCHMARK(BankOurs)->Unit(benchmark::kMicrosecond);
BENCHMARK(BankBare)->Unit(benchmark::kMicrosecond);
BENCHMARK(UpgradeOurs)->Unit(benchmark::kMicrosecond);
BENCHMARK(UpgradeBare)->Unit(benchmark::kMicrosecond);
BENCHMARK(WorkersOurs)->Unit(benchmark::kMicrosecond);
BENCHMARK(WorkersBare)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
