/*
 * Shared behaviour of the popups that offer a reward for a video. Derived classes supply the
 * amount and the video call through OfferAmount and PlayAdv, while this class draws the popup,
 * fixes the amount on first showing and hands that same amount on when the player accepts.
 */
#include "rewards/screens/OfferPopupController.h"

#include "core/Util.h"
#include "kit/Look.h"
#include "kit/OverlayController.h"
#include "kit/PopupLook.h"
#include "platform/ui/Node.h"
#include "sounds/GameSoundsController.h"

namespace dv {

namespace {

constexpr float kWidth = 560;
constexpr float kHeight = 380;
constexpr float kPictureSize = 96;
constexpr float kPictureTop = 88;
constexpr float kWatchWidth = 280;

}  // namespace

void OfferPopupController::BuildLook(Node& popup) {
    popup.SetCentered(kWidth, kHeight);
    look::MakePanel(popup);
    popup_look::AddTitleAndCross(popup, kWidth, offer_.titleKey, [this] { ClosePopup(); });
    Node& picture = popup.CreateChild("Picture");
    picture.SetRect((kWidth - kPictureSize) / 2, kPictureTop, kPictureSize, kPictureSize);
    picture.SetPicture(offer_.picture);
    picture.GetImage()->raycastTarget = false;
    TextStyle body = look::Style(look::kBodySize, look::kText, HAlign::Center, true);
    body.wrap = true;
    Node& text = look::AddKeyLabel(popup, kText, offer_.textKey, body);
    text.SetRect(look::kMargin, kPictureTop + kPictureSize + look::kGrid, kWidth - 2 * look::kMargin, 64);
    // Kept so that OnShown can fill in the amount, which is not known while the popup is being
    // built.
    text_ = text;
    Node& button = look::AddButton(popup, kWatchButton, "Images/btn_plain_violet", "GIFT_WATCH");
    button.SetRect((kWidth - kWatchWidth) / 2, kHeight - look::kMargin - look::size::kPrimaryButton, kWatchWidth,
                   look::size::kPrimaryButton);
    button.SetButton([this] { PlayOffer(); });
    popup.SetActive(false);
}

void OfferPopupController::OnShown() {
    // A negative value means not yet drawn, so OfferAmount must not return one. If the first
    // showing gives 500, later ones still name 500, even when the player's balance has grown
    // since.
    if (rewardAmount_ < 0) rewardAmount_ = OfferAmount();
    if (Node* text = text_.Get()) text->SetTextParam(offer_.amountParam, Util::FormatNumber(rewardAmount_));
}

void OfferPopupController::ShowPopup() {
    sounds_.PlayBtnClickSuccess();
    if (OverlayController* overlay = OverlayController::Of(GetNode())) overlay->ShowPopup(GetNode());
}

void OfferPopupController::ClosePopup() {
    sounds_.PlayBtnClickSuccess();
    if (OverlayController* overlay = OverlayController::Of(GetNode())) overlay->ClosePopup(GetNode());
}

void OfferPopupController::PlayOffer() {
    ClosePopup();
    // Relies on OnShown having run; before that the amount is still -1.
    PlayAdv(rewardAmount_, requester_);
}

}  // namespace dv
