#pragma once

#include <string>

namespace dv {

class Game;
class ManualClock;

// What a simulated run does: hours of game time, workers hired for free at the start,
// and a sale of every coin every so many seconds (0: never).
struct SimulationPlan {
    double hours = 0;
    int workers = 0;
    double sellEvery = 0;
};

// A run of the real game with no window under a manual clock: time jumps from one due
// timer to the next, so a day of play takes seconds.
class Simulation {
public:
    // The game must run over `clock`. Starts it up, hires, plays, and saves as a quit would;
    // the seconds of game time played.
    static double Play(Game& game, ManualClock& clock, const SimulationPlan& plan);
    // Up to `count` more workers, hired as the workers panel does but without charging.
    static void HireWorkers(Game& game, int count);
    // {"seconds", "money", "activeCrystals", "passiveCrystals", "coins", "workers", "totalMined"}.
    static std::string ResultJson(Game& game, double seconds);
};

}  // namespace dv
