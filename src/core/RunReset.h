#pragma once

namespace dv {

class Game;

// The game reset the player confirms in the reset popup: ends the run, turns its passive
// crystals into active ones and starts the next run with what the lab grants. The store,
// the engine and the catalogues live on; the main screen plays the click before and loads
// "home" after.
class RunReset {
public:
    static constexpr int kCoolerMoreCrystals = 6;
    static constexpr int kLabStartingMoney = 1;
    static constexpr int kLabStartingItem = 2;
    static constexpr int kLabStartingWorkersAmount = 3;

    explicit RunReset(Game& game) : game_(game) {}

    void ResetGame();
    // Passive crystals become active ones, with cooler 6's extra percent.
    void UpdateResetCrystals();
    // The lab's starting money, and starting workers each owning the starting item.
    void SetGameStartingData();

private:
    Game& game_;
};

}  // namespace dv
