// One whole frame (update, layout, draw with the software renderer at 1280x720) of the
// coolers tab of the upgrade screen, with its nine cards in their three looks, and of the
// same tab under the payment popup; each beside bare SDL2 drawing of the very same
// rectangles, pictures and texts, prepared before the loop. Compare them with
// --benchmark_repetitions=9 --benchmark_enable_random_interleaving=true.
#include <benchmark/benchmark.h>

#include <string>

#include "BareDrawing.h"
#include "BenchGame.h"
#include "coolers/CoolerData.h"
#include "core/GameDataController.h"
#include "market/CryptaData.h"

namespace {

using namespace bench;

constexpr double kFrame = 1.0 / 60;

// A player with a few batteries and Bitcoins: one card payable, seven not, one at the top.
class CoolerScreen : private bench::RealGame {
public:
    explicit CoolerScreen(bool withPopup) {
        game_.Parts().gameDataController.GameAlreadyLaunched();
        game_.Parts().gameDataController.UpdateBatteryList(1, 3);
        game_.Parts().gameDataController.SetCoolerUpgradeLevel(9, dv::CoolerData::highestLevel);
        game_.Parts().coolerData.UpdateCoolerUpgradeListLevel();
        game_.Parts().cryptaData.UpdateBitcoinAmount(8);
        ui_.Scenes().LoadScene("upgrade");
        Settle();
        Press("Tab3/Header");
        Settle();
        if (withPopup) Press("Cooler_1/UpgradeBtn");
        Settle();
        filled_ = ui_.Find("Cooler_9") != nullptr && ui_.Find("PopupUpgradeCooler")->IsActiveInHierarchy() == withPopup;
    }

    const dv::DrawList& Frame() {
        clock_.Advance(kFrame);
        ui_.Step();
        return ui_.Draw();
    }
    bool IsFilled() const { return filled_; }

private:
    // Long enough for the shop's and the popup's fades.
    void Settle() {
        for (int i = 0; i < 60; ++i) Frame();
    }
    void Press(const char* path) {
        if (dv::Node* node = ui_.FindPath(path); node && node->GetButton() && node->GetButton()->action)
            node->GetButton()->action();
    }

    bool filled_ = false;
};

void OurFrame(benchmark::State& state, bool withPopup, const char* name) {
    Drawing drawing;
    CoolerScreen screen(withPopup);
    if (!screen.IsFilled()) state.SkipWithError("the cooler screen is not shown as it should be");
    for (auto _ : state) {
        const dv::DrawList& list = screen.Frame();
        drawing.text.BeginFrame();
        drawing.target.Render(list);
    }
    SaveShot(drawing.target, std::string("coolers_our_") + name);
}

void BareFrame(benchmark::State& state, bool withPopup, const char* name) {
    Drawing drawing;
    CoolerScreen screen(withPopup);
    const BarePlan plan(drawing, screen.Frame());
    for (auto _ : state) plan.Draw();
    SaveShot(drawing.target, std::string("coolers_bare_") + name);
}

void CoolerCardsOurs(benchmark::State& state) { OurFrame(state, false, "cards"); }
void CoolerCardsBare(benchmark::State& state) { BareFrame(state, false, "cards"); }
void CoolerPopupOurs(benchmark::State& state) { OurFrame(state, true, "popup"); }
void CoolerPopupBare(benchmark::State& state) { BareFrame(state, true, "popup"); }

BENCHMARK(CoolerCardsOurs)->Unit(benchmark::kMicrosecond);
BENCHMARK(CoolerCardsBare)->Unit(benchmark::kMicrosecond);
BENCHMARK(CoolerPopupOurs)->Unit(benchmark::kMicrosecond);
BENCHMARK(CoolerPopupBare)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
