/*
 * Plays a game on a manual clock and reports where it ended. Play starts the lifecycle, grants the
 * workers and sets up the repeating sale before it moves the clock, then quits. It returns the
 * planned length in seconds, which ResultJson, called afterwards, writes beside the figures it
 * reads from the game.
 */
#include "game/Simulation.h"

#include <nlohmann/json.hpp>

#include "core/GameDataController.h"
#include "game/Game.h"
#include "market/CryptaData.h"
#include "mining/GameLifecycle.h"
#include "mining/MiningEngineController.h"
#include "platform/ManualTime.h"
#include "platform/Scheduler.h"
#include "workers/WorkerData.h"
#include "workers/WorkerHire.h"

namespace dv {

namespace {

constexpr double kSecondsPerHour = 3600;

}  // namespace

double Simulation::Play(Game& game, ManualClock& clock, const SimulationPlan& plan) {
    GameLifecycle& lifecycle = game.Parts().gameLifecycle;
    lifecycle.StartUp();
    HireWorkers(game, plan.workers);
    Scheduler& scheduler = game.Parts().scheduler;
    // Stays 0 when no sale is planned, and Cancel below then receives that 0.
    TaskId sale = 0;
    if (plan.sellEvery > 0)
        sale = scheduler.Repeat(plan.sellEvery, plan.sellEvery,
                                [&game] { game.Parts().miningEngineController.SellAllCrypta(); });
    const double seconds = plan.hours * kSecondsPerHour;
    AdvanceThroughDueTimes(clock, scheduler, seconds);
    // The callback holds a reference to the game, so the sale must not outlive this call.
    scheduler.Cancel(sale);
    lifecycle.OnQuit();
    return seconds;
}

// Workers granted as the lab grants them: the worker, item and draw list of a hire, at no price.
void Simulation::HireWorkers(Game& game, int count) {
    WorkerHire& hire = game.Parts().workerHire;
    // A grant of 0 ends the hiring early, so fewer than `count` workers may join.
    for (int hired = 0; hired < count; ++hired)
        if (hire.GrantWorker(1) == 0) return;
}

std::string Simulation::ResultJson(Game& game, double seconds) {
    GameDataController& data = game.Parts().gameDataController;
    nlohmann::ordered_json coins = nlohmann::ordered_json::object();
    // Coins the player holds none of are left out; with none held, "coins" is an empty object.
    for (const auto& [id, coin] : game.Parts().cryptaData.GetCryptaList())
        if (coin.GetAmount() > 0) coins[std::to_string(id)] = coin.GetAmount();
    nlohmann::ordered_json result;
    result["seconds"] = seconds;
    result["money"] = data.GetPlayerMoney();
    result["activeCrystals"] = data.GetPlayerActiveCrystals();
    result["passiveCrystals"] = data.GetPlayerPassiveCrystals();
    result["coins"] = coins;
    result["workers"] = game.Parts().workerData.GetWorkerMiningDataList();
    result["totalMined"] = game.Parts().workerData.GetTotalWorkerMined();
    return result.dump();
}

}  // namespace dv
