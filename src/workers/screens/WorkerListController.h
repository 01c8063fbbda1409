#pragma once

#include <optional>
#include <string>
#include <vector>

#include "kit/NodeLookups.h"
#include "platform/ui/Controller.h"
#include "platform/ui/NodeRef.h"
#include "workers/screens/WorkerController.h"

namespace dv {

class CryptaListRedraw;
class Scheduler;
class WorkerHire;
struct ScreenContext;

// The workers panel: one row per hired worker, the hire button for the next one, the
// totals and the max-upgrade option. Rebuilt from the save each time it starts.
class WorkerListController : public Controller, public NodeLookups {
public:
    static constexpr const char* kNodeName = "WorkersPanel";
    static constexpr const char* kNoWorkers = "YouDontHaveWorkers";
    static constexpr const char* kHireButton = "HireNewWorkerBtn";
    static constexpr const char* kHirePrice = "HireNewWorkerBtn/Price";
    static constexpr const char* kTotalWorkers = "TotalWorkers";
    static constexpr const char* kTotalMined = "TotalMined";
    static constexpr const char* kList = "WorkerList";
    // The coin list of the screen, when it has one.
    static constexpr const char* kHirePicture = "Images/hire_btn";
    static constexpr const char* kHireInactivePicture = "Images/hire_btn_inactive";
    static constexpr double kPanelButtonsSeconds = 3;

    // What the panel hires and counts with; its rows get their own share.
    struct Rules {
        GameDataController& data;
        WorkerHire& hire;
        WorkerData& workers;
        Scheduler& scheduler;
        GameSoundsController& sounds;
    };
    // The parts of the panel that its figures and its rows change.
    struct Nodes {
        NodeRef noWorkers, hireButton, hirePrice, totalWorkers, totalMined, list, rowTemplate;
    };

    WorkerListController(const Rules& rules, const WorkerController::Rules& rows, Nodes nodes)
        : rules_(rules), rows_(rows), nodes_(nodes) {}

    // The panel, hidden, under parent; close leaves the screen for the main one.
    static Node& Build(Node& parent, ScreenContext& context);
    // The panel of the screen the node is on, or null.
    static WorkerListController* Of(const Node& anyNode);

    void OnShown() override;
    void Start() override;
    // The buttons follow the money at once, not only at the panel's three-second beat.
    void Update(double delta) override;

    double GetNewWorkerPrice();
    void DrawWorkerList();
    void UpdateHireButton();
    void HireNewWorker();
    void PopupCantHireNewWorker(const ActionResult& refused);
    void UpdateTotalWorkersAmount();
    void UpdateTotalMinedAmount();
    void UpdatePanelButtons();

    // The popup with a worker's item shop, which the rows' upgrade buttons open.
    void SetItemPopup(Node& popup) { itemPopup_ = popup; }
    // The screen's coin list, if it has one: a hire adds the new worker's coins to it.
    void SetCoinList(CryptaListRedraw& coins) { coinList_ = &coins; }

    double GetCachedNewWorkerPrice() const { return newWorkerPrice_; }
    std::vector<WorkerController*> Rows() const;

    std::vector<std::string> LookedUpNames() const override;

private:
    void AddRow(int workerId);
    void UpdateMinedDataOfRows();

    Rules rules_;
    WorkerController::Rules rows_;
    Nodes nodes_;
    NodeRef itemPopup_;
    CryptaListRedraw* coinList_ = nullptr;
    double newWorkerPrice_ = 0;
    // The hire button's look and action: nothing until first set, then active or not.
    std::optional<bool> hireActive_;
    double shownMoney_ = -1;
};

}  // namespace dv
