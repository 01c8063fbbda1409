#pragma once

#include <memory>

#include "core/Scenes.h"

namespace dv {

class PreferenceStore;
class Clock;
class Random;
class Scheduler;
class Device;
class Localization;

class GameDataController;
class CryptaData;
class CoolerData;
class GameUpgradeData;
class ItemData;
class InsertBonusData;
class WorkerData;
class MiningData;
class MiningEngineController;
class LeaderboardUpload;

// The platform parts a game runs over: real ones in the app, test ones in tests.
struct Platform {
    PreferenceStore& prefs;
    Clock& clock;
    Random& random;
    Scheduler& scheduler;
    Device& device;
    Localization& localization;
};

// Owns every long-lived part of the game: the store, the catalogues, the engine.
// Built once at start-up and kept until the process ends; a reset never rebuilds it.
class Game {
public:
    explicit Game(Platform platform);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    const Platform& GetPlatform() const { return platform_; }
    PreferenceStore& Prefs() const { return platform_.prefs; }
    Clock& GetClock() const { return platform_.clock; }
    Random& GetRandom() const { return platform_.random; }
    Scheduler& GetScheduler() const { return platform_.scheduler; }
    Device& GetDevice() const { return platform_.device; }
    Localization& GetLocalization() const { return platform_.localization; }

    GameDataController& Data() { return *data_; }
    // The coin catalogue is built on first use, after the store and the language exist.
    CryptaData& Crypta();
    // Parameters handed from one screen to the next.
    Scenes& GetScenes() { return scenes_; }
    // Built on first use with the saved levels of that moment, coolers before the lab.
    CoolerData& Coolers();
    GameUpgradeData& Lab();
    // Built on first use; items and workers are priced by the coolers and the lab,
    // which therefore come up before them.
    ItemData& Items();
    InsertBonusData& InsertBonus();
    WorkerData& Workers();
    MiningData& Mining();
    // The mining engine, created on first use: the start-up asks for it once, after the
    // store, and from then on its timers run. FindEngine answers null before that, for the
    // saves and the reset that may run without it.
    MiningEngineController& Engine();
    MiningEngineController* FindEngine() { return engine_.get(); }
    // The top-list client, set before the engine starts so its first upload goes out.
    void SetLeaderboardUpload(LeaderboardUpload* upload) { leaderboardUpload_ = upload; }
    LeaderboardUpload* FindLeaderboardUpload() const { return leaderboardUpload_; }

private:
    Platform platform_;
    std::unique_ptr<GameDataController> data_;
    std::unique_ptr<CryptaData> crypta_;
    Scenes scenes_;
    std::unique_ptr<CoolerData> coolers_;
    std::unique_ptr<GameUpgradeData> lab_;
    std::unique_ptr<ItemData> items_;
    std::unique_ptr<InsertBonusData> insertBonus_;
    std::unique_ptr<WorkerData> workers_;
    std::unique_ptr<MiningData> mining_;
    LeaderboardUpload* leaderboardUpload_ = nullptr;
    // Last, so it goes first: its timers stop before the catalogues they read are gone.
    std::unique_ptr<MiningEngineController> engine_;
};

}  // namespace dv
