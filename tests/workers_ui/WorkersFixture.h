#pragma once

#include <string>

#include "core/GameDataController.h"
#include "lab/GameUpgradeData.h"
#include "ui_screens/ScreenFixture.h"
#include "workers/WorkerHire.h"
#include "workers/screens/WorkerListController.h"
#include "workers/screens/WorkersShopController.h"

namespace dv::test {

// The "workers" screen over test platform parts, with helpers to hire before it opens.
class WorkersTest : public ScreenTest {
protected:
    // Free hires, as the reset's starting workers are.
    void Hire(int count) {
        WorkerHire& hire = game.Parts().workerHire;
        for (int i = 0; i < count; ++i) hire.GrantWorker(1);
    }
    void SetLabLevel(int id, int level) {
        game.Parts().gameDataController.SetGameUpgradeLevel(id, level);
        game.Parts().gameUpgradeData.UpdateGameUpgradeListLevel();
    }
    void SetMoney(double money) {
        game.Parts().gameDataController.UpdatePlayerMoneyBy(money - game.Parts().gameDataController.GetPlayerMoney());
    }

    // Built, then the panel shown, then its rows started.
    WorkerListController& OpenWorkers() {
        Load(WorkersShopController::kSceneName);
        Frame();
        Frame();
        return *WorkerListController::Of(*ui.SceneRoot());
    }
    bool Press(const std::string& path) {
        ui.LayoutNow();
        return ui.Click(Get(path));
    }
    std::string Param(const std::string& path, const std::string& name) {
        const auto& params = Get(path).GetText()->params;
        const auto found = params.find(name);
        return found == params.end() ? "<none>" : found->second;
    }
    std::string Picture(const std::string& path) { return Get(path).GetImage()->resource; }
    int RowCount() { return static_cast<int>(WorkerListController::Of(*ui.SceneRoot())->Rows().size()); }
};

}  // namespace dv::test
