/*
 * Puts the current price into the popup's text at each showing, before the base class's own
 * OnShown runs.
 */
#include "kit/PopupNextLevelNotEnoughMoneyController.h"

#include "core/Util.h"
#include "platform/ui/Node.h"

namespace dv {

void PopupNextLevelNotEnoughMoneyController::OnShown() {
    if (Node* text = text_.Get()) text->SetTextParam(kPriceParam, Util::FormatNumber(nextLevelPrice));
    MessagePopupController::OnShown();
}

}  // namespace dv
