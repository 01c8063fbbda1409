#include <stdlib.h>

#include <filesystem>
#include <vector>

#include <benchmark/benchmark.h>

#include "../tests/support/TestPlatform.h"
#include "core/GameDataController.h"
#include "core/JsonHelper.h"
#include "game/Simulation.h"
#include "market/CryptaData.h"
#include "mining/MiningData.h"
#include "mining/MiningEngineController.h"
#include "platform/SqlitePreferenceStore.h"
#include "workers/WorkerData.h"

namespace {

using namespace dv;

// Lab upgrade 4 at its last level: a worker pass every 0.29 s.
const std::string kFastestWorkers = JsonHelper::ToJson(std::vector<int>{1, 1, 1, 45, 1, 1, 1, 1, 1});

// Every worker hired with the same item; item 1 leaves 47 draws in 100 empty, item 52 none.
void BM_WorkerPass105(benchmark::State& state) {
    test::TestPlatform tp;
    Game game{tp.Parts()};
    game.Parts().miningEngineController.Start();
    Simulation::HireWorkers(game, WorkerData::kWorkerCount);
    const int item = static_cast<int>(state.range(0));
    for (int worker = 1; worker <= WorkerData::kWorkerCount; ++worker) {
        game.Parts().gameDataController.UpdateItemSelectedByWorker(worker, item);
        game.Parts().miningData.UpdateMiningFormula(worker);
    }
    for (auto _ : state) game.Parts().miningEngineController.MineWorkersPass();
}
BENCHMARK(BM_WorkerPass105)->Arg(1)->Arg(52)->Unit(benchmark::kMicrosecond);

struct IgnoredDrops : CoinDropView {
    void DropCoin(double, int, int) override {}
};

// A pass followed by 4 s of the timers it leaves (every drop delay, one price change, a
// periodic save in 15), without (0) and with (1) the falling coins on screen, which add
// 105 delayed drops a pass: the difference of the two is what the drops cost.
void BM_WorkerPass105AndTimers(benchmark::State& state) {
    test::TestPlatform tp;
    Game game{tp.Parts()};
    MiningEngineController& engine = game.Parts().miningEngineController;
    engine.Start();
    Simulation::HireWorkers(game, WorkerData::kWorkerCount);
    for (int worker = 1; worker <= WorkerData::kWorkerCount; ++worker) {
        game.Parts().gameDataController.UpdateItemSelectedByWorker(worker, 52);
        game.Parts().miningData.UpdateMiningFormula(worker);
    }
    IgnoredDrops drops;
    if (state.range(0) == 1) engine.SetEmitterController(&drops);
    for (auto _ : state) {
        engine.MineWorkersPass();
        tp.clock.Advance(MiningEngineController::maxWorkerDropDelay);
        tp.scheduler.RunTimers();
    }
    engine.SetEmitterController(nullptr);
}
BENCHMARK(BM_WorkerPass105AndTimers)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Every coin held, so all 54 are mined coins and all but Bitcoin move.
void BM_PriceChange54(benchmark::State& state) {
    test::TestPlatform tp;
    tp.prefs.SetString("minedcryptaamountlist", JsonHelper::ToJson(std::vector<double>(CryptaData::kCoinCount, 1)));
    Game game{tp.Parts()};
    game.Parts().miningEngineController.Start();
    if (game.Parts().miningData.GetMiningCoinsList().size() != CryptaData::kCoinCount)
        state.SkipWithError("not all coins mined");
    for (auto _ : state) game.Parts().cryptaData.ChangeSellRate(game.Parts().miningData.GetMiningCoinsList());
}
BENCHMARK(BM_PriceChange54)->Unit(benchmark::kMicrosecond);

// `digvault sim --hours 24 --workers 105` on a save on disk with the fastest workers:
// about 298000 passes, 31 million worker draws.
void BM_Sim24Hours105Workers(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        char pattern[] = "/tmp/dv-bench-engine-XXXXXX";
        const std::filesystem::path dir = mkdtemp(pattern);
        {
            const SaveLocation location{dir};
            SqlitePreferenceStore prefs{location};
            prefs.SetString("gameupgradelevellist", kFastestWorkers);
            test::TestPlatform tp;
            Game game{Platform{prefs, tp.clock, tp.random, tp.scheduler, tp.device, tp.localization}};
            state.ResumeTiming();
            Simulation::Play(game, tp.clock, SimulationPlan{24, WorkerData::kWorkerCount, 0});
            state.PauseTiming();
        }
        std::filesystem::remove_all(dir);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Sim24Hours105Workers)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
