// One whole frame (update, layout, draw with the software renderer at 1280x720) of the lab
// panel with its first tab's rows in all three states (one buys, one is short of crystals,
// one is at its highest level), beside bare SDL2 drawing of the very same rectangles,
// pictures and texts, prepared before the loop. Compare with --benchmark_repetitions=9
// --benchmark_enable_random_interleaving=true and read the medians.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "BareDrawing.h"
#include "BenchGame.h"
#include "core/GameDataController.h"
#include "core/JsonHelper.h"
#include "lab/screens/LabShopController.h"

namespace {

using namespace bench;

class LabScreen : private RealGame {
public:
    LabScreen() {
        game_.Parts().gameDataController.GameAlreadyLaunched();
        prefs_.SetString("gameupgradelevellist", dv::JsonHelper::ToJson(std::vector<int>{2, 3, 45, 1, 1, 1, 1, 1, 1}));
        game_.Parts().gameUpgradeData.UpdateGameUpgradeListLevel();
        game_.Parts().gameDataController.UpdatePlayerActiveCrystalsBy(100);
        ui_.Scenes().LoadScene(dv::LabShopController::kSceneName);
        // Long enough for the panel's fade.
        for (int i = 0; i < 60; ++i) Frame();
    }
    const dv::DrawList& Frame() {
        clock_.Advance(1.0 / 60);
        ui_.Step();
        return ui_.Draw();
    }
    bool IsFilled() {
        const dv::Node* buy = ui_.FindPath("LabUpgrade_1/BuyButton");
        const dv::Node* short_ = ui_.FindPath("LabUpgrade_2/NotAffordableButton");
        const dv::Node* max = ui_.FindPath("LabUpgrade_3/MaxButton");
        return buy && short_ && max && buy->IsActiveInHierarchy() && short_->IsActiveInHierarchy() &&
               max->IsActiveInHierarchy();
    }
};

void LabOurs(benchmark::State& state) {
    Drawing drawing;
    LabScreen screen;
    if (!screen.IsFilled()) state.SkipWithError("the lab's rows are not in their three states");
    for (auto _ : state) {
        const dv::DrawList& list = screen.Frame();
        drawing.text.BeginFrame();
        drawing.target.Render(list);
    }
    SaveShot(drawing.target, "lab_our");
}

void LabBare(benchmark::State& state) {
    Drawing drawing;
    LabScreen screen;
    const BarePlan plan(drawing, screen.Frame());
    for (auto _ : state) plan.Draw();
    SaveShot(drawing.target, "lab_bare");
}

BENCHMARK(LabOurs)->Unit(benchmark::kMicrosecond);
BENCHMARK(LabBare)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
