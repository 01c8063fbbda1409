/*
 * Times the rebuilding of the mining formulas for the player and the workers, in one batch and
 * miner by miner, and the drawing of a single coin. Each case sets up its own FullRoom before the
 * timed loop. The coin case also rebuilds the formulas once beforehand, so only the draw is
 * measured.
 */
#include <benchmark/benchmark.h>

#include "../tests/support/TestPlatform.h"
#include "core/GameDataController.h"
#include "items/ItemData.h"
#include "lab/GameUpgradeData.h"
#include "market/CryptaData.h"
#include "mining/MiningData.h"
#include "workers/WorkerData.h"

namespace {

using namespace dv;

// A late game: every worker hired, each on a different item, a battery in the player's item.
struct FullRoom {
    FullRoom() {
        for (int item = 2; item <= 52; ++item) game.Parts().gameDataController.UpdatePurchasedItemList(0, item, true);
        // Miner 0 is the player; workers are numbered from 1.
        game.Parts().gameDataController.UpdateItemSelectedByWorker(0, 52);
        game.Parts().gameDataController.UpdateInsertedItemList(52, 9);
        for (int worker = 1; worker <= WorkerData::kWorkerCount; ++worker) {
            game.Parts().workerData.HireNewWorker();
            // Items wrap after 52: worker 52 gets item 52 and worker 53 gets item 1 again.
            game.Parts().gameDataController.UpdateItemSelectedByWorker(worker, (worker - 1) % 52 + 1);
        }
        game.Parts().itemData.UpdateItemsListDataBatteries();
    }

    // What the engine runs at start-up and after a reset.
    void UpdateMiningFormula() {
        game.Parts().miningData.UpdateMiningFormulas(game.Parts().gameDataController.GetWorkersAmount());
        game.Parts().cryptaData.RecalculateMiningAmounts();
        game.Parts().cryptaData.RecalculateBonusMiningChance();
        game.Parts().miningData.RecalculateWorkerMiningTime(game.Parts().gameUpgradeData.GetGameUpgrade(4));
    }

    // Must stay above game, which is built from its parts.
    test::TestPlatform tp;
    Game game{tp.Parts()};
};

void BM_UpdateMiningFormula(benchmark::State& state) {
    FullRoom room;
    for (auto _ : state) {
        room.UpdateMiningFormula();
        // Using a result keeps the compiler from dropping the work as unused.
        benchmark::DoNotOptimize(room.game.Parts().miningData.GetWorkerCoinsCount(105));
    }
}
BENCHMARK(BM_UpdateMiningFormula)->Unit(benchmark::kMicrosecond);

// The same, rebuilding each miner on its own as single events do: one save read per miner.
void BM_UpdateMiningFormulaMinerByMiner(benchmark::State& state) {
    FullRoom room;
    const int workers = room.game.Parts().gameDataController.GetWorkersAmount();
    for (auto _ : state) {
        // Starts at 0 to include the player, so 105 workers make 106 rebuilds.
        for (int worker = 0; worker <= workers; ++worker) room.game.Parts().miningData.UpdateMiningFormula(worker);
        room.game.Parts().cryptaData.RecalculateMiningAmounts();
        benchmark::DoNotOptimize(room.game.Parts().miningData.GetWorkerCoinsCount(105));
    }
}
BENCHMARK(BM_UpdateMiningFormulaMinerByMiner)->Unit(benchmark::kMicrosecond);

void BM_GetRandomCoin(benchmark::State& state) {
    FullRoom room;
    room.UpdateMiningFormula();
    const MiningData& mining = room.game.Parts().miningData;
    for (auto _ : state) benchmark::DoNotOptimize(mining.GetRandomCoin(0));
}
BENCHMARK(BM_GetRandomCoin);

}  // namespace

BENCHMARK_MAIN();
