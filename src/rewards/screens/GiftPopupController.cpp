/*
 * Builds and runs a popup with two cards, one for the timed free gift and one for a gift paid by a
 * video. The ad controller decides when the free gift is due and does the paying; this code only
 * mirrors that state and forwards the taps. The state is read on showing and then about once a
 * second, swapping the take button with the countdown.
 */
#include "rewards/screens/GiftPopupController.h"

#include "kit/Look.h"
#include "kit/OverlayController.h"
#include "kit/PopupLook.h"
#include "kit/ScreenContext.h"
#include "platform/ui/Node.h"
#include "sounds/GameSoundsController.h"

namespace dv {

namespace {

constexpr float kWidth = 720;
constexpr float kHeight = 440;
constexpr float kCardTop = 96;
// Two cards and three margins, one at each edge and one between, fill the width exactly.
constexpr float kCardWidth = (kWidth - 3 * look::kMargin) / 2;
constexpr float kCardHeight = kHeight - kCardTop - look::kMargin;
constexpr float kPictureSize = 128;
// Leaves two grid steps free on either side, matching the x that PlaceBottom uses.
constexpr float kButtonWidth = kCardWidth - 4 * look::kGrid;

Node& AddCard(Node& popup, const char* name, float x, const char* picture, const char* captionKey) {
    Node& card = popup.CreateChild(name);
    card.SetRect(x, kCardTop, kCardWidth, kCardHeight);
    card.SetBackground({look::kPanelRaised, look::kPanelRadius, look::kBorder, look::kBorderWidth, false});
    Node& image = card.CreateChild("Picture");
    image.SetRect((kCardWidth - kPictureSize) / 2, look::kGrid * 2, kPictureSize, kPictureSize);
    image.SetPicture(picture);
    image.GetImage()->raycastTarget = false;
    TextStyle style = look::Style(look::kBodySize, look::kText, HAlign::Center, true);
    style.wrap = true;
    look::AddKeyLabel(card, "Caption", captionKey, style)
        .SetRect(look::kGrid * 2, look::kGrid * 3 + kPictureSize, kCardWidth - look::kGrid * 4, 60);
    return card;
}

// The take button and the countdown both get this rectangle, so they must not be shown together.
void PlaceBottom(Node& node) {
    node.SetRect(2 * look::kGrid, kCardHeight - 2 * look::kGrid - look::size::kPrimaryButton, kButtonWidth,
                 look::size::kPrimaryButton);
}

}  // namespace

Node& GiftPopupController::Build(Node& parent, ScreenContext& context) {
    Node& popup = parent.CreateChild(kNodeName);
    popup.SetCentered(kWidth, kHeight);
    look::MakePanel(popup);
    Node& free = AddCard(popup, "FreeGift", look::kMargin, "Images/gift_free", "GIFT_FREE");
    Node& take = look::AddButton(free, kFreeGiftButton, "Images/btn_plain_green", "GIFT_TAKE");
    PlaceBottom(take);
    Node& countdown = look::AddKeyLabel(free, kCountdown, "GIFT_AVAILABLE_IN",
                                        look::Style(look::kBodySize, look::kGold, HAlign::Center, true));
    PlaceBottom(countdown);
    countdown.SetBackground({look::kPanel, look::kButtonRadius, look::kBorder, look::kBorderWidth, false});
    Node& video = AddCard(popup, "AdvGift", 2 * look::kMargin + kCardWidth, "Images/gift_video", "GIFT_VIDEO");
    Node& watch = look::AddButton(video, kAdvGiftButton, "Images/btn_plain_violet", "GIFT_WATCH");
    PlaceBottom(watch);
    // The controller keeps references to both nodes, so they are made first; the handlers capture
    // the controller, so they are set after it.
    auto& controller =
        popup.AddController<GiftPopupController>(context.advController, context.kit.sounds, Nodes{take, countdown});
    popup_look::AddTitleAndCross(popup, kWidth, "GIFT_TITLE", [&controller] { controller.ClosePopup(); });
    take.SetButton([&controller] { controller.GetFreeGift(); });
    watch.SetButton([&controller] { controller.GetAdvGift(); });
    popup.SetActive(false);
    return popup;
}

void GiftPopupController::Update(double delta) {
    sinceTick_ += delta;
    if (sinceTick_ < 1) return;
    // The remainder is dropped, so refreshes are never less than a second apart: steps of 0.4
    // refresh at 1.2 and count again from 0.
    sinceTick_ = 0;
    UpdateShowFreeGiftBtnStatus();
}

void GiftPopupController::ShowPopup() {
    sounds_.PlayBtnClickSuccess();
    // Without an overlay for this node, only the click sound happens.
    if (OverlayController* overlay = OverlayController::Of(GetNode())) overlay->ShowPopup(GetNode());
}

void GiftPopupController::ClosePopup() {
    sounds_.PlayBtnClickSuccess();
    if (OverlayController* overlay = OverlayController::Of(GetNode())) overlay->ClosePopup(GetNode());
}

// Either node may be gone, so each is looked up again on every call. The text is set only while
// waiting, and it reaches zero during the last second before the gift is due.
void GiftPopupController::UpdateShowFreeGiftBtnStatus() {
    const bool due = adv_.IsFreeGiftDue();
    if (Node* button = nodes_.freeGiftButton.Get()) button->SetActive(due);
    Node* countdown = nodes_.countdown.Get();
    if (!countdown) return;
    countdown->SetActive(!due);
    if (!due) countdown->SetTextParam(kCountdownParam, adv_.FreeGiftCountdownText());
}

// Closed first, so the reward popup that follows stands alone in front.
void GiftPopupController::GetFreeGift() {
    ClosePopup();
    // The due time is checked again in there, so a tap on a button that is out of date pays
    // nothing.
    adv_.GiveFreeGift();
}

void GiftPopupController::GetAdvGift() {
    ClosePopup();
    adv_.PlayRandomGiftAdv(requester_);
}

}  // namespace dv
