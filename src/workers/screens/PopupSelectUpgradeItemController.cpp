/*
 * Builds and drives the popup in which a hired worker's items are bought. Build creates it hidden
 * and wires the close button and the shop's purchase callback to the controller; Of finds it again
 * from another node of the same screen. ShowFor sets the worker in the shop and in the title
 * before the popup appears, and a purchase closes it and then refreshes the rows.
 */
#include "workers/screens/PopupSelectUpgradeItemController.h"

#include <string>

#include "kit/Look.h"
#include "platform/ui/Node.h"
#include "workers/WorkerData.h"
#include "workers/screens/WorkerListController.h"

namespace dv {

namespace {

constexpr float kWidth = 1232;
constexpr float kHeight = 680;
constexpr float kHeaderHeight = 72;

// Climbs until the parent is the root. With root > screen > panel > row, a call on row passes
// panel and stops at screen; a call on the root returns the root itself.
const Node& SceneTop(const Node& anyNode) {
    const Node* top = &anyNode;
    while (top->Parent() && top->Parent()->Parent()) top = top->Parent();
    return *top;
}

}  // namespace

Node& PopupSelectUpgradeItemController::Build(Node& parent, WorkerData& workers,
                                              const WorkerItemShopBuilder& buildShop) {
    Node& popup = parent.CreateChild(kNodeName);
    popup.Fill();
    // Dims and catches every press around the shop, which stands in front on its own.
    popup.SetBackground({look::kMembrane, 0});

    Node& panel = popup.CreateChild("Panel");
    panel.SetCentered(kWidth, kHeight);
    look::MakePanel(panel);

    Node& title = look::AddKeyLabel(panel, "Title", "WORKER_ITEMS_TITLE",
                                    look::Style(look::kTitleSize, look::kText, HAlign::Left, true));
    title.SetRect(look::kMargin, 12, 420, kHeaderHeight - 24);
    Node& name =
        look::AddLabel(panel, "WorkerName", "", look::Style(look::kCounterSize, look::kGold, HAlign::Left, true));
    name.SetRect(look::kMargin + 440, 12, kWidth - 2 * look::kMargin - 440 - look::size::kCompactButton - 16,
                 kHeaderHeight - 24);
    // Added before the close button and the shop, because both callbacks capture this controller
    // by reference.
    auto& controller = popup.AddController<PopupSelectUpgradeItemController>(workers, name);

    Node& close = panel.CreateChild("CloseButton");
    close.SetRect(kWidth - look::kMargin - look::size::kCompactButton, 12, look::size::kCompactButton,
                  look::size::kCompactButton);
    close.SetPicture("Images/Icons/close");
    close.SetButton([&controller] { controller.ClosePopup(); });

    Node& items = panel.CreateChild("ItemList");
    // The list starts two grid steps above the header's lower edge and is taller by the same
    // amount, so the sum still ends at kHeight, 680.
    items.SetRect(0, kHeaderHeight - look::kGrid * 2, kWidth, kHeight - kHeaderHeight + look::kGrid * 2);
    controller.shop_ = buildShop(items, [&controller] { controller.ItemBought(); });
    popup.SetActive(false);
    return popup;
}

PopupSelectUpgradeItemController* PopupSelectUpgradeItemController::Of(const Node& anyNode) {
    Node* popup = SceneTop(anyNode).Find(kNodeName);
    return popup ? popup->GetController<PopupSelectUpgradeItemController>() : nullptr;
}

void PopupSelectUpgradeItemController::OnShown() { GetNode().MoveToFront(); }

void PopupSelectUpgradeItemController::ShowFor(int workerId) {
    workerId_ = workerId;
    Node* shopNode = shop_.Get();
    if (auto* shop = shopNode ? shopNode->GetController<WorkerItemShop>() : nullptr) shop->SetWorkerId(workerId);
    const auto& workers = workers_.GetWorkerList();
    // The id is checked first because at() throws for an id outside the table; the label then
    // keeps its earlier text.
    if (Node* name = workerName_.Get(); name && workers.count(workerId))
        name->SetLabel(std::to_string(workerId) + ". " + workers.at(workerId).GetName());
    GetNode().SetActive(true);
}

void PopupSelectUpgradeItemController::ClosePopup() { GetNode().SetActive(false); }

// A hired worker's purchase keeps the screen: the popup goes and the rows show the new levels.
void PopupSelectUpgradeItemController::ItemBought() {
    ClosePopup();
    Node* panel = workerList_.Get();
    // Without a workers panel set, the purchase just closes the popup.
    if (auto* list = panel ? panel->GetController<WorkerListController>() : nullptr) list->UpdatePanelButtons();
}

}  // namespace dv
