#pragma once

#include <string>
#include <vector>

#include "platform/ui/Controller.h"
#include "platform/ui/NodeRef.h"
#include "ui/kit/NodeLookups.h"

namespace dv {

class Worker;
struct ScreenContext;

// One hired worker's row: number and name, avatar, what it has mined, the level of the
// item it would get next with the upgrade button, and a bar that loops at the pace of
// the worker interval (cosmetic: it does not follow the mining loop).
class WorkerController : public Controller, public NodeLookups {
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
    // Past the last item a worker can own.
    static constexpr int kNoNextLevel = 53;
    static constexpr int kProgressSteps = 100;
    static constexpr float kProgressStep = 0.01f;
    static constexpr float kProgressStartMax = 0.99f;

    WorkerController(ScreenContext& context, const Worker& worker);

    // The row template, hidden under parent; rows are clones of it.
    static Node& BuildTemplate(Node& parent, float width);

    void Start() override;
    void Update(double delta) override;

    void UpdateWorkerData();
    void UpdateUpgradeBtn();
    void UpgradeWorker();
    void UpgradeNotAvailable();
    void UpdateMinedData();
    void WorkerMine(int /*workerId*/) {}
    // A press on the row outside its upgrade button: the shop when the next item is
    // affordable, else the popup naming its price.
    void PressRow();

    const Worker& GetWorker() const { return worker_; }
    int WorkerId() const;
    float GetProgressRate() const { return progressRate_; }

    std::vector<std::string> LookedUpNames() const override;

private:
    Node* Part(const char* path) const;
    // The next item's price, or nothing at the last item.
    bool NextItemPrice(double& price) const;

    ScreenContext& context_;
    const Worker& worker_;
    float progressRate_;
    double nextStep_ = 0;
    // Looked up once: every row steps its bar every frame.
    NodeRef progress_;
};

}  // namespace dv
