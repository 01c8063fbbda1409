/*
 * Redraws the cooler cards, and the payment popup while it is shown, whenever the Bitcoins,
 * batteries or language differ from the snapshot taken at the last draw.
 */
#include "coolers/screens/CoolerListController.h"

#include "coolers/screens/CoolerController.h"
#include "coolers/screens/PopupUpgradeCoolerController.h"
#include "core/GameDataController.h"
#include "market/CryptaData.h"
#include "platform/Localization.h"
#include "platform/ui/Node.h"

namespace dv {

CoolerListController::DrawnFor CoolerListController::Now() const {
    return {crypta_.GetBitcoinAmount(), data_.GetBatteryList(), localization_.Language()};
}

void CoolerListController::Update(double) {
    if (Now() != drawnFor_) DrawCoolers();
}

void CoolerListController::DrawCoolers() {
    // Renewed at each draw, whoever asked for it, so the next Update does not draw the same state
    // again.
    drawnFor_ = Now();
    for (const NodeRef& ref : cards_)
        if (Node* card = ref.Get())
            if (auto* row = card->GetController<CoolerController>()) row->UpdateCoolerData();
    Node* node = popup_.Get();
    auto* popup = node ? node->GetController<PopupUpgradeCoolerController>() : nullptr;
    if (popup && popup->IsShown()) popup->DrawUpgradePrices();
}

}  // namespace dv
