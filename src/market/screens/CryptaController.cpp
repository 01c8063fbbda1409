#include "market/screens/CryptaController.h"

#include "core/Util.h"
#include "market/CryptaData.h"
#include "market/screens/CryptaInfoPopupController.h"
#include "platform/ui/Node.h"
#include "ui/GameSoundsController.h"
#include "ui/kit/ScreenContext.h"

namespace dv {

void CryptaController::UpdateCryptaData() {
    const Crypta* coin = context_.crypta.FindCoinData(cryptaId_);
    if (!coin) return;
    Node& row = GetNode();
    if (Node* icon = row.Find(kIconImage)) icon->SetPicture("Images/Crypta/coin_" + coin->GetCode());
    if (Node* name = row.Find(kNameText)) name->SetLabel(coin->GetName());
    const double amount = coin->GetAmount();
    ShowAmount(amount);
    cryptaAmountOld_ = amount;
    cryptaAmountNew_ = amount;
    UpdateMiningAmount();
}

void CryptaController::UpdateMiningAmount() {
    const double amount = context_.crypta.GetCryptaAmount(cryptaId_);
    cryptaAmountNew_ = amount;
    Node* label = GetNode().Find(kAmountText);
    if (!label) return;
    if (amount == 0 && cryptaAmountOld_ > 0) {
        label->SetTextKey(kSoldKey);
        cryptaAmountOld_ = 0;
        return;
    }
    if (amount != 0 && amount != cryptaAmountOld_) {
        ShowAmount(amount);
        cryptaAmountOld_ = amount;
    }
}

void CryptaController::ShowCryptaInfo() {
    context_.kit.sounds.PlayBtnClickSuccess();
    CryptaInfoPopupController* popup = CryptaInfoPopupController::Of(GetNode());
    if (!popup) return;
    popup->SetCrypta(cryptaId_);
    popup->ShowPopup();
}

void CryptaController::ShowAmount(double amount) {
    if (Node* label = GetNode().Find(kAmountText)) label->SetLabel(Util::FormatNumber(amount));
}

}  // namespace dv
