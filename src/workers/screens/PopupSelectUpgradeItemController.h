#pragma once

#include "kit/WorkerItemShop.h"
#include "platform/ui/Controller.h"
#include "platform/ui/NodeRef.h"

namespace dv {

class WorkerData;

// The popup that holds a hired worker's item shop. It comes to the front of its
// siblings when shown; a purchase in it closes it and refreshes the workers' rows.
class PopupSelectUpgradeItemController : public Controller {
public:
    static constexpr const char* kNodeName = "PopupSelectUpgradeItem";

    PopupSelectUpgradeItemController(WorkerData& workers, Node& workerName)
        : workers_(workers), workerName_(workerName) {}

    // Builds the popup, hidden, under parent, with the shop that buildShop puts into it.
    static Node& Build(Node& parent, WorkerData& workers, const WorkerItemShopBuilder& buildShop);
    // The popup of the screen the node is on, or null.
    static PopupSelectUpgradeItemController* Of(const Node& anyNode);

    void OnShown() override;
    // Points the shop at the worker and shows the popup.
    void ShowFor(int workerId);
    void ClosePopup();
    // The workers panel, whose rows a purchase refreshes.
    void SetWorkerList(Node& panel) { workerList_ = panel; }

    int GetWorkerId() const { return workerId_; }

private:
    void ItemBought();

    WorkerData& workers_;
    NodeRef workerName_;
    NodeRef shop_;
    NodeRef workerList_;
    int workerId_ = 0;
};

}  // namespace dv
