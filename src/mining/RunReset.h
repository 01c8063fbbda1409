#pragma once

namespace dv {

class CoolerData;
class CryptaData;
class GameDataController;
class GameUpgradeData;
class ItemData;
class MiningData;
class MiningEngineController;
class WorkerData;

// What a reset touches: the store, every catalogue the next run starts from, and the engine.
struct RunResetParts {
    GameDataController& data;
    CryptaData& crypta;
    ItemData& items;
    MiningData& mining;
    MiningEngineController& engine;
    const CoolerData& coolers;
    const GameUpgradeData& lab;
    WorkerData& workers;
};

// The game reset the player confirms in the reset popup: ends the run, turns its passive
// crystals into active ones and starts the next run with what the lab grants. The store,
// the engine and the catalogues live on; the main screen plays the click before and loads
// "home" after.
class RunReset {
public:
    static constexpr int kCoolerMoreCrystals = 6;

    explicit RunReset(const RunResetParts& parts) : parts_(parts) {}

    void ResetGame();
    // Passive crystals become active ones, with cooler 6's extra percent.
    void UpdateResetCrystals();
    // The lab's starting money, and starting workers each owning the starting item.
    void SetGameStartingData();

private:
    RunResetParts parts_;
};

}  // namespace dv
