/*
 * Fills one coin's row and keeps its amount current. UpdateCryptaData draws the whole row and
 * records the amount as shown; UpdateMiningAmount then rewrites the label only when a fresh
 * reading differs from that record.
 */
#include "market/screens/CryptaController.h"

#include "core/Util.h"
#include "market/CryptaData.h"
#include "market/screens/CryptaInfoPopupController.h"
#include "platform/ui/Node.h"
#include "sounds/GameSoundsController.h"

namespace dv {

void CryptaController::UpdateCryptaData() {
    const Crypta* coin = rules_.crypta.FindCoinData(cryptaId_);
    if (!coin) return;
    if (Node* icon = nodes_.icon.Get()) icon->SetPicture("Images/Crypta/coin_" + coin->GetCode());
    if (Node* name = nodes_.name.Get()) name->SetLabel(coin->GetName());
    const double amount = coin->GetAmount();
    ShowAmount(amount);
    cryptaAmountOld_ = amount;
    cryptaAmountNew_ = amount;
    UpdateMiningAmount();
}

void CryptaController::UpdateMiningAmount() {
    const double amount = rules_.crypta.GetCryptaAmount(cryptaId_);
    cryptaAmountNew_ = amount;
    Node* label = nodes_.amount.Get();
    if (!label) return;
    // Zeroing the shown amount makes this branch run once per sale. With 5 shown and 0 read the
    // note appears; a later 0 changes nothing, and 0.2 brings the number back.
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
    rules_.sounds.PlayBtnClickSuccess();
    Node* node = nodes_.infoPopup.Get();
    auto* popup = node ? node->GetController<CryptaInfoPopupController>() : nullptr;
    if (!popup) return;
    // The rows share this popup, so the coin must be set before it is shown.
    popup->SetCrypta(cryptaId_);
    popup->ShowPopup();
}

void CryptaController::ShowAmount(double amount) {
    if (Node* label = nodes_.amount.Get()) label->SetLabel(Util::FormatNumber(amount));
}

}  // namespace dv
