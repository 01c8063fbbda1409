#pragma once

#include <string>
#include <vector>

#include "core/ActionResult.h"
#include "platform/ui/Controller.h"
#include "platform/ui/NodeRef.h"

namespace dv {

class Clock;
class GameDataController;
class GameSoundsController;
class ItemPurchase;
class MiningData;
class Random;
class Worker;
class WorkerData;

// One hired worker's row: number and name, avatar, what it has mined, the level of the
// item it would get next with the upgrade button, and a bar that loops at the pace of
// the worker interval (cosmetic: it does not follow the mining loop).
class WorkerController : public Controller {
public:
    static constexpr const char* kTemplateName = "WorkerTemplate";
    static constexpr const char* kBg = "Bg";
    static constexpr const char* kIdName = "Bg/IdName";
    static constexpr const char* kAvatar = "Bg/Avatar";
    static constexpr const char* kTotalMined = "Bg/TotalMined";
    static constexpr const char* kProgress = "Bg/ProgressBack/Progress";
    static constexpr const char* kUpgrade = "Bg/Upgrade";
    static constexpr const char* kLevel = "Bg/Upgrade/Level";
    static constexpr const char* kMaxKey = "MAX";
    static constexpr const char* kLevelKey = "WORKER_LEVEL";
    static constexpr int kProgressSteps = 100;
    static constexpr float kProgressStep = 0.01f;
    static constexpr float kProgressStartMax = 0.99f;

    // What a row reads and sounds with.
    struct Rules {
        const Clock& clock;
        Random& random;
        const GameDataController& data;
        WorkerData& workers;
        ItemPurchase& purchase;
        const MiningData& mining;
        GameSoundsController& sounds;
    };
    // The row's parts, and the popup with the worker's item shop that the upgrade opens.
    struct Nodes {
        NodeRef bg, idName, avatar, totalMined, progress, upgrade, level, itemPopup;
    };

    WorkerController(const Rules& rules, Nodes nodes, const Worker& worker);

    // The row template, hidden under parent; rows are clones of it.
    static Node& BuildTemplate(Node& parent, float width);
    // The row's controller on a clone of the template.
    static WorkerController& AddTo(Node& row, const Rules& rules, const Worker& worker, NodeRef itemPopup);
    // The names AddTo looks up in the row.
    static std::vector<std::string> RowParts() {
        return {kBg, kIdName, kAvatar, kTotalMined, kProgress, kUpgrade, kLevel};
    }

    void Start() override;
    void Update(double delta) override;

    void UpdateWorkerData();
    void UpdateUpgradeBtn();
    void UpgradeWorker();
    void UpgradeNotAvailable(const ActionResult& refused);
    void UpdateMinedData();
    void WorkerMine(int /*workerId*/) {}
    // A press on the row outside its upgrade button: the shop when the next item is
    // affordable, else the popup naming its price.
    void PressRow();

    const Worker& GetWorker() const { return worker_; }
    int WorkerId() const;
    float GetProgressRate() const { return progressRate_; }

private:
    // The purchase of the worker's next item, asked whether it can be done and at what price.
    ActionResult TestUpgrade() const;

    Rules rules_;
    Nodes nodes_;
    const Worker& worker_;
    float progressRate_;
    double nextStep_ = 0;
};

}  // namespace dv
