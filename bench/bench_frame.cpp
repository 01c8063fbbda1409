// One whole frame (update, layout, draw with the software renderer at 1280x720) of two
// screens, each beside bare SDL2 drawing of the very same rectangles, pictures and
// texts, prepared before the loop: the language popup over the start screen as the
// game builds it, and a screen of 60 list rows with an icon and two texts each.
#include <benchmark/benchmark.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "BareDrawing.h"
#include "BenchGame.h"
#include "core/Scenes.h"
#include "game/Game.h"
#include "kit/ScreenContext.h"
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

namespace {

using namespace bench;

constexpr double kFrame = 1.0 / 60;

// A screen as our frame loop runs it.
class Screen {
public:
    virtual ~Screen() = default;
    virtual dv::UiRuntime& Ui() = 0;
    virtual dv::ManualClock& GetClock() = 0;

    const dv::DrawList& Frame() {
        GetClock().Advance(kFrame);
        Ui().Step();
        return Ui().Draw();
    }
};

// The real start screen with the language popup of a first launch, over test-free
// platform parts: an in-memory save and the real texts.
class LanguagePopupScreen : public Screen, private bench::RealGame {
public:
    LanguagePopupScreen() {
        ui_.Scenes().LoadScene(dv::scenes::kStart);
        for (int i = 0; i < 10; ++i) Frame();
        // The start button's pulse is not the popup's cost.
        ui_.GetTweens().KillAll();
    }
    dv::UiRuntime& Ui() override { return ui_; }
    dv::ManualClock& GetClock() override { return clock_; }
    bool HasPopup() const { return ui_.Find("TranslatePopup") != nullptr; }
};

constexpr int kColumns = 3, kRowsPerColumn = 20;
constexpr float kRowWidth = 400, kRowHeight = 32, kGap = 1, kMargin = 24;
constexpr dv::Color kPanel{0x1F, 0x27, 0x45, 255};
constexpr dv::Color kText{0xF4, 0xF6, 0xFF, 255};
constexpr dv::Color kGold{0xF5, 0xB8, 0x3D, 255};

std::string AmountOf(int row) { return std::to_string(row * 37 % 1000) + "." + std::to_string(row % 10) + "M $"; }

// Refreshes its figure every frame, as the game's lists do.
class RowController : public dv::Controller {
public:
    explicit RowController(int row) : row_(row) {}
    void Update(double) override { GetNode().Find("Amount")->SetLabel(AmountOf(row_)); }

private:
    int row_;
};

void BuildRows(dv::Node& root) {
    static const char* const coins[] = {"btc", "ark", "ltc", "xmr", "dash", "xrp"};
    for (int c = 0; c < kColumns; ++c) {
        dv::Node& list = root.CreateChild("List" + std::to_string(c));
        list.SetRect(kMargin + static_cast<float>(c) * (kRowWidth + 8), kMargin, kRowWidth, 720 - 2 * kMargin);
        list.SetScrollList({kGap});
        for (int r = 0; r < kRowsPerColumn; ++r) {
            const int index = c * kRowsPerColumn + r;
            dv::Node& row = list.CreateChild("Row");
            row.SetRect(0, 0, kRowWidth, kRowHeight);
            row.SetBackground({kPanel, 10});
            row.AddController<RowController>(index);
            dv::Node& icon = row.CreateChild("Icon");
            icon.SetRect(4, 2, 28, 28);
            icon.SetPicture(std::string("Images/Crypta/coin_") + coins[index % 6]);
            dv::Node& name = row.CreateChild("Name");
            name.SetRect(40, 0, 200, kRowHeight);
            name.SetText(
                {"Coin number " + std::to_string(index + 1), "", {}, dv::TextStyle{18, kText, dv::HAlign::Left}, {}});
            dv::Node& amount = row.CreateChild("Amount");
            amount.SetRect(244, 0, 148, kRowHeight);
            amount.SetText({AmountOf(index), "", {}, dv::TextStyle{18, kGold, dv::HAlign::Right}, {}});
        }
    }
}

class RowsScreen : public Screen {
public:
    RowsScreen() {
        ui_.Scenes().Register("rows", BuildRows);
        ui_.Scenes().LoadScene("rows");
        Frame();
    }
    dv::UiRuntime& Ui() override { return ui_; }
    dv::ManualClock& GetClock() override { return clock_; }

private:
    dv::ManualClock clock_{dv::DateTime{}};
    dv::Scheduler scheduler_{clock_};
    dv::KeyLocalization localization_;
    dv::UiRuntime ui_{clock_, scheduler_, localization_};
};

void OurFrame(benchmark::State& state, Screen& screen, const std::string& name) {
    Drawing drawing;
    for (auto _ : state) {
        const dv::DrawList& list = screen.Frame();
        drawing.text.BeginFrame();
        drawing.target.Render(list);
    }
    SaveShot(drawing.target, "frame_our_" + name);
}

void BareFrame(benchmark::State& state, Screen& screen, const std::string& name) {
    Drawing drawing;
    const BarePlan plan(drawing, screen.Frame());
    for (auto _ : state) plan.Draw();
    SaveShot(drawing.target, "frame_bare_" + name);
}

void LanguagePopupOurs(benchmark::State& state) {
    LanguagePopupScreen screen;
    if (!screen.HasPopup()) state.SkipWithError("the start screen showed no language popup");
    OurFrame(state, screen, "popup");
}
void LanguagePopupBare(benchmark::State& state) {
    LanguagePopupScreen screen;
    BareFrame(state, screen, "popup");
}
void SixtyRowsOurs(benchmark::State& state) {
    RowsScreen screen;
    OurFrame(state, screen, "rows");
}
void SixtyRowsBare(benchmark::State& state) {
    RowsScreen screen;
    BareFrame(state, screen, "rows");
}

BENCHMARK(LanguagePopupOurs)->Unit(benchmark::kMicrosecond);
BENCHMARK(LanguagePopupBare)->Unit(benchmark::kMicrosecond);
BENCHMARK(SixtyRowsOurs)->Unit(benchmark::kMicrosecond);
BENCHMARK(SixtyRowsBare)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
