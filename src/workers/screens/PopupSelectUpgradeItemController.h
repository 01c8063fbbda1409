#pragma once

#include <string>
#include <vector>

#include "platform/ui/Controller.h"
#include "ui/kit/NodeLookups.h"

namespace dv {

class ItemListController;
struct ScreenContext;

// The popup that holds a hired worker's item shop. It comes to the front of its
// siblings when shown; a purchase in it closes it and refreshes the workers' rows.
class PopupSelectUpgradeItemController : public Controller, public NodeLookups {
public:
    static constexpr const char* kNodeName = "PopupSelectUpgradeItem";
    static constexpr const char* kItemList = "Panel/ItemList";
    static constexpr const char* kWorkerName = "Panel/WorkerName";
    static constexpr const char* kCloseButton = "Panel/CloseButton";

    explicit PopupSelectUpgradeItemController(ScreenContext& context) : context_(context) {}

    // Builds the popup, hidden, under parent.
    static Node& Build(Node& parent, ScreenContext& context);
    // The popup of the screen the node is on, or null.
    static PopupSelectUpgradeItemController* Of(const Node& anyNode);

    void OnShown() override;
    // Points the shop at the worker and shows the popup.
    void ShowFor(int workerId);
    void ClosePopup();

    int GetWorkerId() const { return workerId_; }

    std::vector<std::string> LookedUpNames() const override { return {kItemList, kWorkerName, kCloseButton}; }

private:
    ItemListController* Shop() const;
    void ItemBought();

    ScreenContext& context_;
    int workerId_ = 0;
};

}  // namespace dv
