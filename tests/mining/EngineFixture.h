#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/GameDataController.h"
#include "core/JsonHelper.h"
#include "game/Game.h"
#include "market/CryptaData.h"
#include "mining/MiningData.h"
#include "mining/MiningEngineController.h"
#include "platform/ManualTime.h"
#include "support/ScriptedRandom.h"
#include "support/TestPlatform.h"
#include "workers/WorkerData.h"

namespace dv::test {

// A game whose engine runs over the test clock and a scripted random. Save what the test
// needs first, then Start(); Run() moves time on through every due timer.
class EngineFixture : public ::testing::Test {
protected:
    TestPlatform tp;
    ScriptedRandom random;
    std::unique_ptr<Game> game;

    Game& Start() {
        game = std::make_unique<Game>(Platform{tp.prefs, tp.clock, random, tp.scheduler, tp.device, tp.localization});
        game->Parts().miningEngineController.Start();
        return *game;
    }

    MiningEngineController& Engine() { return game->Parts().miningEngineController; }
    GameDataController& Data() { return game->Parts().gameDataController; }
    Crypta& Coin(int id) { return game->Parts().cryptaData.GetCoinData(id); }
    void Run(double seconds) { AdvanceThroughDueTimes(tp.clock, tp.scheduler, seconds); }

    // Before Start: the nine lab upgrade or cooler levels, as saved.
    void SaveLabLevels(const std::vector<int>& levels) {
        tp.prefs.SetString("gameupgradelevellist", JsonHelper::ToJson(levels));
    }
    void SaveCoolerLevels(const std::vector<int>& levels) {
        tp.prefs.SetString("coolerupgradelevellist", JsonHelper::ToJson(levels));
    }

    // After Start: hires a worker the way the workers panel does, without charging; its id.
    int HireWorker(int item = 1) {
        game->Parts().workerData.HireNewWorker();
        const int id = Data().GetWorkersAmount();
        Data().UpdateItemSelectedByWorker(id, item);
        game->Parts().miningData.UpdateMiningFormula(id);
        return id;
    }
};

}  // namespace dv::test
