#include "workers/screens/WorkersShopController.h"

#include "kit/MessagePopups.h"
#include "kit/NodeLookups.h"
#include "kit/OverlayController.h"
#include "kit/ScreenContext.h"
#include "platform/ui/Node.h"
#include "platform/ui/UiRuntime.h"
#include "workers/screens/PopupSelectUpgradeItemController.h"
#include "workers/screens/WorkerListController.h"

namespace dv {

void WorkersShopController::Build(Node& parent, ScreenContext& context) {
    Node& panels = parent.CreateChild(kPanels);
    panels.Fill();
    WorkerListController::Build(panels, context);
}

void WorkersShopController::BuildPopups(Node& sceneRoot, ScreenContext& context,
                                        const WorkerItemShopBuilder& buildShop) {
    // Above the overlay that holds the panel, below the message popups that the shop in
    // it may show.
    Node& popups = sceneRoot.CreateChild(kWorkerPopups);
    popups.Fill();
    Node& messages = Require(sceneRoot, MessagePopups::kLayerName);
    popups.SetSiblingIndex(messages.SiblingIndex());
    Node& itemPopup = PopupSelectUpgradeItemController::Build(popups, context.workerData, buildShop);
    // Bound after the frame's own Escape, so it answers first while the shop is open; a
    // message popup the shop showed goes before the shop itself.
    auto* shop = itemPopup.GetController<PopupSelectUpgradeItemController>();
    Node& panel = Require(sceneRoot, WorkerListController::kNodeName);
    if (auto* list = panel.GetController<WorkerListController>()) list->SetItemPopup(itemPopup);
    shop->SetWorkerList(panel);
    context.kit.ui.Keys().Bind(itemPopup, "Escape", [shop, messages = NodeRef(messages)] {
        Node* message = messages ? MessagePopups::TopShown(*messages.Get()) : nullptr;
        auto* messageController = message ? message->GetController<MessagePopupController>() : nullptr;
        if (messageController)
            messageController->ClosePopup();
        else
            shop->ClosePopup();
    });

    sceneRoot.AddController<WorkersShopController>(panel, Require(sceneRoot, OverlayController::kNodeName));
}

void WorkersShopController::Start() {
    Node* panel = panel_.Get();
    Node* overlayNode = overlay_.Get();
    auto* overlay = overlayNode ? overlayNode->GetController<OverlayController>() : nullptr;
    if (panel && overlay) overlay->ShowScreenPanel(*panel);
}

}  // namespace dv
