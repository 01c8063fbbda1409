#include "rewards/screens/PopupMoreMoneyController.h"

#include "core/Util.h"
#include "platform/ui/Node.h"
#include "rewards/screens/OfferPopupLook.h"
#include "ui/GameSoundsController.h"
#include "ui/kit/OverlayController.h"

namespace dv {

Node& PopupMoreMoneyController::Build(Node& parent, AdvController& adv, GameSoundsController& sounds) {
    Node& popup = parent.CreateChild(kNodeName);
    auto& controller = popup.AddController<PopupMoreMoneyController>(adv, sounds);
    controller.text_ = offer_popup_look::Build(popup, {"MORE_MONEY_TITLE", "MORE_MONEY_TEXT", "Images/ad_reward_money"},
                                               [&controller] { controller.ClosePopup(); },
                                               [&controller] { controller.PlayMoreMoneyAdv(); });
    return popup;
}

std::vector<std::string> PopupMoreMoneyController::LookedUpNames() const { return {OverlayController::kNodeName}; }

void PopupMoreMoneyController::OnShown() {
    if (moneyRewardAmount_ < 0) moneyRewardAmount_ = adv_.MoneyOfferAmount();
    if (Node* text = text_.Get()) text->SetTextParam(kAmountParam, Util::FormatNumber(moneyRewardAmount_));
}

void PopupMoreMoneyController::ShowPopup() {
    sounds_.PlayBtnClickSuccess();
    if (OverlayController* overlay = OverlayController::Of(GetNode())) overlay->ShowPopup(GetNode());
}

void PopupMoreMoneyController::ClosePopup() {
    sounds_.PlayBtnClickSuccess();
    if (OverlayController* overlay = OverlayController::Of(GetNode())) overlay->ClosePopup(GetNode());
}

void PopupMoreMoneyController::PlayMoreMoneyAdv() {
    ClosePopup();
    adv_.PlayFreeMoneyAdv(moneyRewardAmount_, requester_);
}

}  // namespace dv
