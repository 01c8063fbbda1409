#include "app/Sim.h"

#include <fmt/format.h>
#include <CLI/CLI.hpp>
#include <cmath>
#include <iostream>
#include <memory>
#include <random>

#include "core/SavedKeys.h"
#include "game/Game.h"
#include "platform/Clock.h"
#include "platform/DesktopDevice.h"
#include "platform/Localization.h"
#include "platform/Random.h"
#include "platform/Scheduler.h"
#include "platform/SqlitePreferenceStore.h"
#include "workers/WorkerData.h"

namespace dv {

namespace {

// Past these the run would not end: game time in doubles stops moving at huge hours, and a
// sale every few nanoseconds is billions of sales an hour.
constexpr double kMostHours = 10000;
constexpr double kShortestSalePeriod = 0.1;

// Also refuses "nan" and "inf", which the stock range checks let through.
CLI::Validator FiniteBetween(double lowest, double highest) {
    return CLI::Validator(
        [lowest, highest](std::string& input) -> std::string {
            double value = 0;
            if (CLI::detail::lexical_cast(input, value) && std::isfinite(value) && value >= lowest && value <= highest)
                return {};
            return fmt::format("{} is not a number from {} to {}", input, lowest, highest);
        },
        fmt::format("NUMBER in [{} - {}]", lowest, highest));
}

}  // namespace

Sim::Sim(CLI::App& app) {
    sim_ = app.add_subcommand("sim", "Play the save for some hours of game time, no window, and print the outcome");
    sim_->add_option("--hours", plan_.hours, "Hours of game time to play")
        ->required()
        ->check(FiniteBetween(0, kMostHours))
        ->option_text("H");
    sim_->add_option("--workers", plan_.workers, "Hire this many more workers at the start, free")
        ->check(CLI::Range(0, WorkerData::kWorkerCount))
        ->option_text("N");
    sim_->add_option("--sell-every", plan_.sellEvery, "Sell every coin but Bitcoin every S seconds")
        ->check(FiniteBetween(kShortestSalePeriod, kMostHours * 3600))
        ->option_text("S");
}

bool Sim::WasChosen() const { return sim_->parsed(); }

// Words are not needed: the outcome is numbers, so the coin names stay their keys.
int Sim::Run(const SaveLocation& location, std::optional<std::uint64_t> seed) const {
    // A broken save is told of by the store itself as it opens.
    auto prefs = std::make_unique<SqlitePreferenceStore>(location, FindUnreadableSavedValue);
    ManualClock clock{SystemClock{}.Now()};
    Mt19937Random random{seed.value_or(std::random_device{}())};
    Scheduler scheduler{clock};
    DesktopDevice device{location};
    KeyLocalization localization;
    Game game{Platform{*prefs, clock, random, scheduler, device, localization}};
    const double seconds = Simulation::Play(game, clock, plan_);
    std::cout << Simulation::ResultJson(game, seconds) << "\n";
    prefs->BackUpAfterCleanRun();
    return 0;
}

}  // namespace dv
