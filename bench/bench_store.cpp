// The game-state store over the save on disk and over the in-memory save, side by side.
// Run: bench_store --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <stdlib.h>

#include <filesystem>
#include <memory>

#include <benchmark/benchmark.h>

#include "game/Game.h"
#include "core/GameDataController.h"
#include "market/CryptaData.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/Localization.h"
#include "platform/MemoryPreferenceStore.h"
#include "platform/Random.h"
#include "platform/Scheduler.h"
#include "platform/SqlitePreferenceStore.h"
#include "workers/WorkerData.h"

namespace dv {
namespace {

class QuietDevice : public Device {
public:
    std::string SystemLanguage() const override { return "en"; }
    std::string DeviceId() const override { return "bench"; }
    void OpenUrl(const std::string&) override {}
};

struct MemorySave {
    MemoryPreferenceStore prefs;
};

// A real save file in a fresh folder on the same disk as /tmp.
struct DiskSave {
    std::filesystem::path dir = MakeDir();
    SqlitePreferenceStore prefs{SaveLocation{dir}};
    ~DiskSave() { std::filesystem::remove_all(dir); }

    static std::filesystem::path MakeDir() {
        char pattern[] = "/tmp/dv-bench-store-XXXXXX";
        return mkdtemp(pattern);
    }
};

// A game over the save, with the player's money and lists already written once.
template <typename Save>
struct BenchGame {
    Save save;
    SystemClock clock;
    Mt19937Random random{1};
    Scheduler scheduler{clock};
    QuietDevice device;
    KeyLocalization localization;
    Game game{Platform{save.prefs, clock, random, scheduler, device, localization}};

    BenchGame() {
        game.Data().UpdatePlayerMoneyBy(123456.789);
        game.Data().UpdatePurchasedItemList(0, 3, true);
    }

    void HireWorkers(int count) {
        WorkerData& workers = game.Workers();
        for (int id = 1; id <= count; ++id) {
            workers.HireNewWorker();
            workers.UpdateMinedAmount(id, 1000.5 * id);
        }
        for (int coin = 1; coin <= 54; ++coin) game.Crypta().UpdateCryptaAmount(coin, 0.25 * coin);
    }
};

template <typename Save>
void BM_GetPlayerMoney(benchmark::State& state) {
    BenchGame<Save> bench;
    for (auto _ : state) benchmark::DoNotOptimize(bench.game.Data().GetPlayerMoney());
}

template <typename Save>
void BM_UpdatePlayerMoneyBy(benchmark::State& state) {
    BenchGame<Save> bench;
    for (auto _ : state) bench.game.Data().UpdatePlayerMoneyBy(1.25);
}

template <typename Save>
void BM_GetPurchasedItemList(benchmark::State& state) {
    BenchGame<Save> bench;
    for (auto _ : state) benchmark::DoNotOptimize(bench.game.Data().GetPurchasedItemList(0));
}

template <typename Save>
void BM_LocalSaveGame105Workers(benchmark::State& state) {
    BenchGame<Save> bench;
    bench.HireWorkers(WorkerData::kWorkerCount);
    for (auto _ : state) bench.game.Data().LocalSaveGame();
}

BENCHMARK_TEMPLATE(BM_GetPlayerMoney, DiskSave);
BENCHMARK_TEMPLATE(BM_GetPlayerMoney, MemorySave);
BENCHMARK_TEMPLATE(BM_UpdatePlayerMoneyBy, DiskSave);
BENCHMARK_TEMPLATE(BM_UpdatePlayerMoneyBy, MemorySave);
BENCHMARK_TEMPLATE(BM_GetPurchasedItemList, DiskSave);
BENCHMARK_TEMPLATE(BM_GetPurchasedItemList, MemorySave);
BENCHMARK_TEMPLATE(BM_LocalSaveGame105Workers, DiskSave)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_LocalSaveGame105Workers, MemorySave)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dv

BENCHMARK_MAIN();
