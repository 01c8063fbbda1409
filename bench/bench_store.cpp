// The game-state store over the save on disk and over the in-memory save, side by side;
// a sale's whole transaction beside the bare library committing one row.
// Run: bench_store --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

#include "core/GameDataController.h"
#include "core/JsonHelper.h"
#include "core/NumberText.h"
#include "game/Game.h"
#include "market/CryptaData.h"
#include "mining/MiningEngineController.h"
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
        game.Parts().gameDataController.UpdatePlayerMoneyBy(123456.789);
        game.Parts().gameDataController.UpdatePurchasedItemList(0, 3, true);
    }

    void HireWorkers(int count) {
        WorkerData& workers = game.Parts().workerData;
        for (int id = 1; id <= count; ++id) {
            workers.HireNewWorker();
            workers.UpdateMinedAmount(id, 1000.5 * id);
        }
        for (int coin = 1; coin <= 54; ++coin) game.Parts().cryptaData.UpdateCryptaAmount(coin, 0.25 * coin);
    }
};

template <typename Save>
void BM_GetPlayerMoney(benchmark::State& state) {
    BenchGame<Save> bench;
    for (auto _ : state) benchmark::DoNotOptimize(bench.game.Parts().gameDataController.GetPlayerMoney());
}

template <typename Save>
void BM_UpdatePlayerMoneyBy(benchmark::State& state) {
    BenchGame<Save> bench;
    for (auto _ : state) bench.game.Parts().gameDataController.UpdatePlayerMoneyBy(1.25);
}

template <typename Save>
void BM_GetPurchasedItemList(benchmark::State& state) {
    BenchGame<Save> bench;
    for (auto _ : state) benchmark::DoNotOptimize(bench.game.Parts().gameDataController.GetPurchasedItemList(0));
}

template <typename Save>
void BM_LocalSaveGame105Workers(benchmark::State& state) {
    BenchGame<Save> bench;
    bench.HireWorkers(WorkerData::kWorkerCount);
    for (auto _ : state) bench.game.Parts().gameDataController.LocalSaveGame();
}

// A save after some play: about a hundred keys, the lists at their real lengths.
void FillLikeAPlayedSave(PreferenceStore& prefs) {
    std::vector<double> coins(54);
    for (std::size_t i = 0; i < coins.size(); ++i) coins[i] = 1234.5678 * static_cast<double>(i);
    prefs.SetString("money", ToNumberText(123456.789));
    prefs.SetString("passivecrystals", ToNumberText(17));
    prefs.SetString("crystalearningdata", JsonHelper::ToJson(std::vector<double>{9876543.21, 10000000}));
    prefs.SetString("minedcryptaamountlist", JsonHelper::ToJson(coins));
    prefs.SetString("bonusmininglevelList", JsonHelper::ToJson(std::vector<double>(54, 3)));
    prefs.SetString("lastplayedtime", "03/12/2024 10:00:00");
    std::vector<bool> bought(52, false);
    for (std::size_t i = 0; i < 12; ++i) bought[i] = true;
    for (int miner = 0; miner <= 80; ++miner)
        prefs.SetString("purchaseditemlist" + std::to_string(miner), JsonHelper::ToJson(bought));
    prefs.SetString("workerminingdatalist", JsonHelper::ToJson(std::vector<double>(80, 987654.321)));
    prefs.SetString("itemremovelist", JsonHelper::ToJson(std::vector<std::string>(52)));
    for (int i = 0; i < 12; ++i) prefs.SetInt("setting" + std::to_string(i), i);
    prefs.Flush();
}

// What a sale writes with the engine's state: the money, the held coins, the crystal
// progress, the passive crystals and the time of play.
struct SaleValues {
    std::string coins;
    double money = 1000;

    std::vector<std::pair<const char*, std::string>> Next() {
        money += 1.25;
        return {{"money", ToNumberText(money)},
                {"minedcryptaamountlist", coins},
                {"crystalearningdata", JsonHelper::ToJson(std::vector<double>{9876543.21 - money, 10000000})},
                {"passivecrystals", ToNumberText(money / 1000)},
                {"lastplayedtime", "03/12/2024 10:00:00"}};
    }
};

// The bare library on a copy of the same played save, with the save's settings (exclusive,
// WAL, synchronous=NORMAL, a log that starts from nothing after each checkpoint), changing
// rows in place as the store does.
class BareSave {
public:
    explicit BareSave(const std::filesystem::path& save) : dir_(DiskSave::MakeDir()) {
        const std::filesystem::path file = dir_ / "save.db";
        std::filesystem::copy_file(save, file);
        sqlite3_open(file.c_str(), &db_);
        sqlite3_exec(db_,
                     "PRAGMA locking_mode=EXCLUSIVE; PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; "
                     "PRAGMA journal_size_limit=0",
                     nullptr, nullptr, nullptr);
        sqlite3_prepare_v2(db_, "UPDATE prefs SET value = ?2 WHERE key = ?1", -1, &update_, nullptr);
        sqlite3_prepare_v2(db_, "BEGIN IMMEDIATE", -1, &begin_, nullptr);
        sqlite3_prepare_v2(db_, "COMMIT", -1, &commit_, nullptr);
    }
    ~BareSave() {
        for (sqlite3_stmt* stmt : {update_, begin_, commit_}) sqlite3_finalize(stmt);
        sqlite3_close(db_);
        std::filesystem::remove_all(dir_);
    }

    bool Put(const char* key, const std::string& text) {
        sqlite3_bind_text(update_, 1, key, -1, SQLITE_STATIC);
        sqlite3_bind_text(update_, 2, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
        return Step(update_);
    }
    bool Begin() { return Step(begin_); }
    bool Commit() { return Step(commit_); }

private:
    static bool Step(sqlite3_stmt* stmt) {
        const bool done = sqlite3_step(stmt) == SQLITE_DONE;
        sqlite3_reset(stmt);
        return done;
    }

    std::filesystem::path dir_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* update_ = nullptr;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
};

// The target: a sale's whole transaction at most 1.5 times BM_BareCommitOneRow.
void BM_SaleTransaction(benchmark::State& state) {
    DiskSave save;
    FillLikeAPlayedSave(save.prefs);
    SaleValues sale{save.prefs.GetString("minedcryptaamountlist", "")};
    for (auto _ : state) {
        const auto values = sale.Next();
        save.prefs.Transaction([&] {
            for (const auto& [key, text] : values) save.prefs.SetString(key, text);
        });
    }
}

// The game's own sale over the same played save: the engine prices the coin and commits the
// money, the held coins, the crystal progress and the passive crystals in one transaction.
void BM_GameSale(benchmark::State& state) {
    BenchGame<DiskSave> bench;
    FillLikeAPlayedSave(bench.save.prefs);
    MiningEngineController& engine = bench.game.Parts().miningEngineController;
    engine.Start();
    Crypta& coin = bench.game.Parts().cryptaData.GetCoinData(2);
    for (auto _ : state) {
        coin.UpdateAmount(3.5);
        if (!engine.SellCryptaById(2).IsDone()) state.SkipWithError("the sale failed");
    }
}

void BM_BareSaleTransaction(benchmark::State& state) {
    DiskSave save;
    FillLikeAPlayedSave(save.prefs);
    SaleValues sale{save.prefs.GetString("minedcryptaamountlist", "")};
    BareSave bare{save.dir / "save.db"};
    for (auto _ : state) {
        const auto values = sale.Next();
        bool done = bare.Begin();
        for (const auto& [key, text] : values) done = bare.Put(key, text) && done;
        if (!bare.Commit() || !done) state.SkipWithError("the bare sale failed");
    }
}

void BM_BareCommitOneRow(benchmark::State& state) {
    DiskSave save;
    FillLikeAPlayedSave(save.prefs);
    BareSave bare{save.dir / "save.db"};
    double money = 1000;
    for (auto _ : state)
        if (!bare.Put("money", ToNumberText(money += 1.25))) state.SkipWithError("the bare commit failed");
}

BENCHMARK(BM_SaleTransaction);
BENCHMARK(BM_GameSale);
BENCHMARK(BM_BareSaleTransaction);
BENCHMARK(BM_BareCommitOneRow);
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
