// Whole frames (update, layout, draw with the software renderer at 1280x720) of the
// workers screen while its list scrolls, with every worker hired beside a list short
// enough to fit: rows scrolled out of sight must cost next to nothing.
#include <benchmark/benchmark.h>

#include <string>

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
#include "platform/sdl/SdlFrameRenderer.h"
#include "platform/text/FontLibrary.h"
#include "platform/text/TextRenderer.h"
#include "platform/ui/UiRuntime.h"
#include "workers/WorkerHire.h"
#include "workers/screens/WorkerListController.h"
#include "workers/screens/WorkersShopController.h"

namespace {

constexpr double kFrame = 1.0 / 60;
// About a row per two frames: a brisk drag.
constexpr float kScrollPerFrame = 40;

class WorkersScreen : private bench::RealGame {
public:
    explicit WorkersScreen(int hired) {
        dv::WorkerHire& hire = game_.Parts().workerHire;
        for (int i = 0; i < hired; ++i) hire.GrantWorker(1);
        ui_.Scenes().LoadScene(dv::WorkersShopController::kSceneName);
        for (int i = 0; i < 30; ++i) Frame();
        ui_.GetTweens().KillAll();
        list_ = ui_.FindPath("WorkersPanel/WorkerList");
    }

    const dv::DrawList& Frame() {
        clock_.Advance(kFrame);
        ui_.Step();
        return ui_.Draw();
    }
    void Scroll() {
        dv::ScrollListPart& part = *list_->GetScrollList();
        const float end = part.contentHeight;
        part.scrollY = part.scrollY + kScrollPerFrame >= end ? 0 : part.scrollY + kScrollPerFrame;
    }
    int Rows() { return static_cast<int>(dv::WorkerListController::Of(*ui_.SceneRoot())->Rows().size()); }

private:
    dv::Node* list_ = nullptr;
};

void ScrollingFrame(benchmark::State& state) {
    dv::HeadlessTarget target{[](const std::string&) {}};
    dv::FontLibrary fonts;
    dv::TextRenderer text{target.Renderer(), fonts};
    target.Frame().SetTextRenderer(&text);
    WorkersScreen screen(static_cast<int>(state.range(0)));
    if (screen.Rows() != state.range(0)) state.SkipWithError("the list does not hold every hired worker");
    for (auto _ : state) {
        screen.Scroll();
        const dv::DrawList& list = screen.Frame();
        text.BeginFrame();
        target.Render(list);
    }
}

BENCHMARK(ScrollingFrame)->Arg(6)->Arg(105)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
