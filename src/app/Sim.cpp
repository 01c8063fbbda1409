#include "app/Sim.h"

#include <iostream>
#include <random>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "core/Game.h"
#include "core/GameDataController.h"
#include "core/GameLifecycle.h"
#include "market/CryptaData.h"
#include "mining/MiningData.h"
#include "mining/MiningEngineController.h"
#include "platform/Clock.h"
#include "platform/DesktopDevice.h"
#include "platform/Localization.h"
#include "platform/ManualTime.h"
#include "platform/Random.h"
#include "platform/Scheduler.h"
#include "platform/SqlitePreferenceStore.h"
#include "workers/WorkerData.h"

namespace dv {

namespace {

constexpr double kSecondsPerHour = 3600;
constexpr int kFirstItem = 1;

std::unique_ptr<SqlitePreferenceStore> OpenSave(const SaveLocation& location) {
    try {
        location.EnsureExists();
    } catch (const std::filesystem::filesystem_error& e) {
        throw SaveError("cannot make the save folder " + location.DataDir().string() + ": " + e.what());
    }
    return std::make_unique<SqlitePreferenceStore>(location);
}

}  // namespace

Sim::Sim(CLI::App& app) {
    sim_ = app.add_subcommand("sim", "Play the save for some hours of game time, no window, and print the outcome");
    sim_->add_option("--hours", hours_, "Hours of game time to play")
        ->required()
        ->check(CLI::NonNegativeNumber)
        ->option_text("H");
    sim_->add_option("--workers", workers_, "Hire this many more workers at the start, free")
        ->check(CLI::Range(0, WorkerData::kWorkerCount))
        ->option_text("N");
    sim_->add_option("--sell-every", sellEvery_, "Sell every coin but Bitcoin every S seconds")
        ->check(CLI::PositiveNumber)
        ->option_text("S");
}

bool Sim::WasChosen() const { return sim_->parsed(); }

int Sim::Run(const SaveLocation& location, std::optional<std::uint64_t> seed) const {
    std::unique_ptr<SqlitePreferenceStore> prefs = OpenSave(location);
    if (!prefs->OpenReport().message.empty()) std::cerr << "digvault: " << prefs->OpenReport().message << "\n";
    ManualClock clock{SystemClock{}.Now()};
    Mt19937Random random{seed.value_or(std::random_device{}())};
    Scheduler scheduler{clock};
    DesktopDevice device{location};
    KeyLocalization localization;
    Game game{Platform{*prefs, clock, random, scheduler, device, localization}};
    GameLifecycle lifecycle{game};
    lifecycle.StartUp();
    HireWorkers(game, workers_);
    if (sellEvery_ > 0) scheduler.Repeat(sellEvery_, sellEvery_, [&game] { game.Engine().SellAllCrypta(); });
    const double seconds = hours_ * kSecondsPerHour;
    AdvanceThroughDueTimes(clock, scheduler, seconds);
    lifecycle.OnQuit();
    std::cout << ResultJson(game, seconds) << "\n";
    return 0;
}

void Sim::HireWorkers(Game& game, int count) {
    GameDataController& data = game.Data();
    for (int hired = 0; hired < count && data.GetWorkersAmount() < WorkerData::kWorkerCount; ++hired) {
        game.Workers().HireNewWorker();
        const int workerId = data.GetWorkersAmount();
        data.UpdateItemSelectedByWorker(workerId, kFirstItem);
        game.Mining().UpdateMiningFormula(workerId);
    }
}

std::string Sim::ResultJson(Game& game, double seconds) {
    GameDataController& data = game.Data();
    nlohmann::ordered_json coins = nlohmann::ordered_json::object();
    for (const auto& [id, coin] : game.Crypta().GetCryptaList())
        if (coin.GetAmount() > 0) coins[std::to_string(id)] = coin.GetAmount();
    nlohmann::ordered_json result;
    result["seconds"] = seconds;
    result["money"] = data.GetPlayerMoney();
    result["activeCrystals"] = data.GetPlayerActiveCrystals();
    result["passiveCrystals"] = data.GetPlayerPassiveCrystals();
    result["coins"] = coins;
    result["workers"] = game.Workers().GetWorkerMiningDataList();
    result["totalMined"] = game.Workers().GetTotalWorkerMined();
    return result.dump();
}

}  // namespace dv
