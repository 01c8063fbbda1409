// One whole frame (update, layout, draw with the software renderer at 1280x720) of the
// battery upgrade tab with all nine levels listed and eight upgrades counting down (the top
// level has none), beside bare SDL2 drawing of the very same rectangles, pictures and
// texts, prepared before the loop.
#include <benchmark/benchmark.h>

#include "BareDrawing.h"
#include "BenchGame.h"
#include "batteries/BatteryUpgrade.h"
#include "core/GameDataController.h"
#include "game/Game.h"
#include "platform/ui/Node.h"
#include "platform/ui/UiRuntime.h"

namespace {

using namespace bench;

constexpr double kFrame = 1.0 / 60;

class BatteryRoom : private bench::RealGame {
public:
    BatteryRoom() {
        game_.Parts().gameDataController.GameAlreadyLaunched();
        for (int level = 1; level <= dv::BatteryUpgrade::topLevel; ++level) {
            game_.Parts().gameDataController.UpdateBatteryList(level, 20 + level);
            if (level < dv::BatteryUpgrade::topLevel) game_.Parts().batteryUpgrade.UpgradeBattery(level);
        }
        ui_.Scenes().LoadScene("batteries");
        for (int i = 0; i < 120; ++i) Frame();
    }
    const dv::DrawList& Frame() {
        clock_.Advance(kFrame);
        ui_.Step();
        return ui_.Draw();
    }
    // Nine entries, eight with their countdown shown.
    bool IsFilled() {
        const dv::Node* grid = ui_.Find("BatteryGrid");
        if (!grid || grid->ChildCount() != 9) return false;
        int counting = 0;
        for (const dv::Node* entry : grid->Children())
            if (const dv::Node* process = entry->Find("UpgradeProcess"); process && process->IsActiveSelf()) ++counting;
        return counting == 8;
    }
};

void BatteriesOurs(benchmark::State& state) {
    Drawing drawing;
    BatteryRoom room;
    if (!room.IsFilled()) state.SkipWithError("the upgrade tab is not filled as it should be");
    for (auto _ : state) {
        const dv::DrawList& list = room.Frame();
        drawing.text.BeginFrame();
        drawing.target.Render(list);
    }
    SaveShot(drawing.target, "batteries_our");
}

void BatteriesBare(benchmark::State& state) {
    Drawing drawing;
    BatteryRoom room;
    const BarePlan plan(drawing, room.Frame());
    for (auto _ : state) plan.Draw();
    SaveShot(drawing.target, "batteries_bare");
}

BENCHMARK(BatteriesOurs)->Unit(benchmark::kMicrosecond);
BENCHMARK(BatteriesBare)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
