#include "workers/screens/WorkersShopController.h"

#include "platform/ui/Node.h"
#include "platform/ui/UiRuntime.h"
#include "kit/MessagePopups.h"
#include "kit/OverlayController.h"
#include "kit/ScreenContext.h"
#include "workers/screens/PopupSelectUpgradeItemController.h"
#include "workers/screens/WorkerListController.h"

namespace dv {

void WorkersShopController::Build(Node& parent, ScreenContext& context) {
    Node& panels = parent.CreateChild(kPanels);
    panels.Fill();
    WorkerListController::Build(panels, context);
}

void WorkersShopController::BuildPopups(Node& sceneRoot, ScreenContext& context, const WorkerItemShopBuilder& buildShop) {
    // Above the overlay that holds the panel, below the message popups that the shop in
    // it may show.
    Node& popups = sceneRoot.CreateChild(kWorkerPopups);
    popups.Fill();
    if (Node* messages = sceneRoot.Find(MessagePopups::kLayerName)) popups.SetSiblingIndex(messages->SiblingIndex());
    Node& itemPopup = PopupSelectUpgradeItemController::Build(popups, context.workerData, buildShop);
    // Bound after the frame's own Escape, so it answers first while the shop is open; a
    // message popup the shop showed goes before the shop itself.
    auto* shop = itemPopup.GetController<PopupSelectUpgradeItemController>();
    if (WorkerListController* list = WorkerListController::Of(sceneRoot)) {
        list->SetItemPopup(itemPopup);
        shop->SetWorkerList(list->GetNode());
    }
    context.kit.ui.Keys().Bind(itemPopup, "Escape", [shop, &itemPopup] {
        Node* message = MessagePopups::TopShown(itemPopup);
        auto* messageController = message ? message->GetController<MessagePopupController>() : nullptr;
        if (messageController)
            messageController->ClosePopup();
        else
            shop->ClosePopup();
    });

    sceneRoot.AddController<WorkersShopController>();
}

std::vector<std::string> WorkersShopController::LookedUpNames() const {
    return {WorkerListController::kNodeName, OverlayController::kNodeName};
}

void WorkersShopController::Start() {
    Node* panel = GetNode().Find(WorkerListController::kNodeName);
    OverlayController* overlay = OverlayController::Of(GetNode());
    if (panel && overlay) overlay->ShowScreenPanel(*panel);
}

}  // namespace dv
