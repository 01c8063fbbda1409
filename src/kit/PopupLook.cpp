/*
 * Builds the shared message popups, plain or modal, and the pieces other popups reuse. BuildPanel
 * and BuildModal both fill their window through FillPanel and return the popup hidden, so the
 * caller has to show it. The buttons made by AddOkButton and AddTitleAndCross carry the overlay's
 * close-button name, which is how CloseTopPopup finds them.
 */
#include "kit/PopupLook.h"

#include "kit/Look.h"
#include "kit/OverlayController.h"
#include "platform/ui/Node.h"

namespace dv::popup_look {

namespace {

constexpr float kTitleTop = 28;
constexpr float kTitleHeight = 48;
constexpr float kTextTop = 92;
constexpr float kCloseWidth = 200;

void FillPanel(Node& panel, std::string titleKey, std::string textKey) {
    look::MakePanel(panel);
    const float inner = kWidth - 2 * look::kMargin;
    Node& title = look::AddKeyLabel(panel, "Title", std::move(titleKey),
                                    look::Style(look::kTitleSize, look::kText, HAlign::Center, true));
    title.SetRect(look::kMargin, kTitleTop, inner, kTitleHeight);

    TextStyle body = look::Style(look::kBodySize, look::kTextMuted);
    body.wrap = true;
    // What is left between the text's top and the button: 320 - 92 = 228, less the button's height
    // and two margins, one under the button and one above it.
    const float textHeight = kHeight - kTextTop - look::size::kPrimaryButton - 2 * look::kMargin;
    Node& text = look::AddKeyLabel(panel, "Text", std::move(textKey), body);
    text.SetRect(look::kMargin, kTextTop, inner, textHeight);

    AddOkButton(panel, kWidth, kHeight);
}

}  // namespace

Node& AddOkButton(Node& popup, float width, float height) {
    Node& ok = look::AddButton(popup, OverlayController::kCloseButton, "Images/btn_plain_green", "POPUP_OK");
    // At width 600 the left edge is (600 - 200) / 2 = 200.
    ok.SetRect((width - kCloseWidth) / 2, height - look::kMargin - look::size::kPrimaryButton, kCloseWidth,
               look::size::kPrimaryButton);
    return ok;
}

Node& BuildPanel(Node& parent, std::string name, std::string titleKey, std::string textKey) {
    Node& panel = parent.CreateChild(std::move(name));
    panel.SetCentered(kWidth, kHeight);
    FillPanel(panel, std::move(titleKey), std::move(textKey));
    panel.SetActive(false);
    return panel;
}

Node& BuildModal(Node& parent, std::string name, std::string titleKey, std::string textKey) {
    Node& popup = parent.CreateChild(std::move(name));
    popup.Fill();
    // Catches presses around the window, so the refused action is not pressed again under it.
    popup.SetBackground({look::kMembrane, 0});
    Node& window = popup.CreateChild("Window");
    window.SetCentered(kWidth, kHeight);
    FillPanel(window, std::move(titleKey), std::move(textKey));
    popup.SetActive(false);
    return popup;
}

void AddTitleAndCross(Node& popup, float width, std::string titleKey, std::function<void()> close) {
    constexpr float kCross = 48;
    Node& title = look::AddKeyLabel(popup, "Title", std::move(titleKey),
                                    look::Style(look::kTitleSize, look::kText, HAlign::Center, true));
    // Both sides give up the margin, the cross's width and a gap of 8, though the cross is only on
    // the right; that keeps the centred title in the middle of the popup.
    title.SetRect(look::kMargin + kCross + 8, look::kMargin, width - 2 * (look::kMargin + kCross + 8), kCross);
    Node& cross = popup.CreateChild(OverlayController::kCloseButton);
    cross.SetRect(width - look::kMargin - kCross, look::kMargin, kCross, kCross);
    cross.SetPicture("Images/Icons/close");
    cross.SetButton(std::move(close));
}

}  // namespace dv::popup_look
