#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/SaveLocation.h"

namespace CLI {
class App;
}

namespace dv {

class Game;

// `digvault sim --hours H [--workers N] [--sell-every S]`: plays the save for H hours of
// game time with no window, as fast as the timers allow, saves, and prints the outcome as
// one JSON object. The engine is the real one; only the clock is a manual one.
class Sim {
public:
    explicit Sim(CLI::App& app);

    bool WasChosen() const;
    // Throws SaveError (and SaveInUseError) from opening the save.
    int Run(const SaveLocation& location, std::optional<std::uint64_t> seed) const;

    // Hires up to `count` more workers as the workers panel does, without charging.
    static void HireWorkers(Game& game, int count);
    // {"seconds", "money", "activeCrystals", "passiveCrystals", "coins", "workers", "totalMined"}.
    static std::string ResultJson(Game& game, double seconds);

private:
    CLI::App* sim_;
    double hours_ = 0;
    int workers_ = 0;
    double sellEvery_ = 0;
};

}  // namespace dv
