/*
 * Builds the notice that no battery is in stock, with a title, a text and a close button, and
 * shows or closes it through the overlay found from its node. Without an overlay neither call
 * changes the popup, though closing still plays its sound.
 */
#include "batteries/screens/PopupNoBatteryAvailBtnController.h"

#include "kit/NodeLookups.h"
#include "kit/OverlayController.h"
#include "kit/PopupLook.h"
#include "platform/ui/Node.h"
#include "sounds/GameSoundsController.h"

namespace dv {

PopupNoBatteryAvailBtnController& PopupNoBatteryAvailBtnController::Build(Node& parent, GameSoundsController& sounds) {
    Node& popup = popup_look::BuildPanel(parent, kNodeName, "NO_BATTERY_TITLE", "NO_BATTERY_TEXT");
    auto& controller = popup.AddController<PopupNoBatteryAvailBtnController>(sounds);
    // The button is wired after the controller is added, since its handler refers to that
    // controller.
    Require(popup, OverlayController::kCloseButton).SetButton([&controller] { controller.ClosePopup(); });
    return controller;
}

void PopupNoBatteryAvailBtnController::ShowPopup() {
    if (OverlayController* overlay = OverlayController::Of(GetNode())) overlay->ShowPopup(GetNode());
}

void PopupNoBatteryAvailBtnController::ClosePopup() {
    sounds_.PlayBtnClickSuccess();
    if (OverlayController* overlay = OverlayController::Of(GetNode())) overlay->ClosePopup(GetNode());
}

}  // namespace dv
