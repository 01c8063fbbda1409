/*
 * Builds a help popup and shows or closes it through the overlay found from its own node. The
 * controller sits on the popup it serves, so the close button inside can refer to it directly.
 */
#include "shell/HelpPopupController.h"

#include "kit/NodeLookups.h"
#include "kit/OverlayController.h"
#include "kit/PopupLook.h"
#include "platform/ui/Node.h"
#include "sounds/GameSoundsController.h"

namespace dv {

Node& HelpPopupController::Build(Node& parent, GameSoundsController& sounds, std::string name, std::string titleKey,
                                 std::string textKey) {
    Node& popup = popup_look::BuildPanel(parent, std::move(name), std::move(titleKey), std::move(textKey));
    auto& controller = popup.AddController<HelpPopupController>(sounds);
    Require(popup, OverlayController::kCloseButton).SetButton([&controller] { controller.ClosePopup(); });
    return popup;
}

// The click sounds even when no overlay is found; the popup then stays as it was.
void HelpPopupController::ShowPopup() {
    sounds_.PlayBtnClickSuccess();
    if (OverlayController* overlay = Overlay()) overlay->ShowPopup(GetNode());
}

void HelpPopupController::ClosePopup() {
    sounds_.PlayBtnClickSuccess();
    if (OverlayController* overlay = Overlay()) overlay->ClosePopup(GetNode());
}

// Looked up at each call and not kept, so no pointer to the overlay can go stale here.
OverlayController* HelpPopupController::Overlay() const { return OverlayController::Of(GetNode()); }

}  // namespace dv
