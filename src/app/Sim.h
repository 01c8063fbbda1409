#pragma once

#include <cstdint>
#include <optional>

#include "game/Simulation.h"
#include "platform/SaveLocation.h"

namespace CLI {
class App;
}

namespace dv {

// `digvault sim --hours H [--workers N] [--sell-every S]`: plays the save for H hours of
// game time with no window, as fast as the timers allow, saves, and prints the outcome as
// one JSON object. The engine is the real one; only the clock is a manual one.
class Sim {
public:
    explicit Sim(CLI::App& app);

    bool WasChosen() const;
    // Throws SaveError (and SaveInUseError) from opening the save.
    int Run(const SaveLocation& location, std::optional<std::uint64_t> seed) const;

private:
    CLI::App* sim_;
    SimulationPlan plan_;
};

}  // namespace dv
