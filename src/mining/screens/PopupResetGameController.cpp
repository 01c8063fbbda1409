#include "mining/screens/PopupResetGameController.h"

#include <fmt/format.h>

#include "coolers/CoolerData.h"
#include "core/GameDataController.h"
#include "core/Scenes.h"
#include "core/Util.h"
#include "mining/MiningEngineController.h"
#include "mining/RunReset.h"
#include "platform/ui/Node.h"
#include "platform/ui/UiRuntime.h"
#include "ui/GameSoundsController.h"
#include "ui/kit/Look.h"
#include "ui/kit/OverlayController.h"
#include "ui/kit/ScreenContext.h"

namespace dv {

namespace {

constexpr float kWidth = 680;
constexpr float kHeight = 504;
constexpr float kIconSize = 40;
constexpr float kRowsTop = 192;
constexpr float kButtonWidth = 240;

Node& AddCrystalRow(Node& popup, const char* name, const char* icon, const char* key, Color color, float y) {
    const float inner = kWidth - 2 * look::kMargin;
    Node& row = popup.CreateChild(std::string(name) + "Row");
    row.SetRect(look::kMargin, y, inner, look::kRowHeight);
    row.SetBackground({look::kPanelRaised, look::kButtonRadius, look::kBorder, look::kBorderWidth, false});
    Node& picture = row.CreateChild("Icon");
    picture.SetRect(look::kGrid * 2, (look::kRowHeight - kIconSize) / 2, kIconSize, kIconSize);
    picture.SetPicture(icon);
    picture.GetImage()->raycastTarget = false;
    Node& label = look::AddKeyLabel(row, name, key, look::Style(look::kCounterSize, color, HAlign::Left, true));
    label.SetRect(look::kGrid * 4 + kIconSize, 0, inner - look::kGrid * 6 - kIconSize, look::kRowHeight);
    return label;
}

void AddTexts(Node& popup) {
    const float inner = kWidth - 2 * look::kMargin;
    look::AddKeyLabel(popup, "Title", "RESET_TITLE", look::Style(look::kTitleSize, look::kText, HAlign::Center, true))
        .SetRect(look::kMargin, look::kMargin, inner, 48);
    TextStyle intro = look::Style(look::kBodySize, look::kTextMuted);
    intro.wrap = true;
    look::AddKeyLabel(popup, PopupResetGameController::kResetIntro, "RESET_INTRO", intro)
        .SetRect(look::kMargin, 84, inner, 96);
    AddCrystalRow(popup, PopupResetGameController::kPassiveCrystals, "Images/Icons/crystal_passive", "RESET_PASSIVE",
                  look::kPassiveCrystal, kRowsTop);
    AddCrystalRow(popup, PopupResetGameController::kActiveCrystals, "Images/crystal_icon", "RESET_ACTIVE",
                  look::kActiveCrystal, kRowsTop + look::kRowHeight + look::kGrid);
    TextStyle earn = look::Style(look::kCaptionSize, look::kTextMuted);
    earn.wrap = true;
    look::AddKeyLabel(popup, PopupResetGameController::kEarnMore, "RESET_EARN_MORE", earn)
        .SetRect(look::kMargin, kRowsTop + 2 * look::kRowHeight + 2 * look::kGrid, inner, 40);
}

void AddButtons(Node& popup, PopupResetGameController& controller) {
    const float y = kHeight - look::kMargin - look::kButtonHeight;
    Node& close = look::AddButton(popup, OverlayController::kCloseButton, "Images/btn_plain_off", "RESET_CANCEL");
    close.SetRect(look::kMargin, y, kButtonWidth, look::kButtonHeight);
    close.SetButton([&controller] { controller.ClosePopup(); });
    Node& confirm =
        look::AddButton(popup, PopupResetGameController::kConfirmButton, "Images/btn_plain_violet", "RESET_CONFIRM");
    confirm.SetRect(kWidth - look::kMargin - kButtonWidth, y, kButtonWidth, look::kButtonHeight);
    confirm.SetButton([&controller] { controller.ResetGame(); });
}

// The bonus shown as the plain number it is, not in the short format of amounts.
std::string PlainNumber(double value) { return fmt::format("{}", value); }

}  // namespace

Node& PopupResetGameController::Build(Node& parent, ScreenContext& context) {
    Node& button = BuildOpenButton(parent);
    BuildPopup(parent, context);
    return button;
}

Node& PopupResetGameController::BuildPopup(Node& parent, ScreenContext& context) {
    Node& popup = parent.CreateChild(kNodeName);
    popup.SetCentered(kWidth, kHeight);
    look::MakePanel(popup);
    auto& controller = popup.AddController<PopupResetGameController>(context);
    AddTexts(popup);
    AddButtons(popup, controller);
    popup.SetActive(false);
    return popup;
}

Node& PopupResetGameController::BuildOpenButton(Node& parent) {
    Node& button = parent.CreateChild(kOpenButton);
    button.SetBackground({look::kPanelRaised, look::kButtonRadius, look::kPassiveCrystal, look::kBorderWidth});
    Node& icon = button.CreateChild("Icon");
    icon.SetRect(look::kGrid * 2, (look::kButtonHeight - kIconSize) / 2, kIconSize, kIconSize);
    icon.SetPicture("Images/Icons/reset");
    icon.GetImage()->raycastTarget = false;
    Node& label = look::AddKeyLabel(button, "Text", "RESET_BUTTON",
                                    look::Style(look::kBodySize, look::kText, HAlign::Left, true));
    label.GetPlacement().offsetMin = {look::kGrid * 4 + kIconSize, 0};
    label.GetPlacement().offsetMax = {-look::kGrid * 2, 0};
    // Found when pressed: while shown the popup lives on the overlay.
    button.SetButton([&button] {
        Node* popup = button.Runtime() ? button.Runtime()->Find(kNodeName) : nullptr;
        if (auto* controller = popup ? popup->GetController<PopupResetGameController>() : nullptr)
            controller->ShowPopup();
    });
    return button;
}

std::vector<std::string> PopupResetGameController::LookedUpNames() const {
    return {kResetIntro, kPassiveCrystals, kActiveCrystals, kEarnMore, OverlayController::kNodeName};
}

void PopupResetGameController::Start() {
    const double bonus = context_.coolers.GetCooler(kCoolerCrystalBonus).GetCurrentUpgradeData();
    SetParam(kResetIntro, "poweramount", PlainNumber(bonus));
}

void PopupResetGameController::SynchronizePlayerCrystals() {
    const GameDataController& data = context_.data;
    const double passive = data.GetPlayerPassiveCrystals();
    SetParam(kPassiveCrystals, "reset_amount", Util::FormatNumber(passive));
    SetParam(kActiveCrystals, "reset_amount", Util::FormatNumber(data.GetPlayerActiveCrystals()));
    const std::vector<double>& progress = context_.engine.GetCrystalEarningData();
    SetParam(kEarnMore, "earnbalance", Util::FormatNumber(progress.empty() ? 0 : progress[0]) + "$");
    const double hundreds = passive / 100;
    const bool percent = hundreds >= kPercentGrowthFrom;
    SetParam(kEarnMore, "earnpercent", percent ? "1%" : "+1");
    SetParam(kEarnMore, "earnpowers", percent ? "(+" + Util::FormatNumber(hundreds) + ")" : "");
}

void PopupResetGameController::ShowPopup() {
    context_.kit.sounds.PlayBtnClickSuccess();
    if (OverlayController* overlay = OverlayController::Of(GetNode())) overlay->ShowPopup(GetNode());
}

void PopupResetGameController::ClosePopup() {
    context_.kit.sounds.PlayBtnClickSuccess();
    if (OverlayController* overlay = OverlayController::Of(GetNode())) overlay->ClosePopup(GetNode());
}

void PopupResetGameController::ResetGame() {
    context_.kit.sounds.PlayBtnClickSuccess();
    context_.reset.ResetGame();
    context_.kit.ui.GetTweens().KillAll();
    context_.kit.ui.Scenes().LoadScene(scenes::kHome);
}

void PopupResetGameController::SetParam(const char* label, const char* param, std::string value) {
    if (Node* node = GetNode().Find(label)) node->SetTextParam(param, std::move(value));
}

}  // namespace dv
