#pragma once

#include "core/ActionResult.h"

namespace dv {

class CoolerData;
class CryptaData;
class GameDataController;
class GameUpgradeData;
class ItemData;
class MiningData;
class MiningEngineController;
class WorkerData;
class WorkerHire;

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
    WorkerHire& hire;
};

// The game reset the player confirms in the reset popup: ends the run, turns its passive
// crystals into active ones and starts the next run with what the lab grants. The store,
// the engine and the catalogues live on; the main screen plays the click before and loads
// "home" after.
class RunReset {
public:
    static constexpr int kCoolerMoreCrystals = 6;

    explicit RunReset(const RunResetParts& parts) : parts_(parts) {}

    // The whole reset lands in the save at once: killed halfway, the game comes back with
    // the old run or the new one, never a mix. A reset can always be done; NotSaved when the
    // save refused it, and then the old run goes on as it was.
    ActionResult ResetGame(ActionMode mode = ActionMode::Execute);
    // Passive crystals become active ones, with cooler 6's extra percent.
    void UpdateResetCrystals();
    // The lab's starting money, and starting workers each owning the starting item.
    void SetGameStartingData();

private:
    void StartNextRun();
    // The formula, the lists and the automatic sale from what the save holds.
    void RecomputeFromSave();

    RunResetParts parts_;
};

}  // namespace dv
