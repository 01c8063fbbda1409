#include "rewards/screens/PopupMoreEnergyController.h"

#include "core/Util.h"
#include "platform/ui/Node.h"
#include "rewards/screens/OfferPopupLook.h"
#include "ui/GameSoundsController.h"
#include "ui/kit/OverlayController.h"

namespace dv {

Node& PopupMoreEnergyController::Build(Node& parent, AdvController& adv, GameSoundsController& sounds) {
    Node& popup = parent.CreateChild(kNodeName);
    auto& controller = popup.AddController<PopupMoreEnergyController>(adv, sounds);
    controller.text_ = offer_popup_look::Build(popup, {"MORE_ENERGY_TITLE", "MORE_ENERGY_TEXT", "Images/ad_reward_yellow_energy"},
                                               [&controller] { controller.ClosePopup(); },
                                               [&controller] { controller.PlayMoreEnergyAdv(); });
    return popup;
}

std::vector<std::string> PopupMoreEnergyController::LookedUpNames() const { return {OverlayController::kNodeName}; }

void PopupMoreEnergyController::OnShown() {
    if (energyRewardAmount_ < 0) energyRewardAmount_ = adv_.EnergyOfferAmount();
    if (Node* text = text_.Get()) text->SetTextParam(kAmountParam, Util::FormatNumber(energyRewardAmount_));
}

void PopupMoreEnergyController::ShowPopup() {
    sounds_.PlayBtnClickSuccess();
    if (OverlayController* overlay = OverlayController::Of(GetNode())) overlay->ShowPopup(GetNode());
}

void PopupMoreEnergyController::ClosePopup() {
    sounds_.PlayBtnClickSuccess();
    if (OverlayController* overlay = OverlayController::Of(GetNode())) overlay->ClosePopup(GetNode());
}

void PopupMoreEnergyController::PlayMoreEnergyAdv() {
    ClosePopup();
    adv_.PlayFreeEnergyAdv(energyRewardAmount_, requester_);
}

}  // namespace dv
