// One whole frame (update, layout, draw with the software renderer at 1280x720) of the
// battery room's slots tab with all 52 items owned, a third of them holding a battery and
// a few of those being taken out (their countdowns tick every frame), beside bare SDL2
// drawing of the very same rectangles, pictures and texts prepared before the loop.
// Compare with --benchmark_repetitions=9 --benchmark_enable_random_interleaving=true.
#include <benchmark/benchmark.h>

#include <string>

#include "BareDrawing.h"
#include "BenchGame.h"
#include "core/GameDataController.h"
#include "items/InsertedItems.h"
#include "items/ItemData.h"
#include "platform/ui/Node.h"
#include "shell/BatteryScene.h"

namespace {

using namespace bench;

constexpr double kFrame = 1.0 / 60;

class SlotsTab : private bench::RealGame {
public:
    SlotsTab() {
        dv::GameDataController& data = game_.Parts().gameDataController;
        data.GameAlreadyLaunched();
        for (int item = 1; item <= dv::ItemData::kItemCount; ++item) {
            data.UpdatePurchasedItemList(0, item, true);
            if (item % 3 == 0) data.UpdateInsertedItemList(item, 1 + item % 9);
        }
        for (int item = 3; item <= 15; item += 3) game_.Parts().insertedItems.StartBatteryRemoval(item);
        data.UpdateBatteryList(4, 2);
        ui_.Scenes().LoadScene(dv::BatteryScene::kSceneName);
        for (int i = 0; i < 5; ++i) Frame();
        if (dv::Node* tab = ui_.FindPath("Tab3/Header"); tab && tab->GetButton()) tab->GetButton()->action();
        for (int i = 0; i < 60; ++i) Frame();
    }
    const dv::DrawList& Frame() {
        clock_.Advance(kFrame);
        ui_.Step();
        return ui_.Draw();
    }
    bool IsFilled() const {
        const dv::Node* entries = ui_.FindPath("InsertedItemList/Entries");
        return entries && entries->ChildCount() == dv::ItemData::kItemCount && entries->IsActiveInHierarchy();
    }
};

void SlotsOurs(benchmark::State& state) {
    Drawing drawing;
    SlotsTab slots;
    if (!slots.IsFilled()) state.SkipWithError("the slots tab is not filled as it should be");
    for (auto _ : state) {
        const dv::DrawList& list = slots.Frame();
        drawing.text.BeginFrame();
        drawing.target.Render(list);
    }
    SaveShot(drawing.target, "slots_our");
}

void SlotsBare(benchmark::State& state) {
    Drawing drawing;
    SlotsTab slots;
    const BarePlan plan(drawing, slots.Frame());
    for (auto _ : state) plan.Draw();
    SaveShot(drawing.target, "slots_bare");
}

BENCHMARK(SlotsOurs)->Unit(benchmark::kMicrosecond);
BENCHMARK(SlotsBare)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
