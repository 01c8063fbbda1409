/*
 * Asks whether the player likes the game and leads on to one of two follow-up panels. All three
 * panels are built at once, stacked in the same place, and ShowOnly keeps a single one active. The
 * review request decides whether to ask at all, both before the popup is opened and again when it
 * is shown. The close buttons and the cross end in HideReviewRequest, which informs the request
 * and hides the popup.
 */
#include "rewards/screens/ReviewPopupController.h"

#include <functional>

#include "kit/Look.h"
#include "kit/OverlayController.h"
#include "kit/PopupLook.h"
#include "kit/ScreenContext.h"
#include "platform/ui/Node.h"
#include "sounds/GameSoundsController.h"

namespace dv {

namespace {

constexpr float kWidth = 640;
constexpr float kHeight = 480;
constexpr float kPanelTop = 84;
constexpr float kPictureSize = 140;
constexpr float kButtonWidth = 240;

// One button of a panel, filled in by position. A null name means there is no such button, which
// is also what an empty {} gives.
struct Choice {
    const char* name;
    const char* picture;
    const char* key;
    std::function<void()> action;
};

// Builds one panel with its picture, wrapped text and one or two buttons along the bottom edge.
// Leave out the right choice for a single button, not the left: only a missing right one centres
// the other.
Node& AddPanel(Node& popup, const char* name, const char* picture, const char* textKey, Choice left, Choice right) {
    const float inner = kWidth - 2 * look::kMargin;
    const float height = kHeight - kPanelTop - look::kMargin;
    Node& panel = popup.CreateChild(name);
    panel.SetRect(look::kMargin, kPanelTop, inner, height);
    Node& art = panel.CreateChild("Picture");
    art.SetRect((inner - kPictureSize) / 2, 0, kPictureSize, kPictureSize);
    art.SetPicture(picture);
    art.GetImage()->raycastTarget = false;
    TextStyle style = look::Style(look::kBodySize, look::kText, HAlign::Center);
    style.wrap = true;
    look::AddKeyLabel(panel, "Text", textKey, style).SetRect(0, kPictureSize + look::kGrid * 2, inner, 120);
    const float y = height - look::size::kPrimaryButton;
    const float gap = inner - 2 * kButtonWidth;
    for (const Choice* choice : {&left, &right}) {
        if (!choice->name) continue;
        Node& button = look::AddButton(panel, choice->name, choice->picture, choice->key);
        // Two buttons go to the outer edges and a lone one to the middle. If inner were 600, the
        // gap would be 120, with the pair at 0 and 360 or the single button at 180.
        const float x = choice == &left && right.name ? 0
                        : !right.name                 ? (inner - kButtonWidth) / 2
                                                      : kButtonWidth + gap;
        button.SetRect(x, y, kButtonWidth, look::size::kPrimaryButton);
        button.SetButton(choice->action);
    }
    return panel;
}

}  // namespace

Node& ReviewPopupController::Build(Node& parent, ScreenContext& context) {
    Node& popup = parent.CreateChild(kNodeName);
    popup.SetCentered(kWidth, kHeight);
    look::MakePanel(popup);
    // The panels start out empty because their buttons need the controller first; they are filled
    // in below, before anything can be shown.
    auto& controller = popup.AddController<ReviewPopupController>(
        ReviewRequest(context.gameDataController, context.device, context.session.storePage), context.kit.sounds,
        ReviewPanels{});
    // The cross takes the same way as the close buttons, so dismissing the question also tells the
    // request to hide.
    popup_look::AddTitleAndCross(popup, kWidth, "REVIEW_TITLE", [&controller] { controller.HideReviewRequest(); });
    ReviewPopupController* c = &controller;
    controller.panels_.panelAskReview =
        AddPanel(popup, kAskPanel, "Images/review_ask", "REVIEW_ASK_TEXT",
                 {kNoButton, "Images/btn_plain_off", "REVIEW_NO", [c] { c->ShowPanelGameNotLike(); }},
                 {kYesButton, "Images/btn_plain_green", "REVIEW_YES", [c] { c->ShowPanelGameLike(); }});
    // Settled once, when the popup is built. Without a store page the panel only thanks: the null
    // name drops the rating button, and the remaining one is centred, turns green and reads as
    // close instead of later.
    const bool rate = controller.request_.HasStorePage();
    controller.panels_.panelGameLike =
        AddPanel(popup, kLikePanel, "Images/review_like", rate ? "REVIEW_LIKE_TEXT" : "REVIEW_THANKS_TEXT",
                 {kDoneButton, rate ? "Images/btn_plain_off" : "Images/btn_plain_green",
                  rate ? "REVIEW_LATER" : "REVIEW_CLOSE", [c] { c->HideReviewRequest(); }},
                 {rate ? kRateButton : nullptr, "Images/btn_plain_gold", "REVIEW_RATE", [c] { c->OpenWebsite(); }});
    controller.panels_.panelGameNotLike =
        AddPanel(popup, kNotLikePanel, "Images/review_not_like", "REVIEW_NOT_LIKE_TEXT",
                 {kDoneButton, "Images/btn_plain_green", "REVIEW_CLOSE", [c] { c->HideReviewRequest(); }}, {});
    popup.SetActive(false);
    return popup;
}

void ReviewPopupController::ShowIfAsking() {
    // Checked before opening, so that a player who is not to be asked never sees the popup flash
    // up.
    if (!request_.AskPlayerForReview()) return;
    if (OverlayController* overlay = OverlayController::Of(GetNode()))
        overlay->ShowPopupOnly(GetNode());
    else
        GetNode().SetActive(true);
}

void ReviewPopupController::OnShown() {
    // Asked again because the popup may be shown by another way than ShowIfAsking. Starting from
    // the question also resets a popup last left on a follow-up panel.
    if (request_.AskPlayerForReview())
        ShowPanelAskReview();
    else
        HideReviewRequest();
}

// Silent, unlike the other two: it runs as the popup appears, not on a tap.
void ReviewPopupController::ShowPanelAskReview() { ShowOnly(panels_.panelAskReview); }

void ReviewPopupController::ShowPanelGameLike() {
    sounds_.PlayBtnClickSuccess();
    ShowOnly(panels_.panelGameLike);
}

void ReviewPopupController::ShowPanelGameNotLike() {
    sounds_.PlayBtnClickSuccess();
    ShowOnly(panels_.panelGameNotLike);
}

void ReviewPopupController::OpenWebsite() {
    sounds_.PlayBtnClickSuccess();
    // The popup is not closed here; that is left to its other button or the cross.
    request_.OpenWebsite();
}

// Hidden even when the save refuses: the next opening of the reset popup asks again.
void ReviewPopupController::HideReviewRequest() {
    sounds_.PlayBtnClickSuccess();
    request_.HideReviewRequest();
    if (OverlayController* overlay = OverlayController::Of(GetNode()))
        overlay->ClosePopupOnly(GetNode());
    else
        GetNode().SetActive(false);
}

void ReviewPopupController::ShowOnly(const NodeRef& panel) {
    // Compares addresses, not nodes: the argument must be one of the panels_ members itself. A
    // copy of the reference would match none of them and leave all three hidden.
    for (const NodeRef* each : {&panels_.panelAskReview, &panels_.panelGameLike, &panels_.panelGameNotLike})
        if (Node* node = each->Get()) node->SetActive(each == &panel);
}

}  // namespace dv
