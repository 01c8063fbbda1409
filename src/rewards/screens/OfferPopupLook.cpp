/*
 * Lays out a video offer of 560 by 380 on the given node and leaves it hidden. The caller supplies
 * the texts, the picture and the actions for closing and watching, and gets back the text node to
 * write the amount into.
 */
#include "rewards/screens/OfferPopupLook.h"

#include "platform/ui/Node.h"
#include "ui/kit/Look.h"
#include "ui/kit/PopupLook.h"

namespace dv::offer_popup_look {

namespace {

constexpr float kWidth = 560;
constexpr float kHeight = 380;
constexpr float kPictureSize = 96;
constexpr float kPictureTop = 88;
constexpr float kWatchWidth = 280;

}  // namespace

// Both actions are stored for later clicks, so whatever they capture must still exist when a
// button is pressed.
Node& Build(Node& popup, const Offer& offer, std::function<void()> close, std::function<void()> watch) {
    popup.SetCentered(kWidth, kHeight);
    look::MakePanel(popup);
    popup_look::AddTitleAndCross(popup, kWidth, offer.titleKey, std::move(close));
    Node& picture = popup.CreateChild("Picture");
    picture.SetRect((kWidth - kPictureSize) / 2, kPictureTop, kPictureSize, kPictureSize);
    picture.SetPicture(offer.picture);
    picture.GetImage()->raycastTarget = false;
    TextStyle body = look::Style(look::kBodySize, look::kText, HAlign::Center, true);
    body.wrap = true;
    Node& text = look::AddKeyLabel(popup, kText, offer.textKey, body);
    // The picture ends at 88 + 96 = 184, and the text starts one grid step below that.
    text.SetRect(look::kMargin, kPictureTop + kPictureSize + look::kGrid, kWidth - 2 * look::kMargin, 64);
    Node& button = look::AddButton(popup, kWatchButton, "Images/btn_plain_violet", "GIFT_WATCH");
    button.SetRect((kWidth - kWatchWidth) / 2, kHeight - look::kMargin - look::kButtonHeight, kWatchWidth,
                   look::kButtonHeight);
    button.SetButton(std::move(watch));
    popup.SetActive(false);
    return text;
}

}  // namespace dv::offer_popup_look
