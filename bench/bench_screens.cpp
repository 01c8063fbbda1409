// One whole frame (update, layout, draw with the software renderer at 1280x720) of the
// game's busiest screens as a player fills them, each beside bare SDL2 drawing of the very
// same rectangles, pictures and texts, prepared before the loop (and, as hand-written
// drawing would, without what lies outside its list's clip): "home" with every coin in
// its coin list and 30 coins falling, "bank" with 53 rows, "upgrade" with the 52-item shop
// and "workers" with all 105 workers hired.
#include <benchmark/benchmark.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "BareDrawing.h"
#include "BenchGame.h"
#include "core/Scenes.h"
#include "game/Game.h"
#include "kit/ScreenContext.h"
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
#include "workers/WorkerHire.h"
#include "workers/screens/WorkersShopController.h"

namespace {

using namespace bench;

constexpr double kFrame = 1.0 / 60;
constexpr int kFallingCoins = 30;
// A coin falls for 2 seconds: one drop every 4 frames keeps 30 in the air.
constexpr int kFramesPerDrop = 120 / kFallingCoins;

int ShownChildren(const dv::Node* node, std::string_view prefix) {
    if (node == nullptr) return 0;
    int shown = 0;
    for (const dv::Node* child : node->Children())
        shown += child->IsActiveSelf() && child->Name().substr(0, prefix.size()) == prefix ? 1 : 0;
    return shown;
}

// The real game over an in-memory save and the real texts, on one of its screens.
class GameScreen : private bench::RealGame {
public:
    using Setup = std::function<void(dv::Game&)>;

    GameScreen(const char* scene, const Setup& setup, bool coinsFalling = false) : coinsFalling_(coinsFalling) {
        setup(game_);
        ui_.Scenes().LoadScene(scene);
        // Long enough for the shop's fade, the first price change and a full sky of coins.
        for (int i = 0; i < 240; ++i) Frame();
    }

    const dv::DrawList& Frame() {
        if (coinsFalling_ && frame_++ % kFramesPerDrop == 0)
            game_.Parts().miningEngineController.DropCoin(1.3, 2 + frame_ % 50, 0);
        clock_.Advance(kFrame);
        ui_.Step();
        return ui_.Draw();
    }
    dv::UiRuntime& Ui() { return ui_; }

private:
    bool coinsFalling_;
    int frame_ = 0;
};

// Every coin held, so every coin is mined and listed.
void HoldEveryCoin(dv::Game& game) {
    for (int id = 1; id <= dv::CryptaData::kCoinCount; ++id) game.Parts().cryptaData.UpdateCryptaAmount(id, 10.5 * id);
    game.Parts().miningData.UpdateMiningCoinsList();
}

void HireEveryWorker(dv::Game& game) {
    dv::WorkerHire& hire = game.Parts().workerHire;
    while (hire.GrantWorker(1) != 0) {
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
