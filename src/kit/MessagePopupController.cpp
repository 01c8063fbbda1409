#include "kit/MessagePopupController.h"

#include "kit/Look.h"
#include "kit/OverlayController.h"
#include "platform/ui/Node.h"
#include "sounds/GameSoundsController.h"

namespace dv {

void MessagePopupController::OnShown() {
    MatchDimming();
    if (kind_ == MessagePopupKind::Front) {
        GetNode().MoveToFront();
        return;
    }
    if (OverlayController* overlay = OverlayController::Of(GetNode())) overlay->ShowPopupOnly(GetNode());
}

void MessagePopupController::ClosePopup() {
    if (closeSound_ == CloseSound::BeforeHiding) sounds_.PlayBtnClickSuccess();
    Hide();
    if (closeSound_ == CloseSound::AfterHiding) sounds_.PlayBtnClickSuccess();
}

// A message over an open panel or popup leaves the dimming to the overlay's membrane, so
// the room behind reads as dark as behind any panel; alone it dims the room itself. Either
// way it catches the presses around its window.
void MessagePopupController::MatchDimming() {
    const OverlayController* overlay = OverlayController::Of(GetNode());
    const bool dimmedAlready = overlay && overlay->IsDimming();
    GetNode().SetBackground({dimmedAlready ? Color{0, 0, 0, 0} : look::kMembrane, 0});
}

OverlayController* MessagePopupController::OverlayHolding() const {
    Node* parent = GetNode().Parent();
    return parent ? parent->GetController<OverlayController>() : nullptr;
}

void MessagePopupController::Hide() {
    // A popup that some screen showed through the overlay (the locked lab) must leave it
    // the same way: hidden in place it would leave the membrane up over the whole screen.
    OverlayController* overlay = OverlayHolding();
    if (!overlay) {
        GetNode().SetActive(false);
    } else if (kind_ == MessagePopupKind::Overlay) {
        overlay->ClosePopupOnly(GetNode());
    } else {
        overlay->ClosePopup(GetNode());
    }
}

}  // namespace dv
