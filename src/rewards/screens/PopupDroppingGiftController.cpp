/*
 * Offers a video in exchange for a gift that was tapped while falling. Build makes the hidden
 * popup and hands back its controller, whose ShowGiftRewardPopup is the entry point: it puts the
 * gift out of sight and opens the popup. From there the player either closes it or starts the
 * video, and both ways go through Hide.
 */
#include "rewards/screens/PopupDroppingGiftController.h"

#include "kit/Look.h"
#include "kit/OverlayController.h"
#include "kit/PopupLook.h"
#include "platform/ui/Node.h"
#include "sounds/GameSoundsController.h"

namespace dv {

namespace {

constexpr float kWidth = 560;
constexpr float kHeight = 360;
constexpr float kPictureSize = 96;
constexpr float kWatchWidth = 280;

}  // namespace

PopupDroppingGiftController& PopupDroppingGiftController::Build(Node& parent, AdvController& adv,
                                                                GameSoundsController& sounds, Node& gift) {
    Node& popup = parent.CreateChild(kNodeName);
    popup.SetCentered(kWidth, kHeight);
    look::MakePanel(popup);
    // Added before the cross and the button, since their callbacks refer to it.
    auto& controller = popup.AddController<PopupDroppingGiftController>(adv, sounds, gift);
    popup_look::AddTitleAndCross(popup, kWidth, "DROP_GIFT_TITLE",
                                 [&controller] { controller.CloseGiftRewardPopup(); });
    Node& picture = popup.CreateChild("Picture");
    // The picture spans y 88 to 184 and the text the 56 below it after one grid, while the button
    // hangs from the bottom edge. A taller picture or text eats into the space above the button.
    picture.SetRect((kWidth - kPictureSize) / 2, 88, kPictureSize, kPictureSize);
    picture.SetPicture("Images/gift_video");
    picture.GetImage()->raycastTarget = false;
    TextStyle body = look::Style(look::kBodySize, look::kTextMuted);
    body.wrap = true;
    look::AddKeyLabel(popup, "Text", "DROP_GIFT_TEXT", body)
        .SetRect(look::kMargin, 88 + kPictureSize + look::kGrid, kWidth - 2 * look::kMargin, 56);
    Node& watch = look::AddButton(popup, kWatchButton, "Images/btn_plain_violet", "GIFT_WATCH");
    watch.SetRect((kWidth - kWatchWidth) / 2, kHeight - look::kMargin - look::size::kPrimaryButton, kWatchWidth,
                  look::size::kPrimaryButton);
    watch.SetButton([&controller] { controller.PlayDroppingGiftAdv(); });
    popup.SetActive(false);
    return controller;
}

// The gift falls on out of sight and comes back to its resting place at the end of its fall.
void PopupDroppingGiftController::ShowGiftRewardPopup() {
    sounds_.PlayBtnClickSuccess();
    // The gift lives outside this popup and may be gone already, hence the check. Nothing in this
    // class makes it visible again.
    if (Node* gift = gift_.Get()) gift->SetActive(false);
    if (OverlayController* overlay = OverlayController::Of(GetNode()))
        overlay->ShowPopup(GetNode());
    else
        GetNode().SetActive(true);
}

void PopupDroppingGiftController::CloseGiftRewardPopup() {
    sounds_.PlayBtnClickSuccess();
    Hide();
}

// The popup is gone before the video: a video that pays nothing leaves nothing behind.
void PopupDroppingGiftController::PlayDroppingGiftAdv() {
    sounds_.PlayBtnClickSuccess();
    Hide();
    adv_.PlayDroppingGiftAdv(requester_);
}

void PopupDroppingGiftController::Hide() {
    // Follows the same choice as ShowGiftRewardPopup: through the overlay if there is one, else by
    // switching the node itself.
    if (OverlayController* overlay = OverlayController::Of(GetNode()))
        overlay->ClosePopup(GetNode());
    else
        GetNode().SetActive(false);
}

}  // namespace dv
