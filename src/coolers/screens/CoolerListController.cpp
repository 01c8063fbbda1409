#include "coolers/screens/CoolerListController.h"

#include "coolers/screens/CoolerController.h"
#include "coolers/screens/PopupUpgradeCoolerController.h"
#include "core/GameDataController.h"
#include "market/CryptaData.h"
#include "platform/ui/Node.h"

namespace dv {

CoolerListController::Holdings CoolerListController::Held() const {
    return {crypta_.GetBitcoinAmount(), data_.GetBatteryList()};
}

void CoolerListController::Update(double) {
    if (Held() != drawnFor_) DrawCoolers();
}

void CoolerListController::DrawCoolers() {
    drawnFor_ = Held();
    for (const NodeRef& ref : cards_)
        if (Node* card = ref.Get())
            if (auto* row = card->GetController<CoolerController>()) row->UpdateCoolerData();
    Node* node = popup_.Get();
    auto* popup = node ? node->GetController<PopupUpgradeCoolerController>() : nullptr;
    if (popup && popup->IsShown()) popup->DrawUpgradePrices();
}

}  // namespace dv
