/*
 * Builds a button and the hidden popup it opens, keeps the popup's figures current and carries out
 * the confirmed reset. The controller lives on the popup node itself, so GetNode() is what the
 * overlay shows and closes. The crystal and earning figures are written again when the popup shows
 * and on each update, while the bonus in the intro is written once in Start. Confirming resets the
 * run first, then stops the tweens and loads the home scene.
 */
#include "mining/screens/PopupResetGameController.h"

#include "platform/CrashReport.h"

#include <fmt/format.h>

#include "coolers/CoolerData.h"
#include "core/GameDataController.h"
#include "core/Scenes.h"
#include "core/Util.h"
#include "kit/Look.h"
#include "kit/OverlayController.h"
#include "kit/ScreenContext.h"
#include "mining/MiningEngineController.h"
#include "mining/RunReset.h"
#include "platform/ui/Node.h"
#include "platform/ui/UiRuntime.h"
#include "sounds/GameSoundsController.h"

namespace dv {

namespace {

constexpr float kWidth = 680;
constexpr float kHeight = 504;
constexpr float kIconSize = 40;
// The intro label ends at 84 + 96 = 180, so the first crystal row starts 12 below it.
constexpr float kRowsTop = 192;
constexpr float kButtonWidth = 240;

// Returns the label and not the row, because the label carries the text parameter that is
// refreshed later. The label keeps the plain name for lookups, and the row around it gets the same
// name with "Row" appended.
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
    // The label starts at four grids plus the icon and its width gives up six grids plus the icon,
    // so it ends two grids before the row's right edge, matching the icon's inset on the left.
    label.SetRect(look::kGrid * 4 + kIconSize, 0, inner - look::kGrid * 6 - kIconSize, look::kRowHeight);
    return label;
}

// Creates the labels from top to bottom and collects references to the four whose parameters
// change. The title is left out because its text has no parameter to refresh. The intro and the
// earning hint wrap, so their rectangles are tall enough for more than one line.
ResetPopupNodes AddTexts(Node& popup) {
    const float inner = kWidth - 2 * look::kMargin;
    look::AddKeyLabel(popup, "Title", "RESET_TITLE", look::Style(look::kTitleSize, look::kText, HAlign::Center, true))
        .SetRect(look::kMargin, look::kMargin, inner, 48);
    TextStyle intro = look::Style(look::kBodySize, look::kTextMuted);
    intro.wrap = true;
    ResetPopupNodes nodes;
    Node& introLabel = look::AddKeyLabel(popup, PopupResetGameController::kResetIntro, "RESET_INTRO", intro);
    introLabel.SetRect(look::kMargin, 84, inner, 96);
    nodes.intro = introLabel;
    nodes.passiveCrystals =
        AddCrystalRow(popup, PopupResetGameController::kPassiveCrystals, "Images/Icons/crystal_passive",
                      "RESET_PASSIVE", look::kPassiveCrystal, kRowsTop);
    nodes.activeCrystals =
        AddCrystalRow(popup, PopupResetGameController::kActiveCrystals, "Images/crystal_icon", "RESET_ACTIVE",
                      look::kActiveCrystal, kRowsTop + look::kRowHeight + look::kGrid);
    TextStyle earn = look::Style(look::kCaptionSize, look::kTextMuted);
    earn.wrap = true;
    Node& earnMore = look::AddKeyLabel(popup, PopupResetGameController::kEarnMore, "RESET_EARN_MORE", earn);
    earnMore.SetRect(look::kMargin, kRowsTop + 2 * look::kRowHeight + 2 * look::kGrid, inner, 40);
    nodes.earnMore = earnMore;
    return nodes;
}

// The cancel button takes the overlay's own close-button name. Both handlers hold a reference to
// the controller, so it has to exist before this call and outlive the buttons.
void AddButtons(Node& popup, PopupResetGameController& controller) {
    const float y = kHeight - look::kMargin - look::size::kPrimaryButton;
    Node& close = look::AddButton(popup, OverlayController::kCloseButton, "Images/btn_plain_off", "RESET_CANCEL");
    close.SetRect(look::kMargin, y, kButtonWidth, look::size::kPrimaryButton);
    close.SetButton([&controller] { controller.ClosePopup(); });
    Node& confirm =
        look::AddButton(popup, PopupResetGameController::kConfirmButton, "Images/btn_plain_violet", "RESET_CONFIRM");
    confirm.SetRect(kWidth - look::kMargin - kButtonWidth, y, kButtonWidth, look::size::kPrimaryButton);
    confirm.SetButton([&controller] { controller.ResetGame(); });
}

// The bonus shown as the plain number it is, not in the short format of amounts.
std::string PlainNumber(double value) { return fmt::format("{}", value); }

}  // namespace

Node& PopupResetGameController::Build(Node& parent, ScreenContext& context, std::function<void()> whenShown) {
    Node& button = BuildOpenButton(parent);
    // The popup is built right here, while the capture is initialised, and not on the first press.
    // The handler holds a node reference and looks the controller up on each press, so a press
    // does nothing if the popup or its controller is missing.
    button.SetButton([popup = NodeRef(BuildPopup(parent, context, std::move(whenShown)))] {
        if (auto* controller = popup ? popup->GetController<PopupResetGameController>() : nullptr)
            controller->ShowPopup();
    });
    return button;
}

Node& PopupResetGameController::BuildPopup(Node& parent, ScreenContext& context, std::function<void()> whenShown) {
    Node& popup = parent.CreateChild(kNodeName);
    popup.SetCentered(kWidth, kHeight);
    look::MakePanel(popup);
    ResetPopupNodes nodes = AddTexts(popup);
    const ResetPopupParts parts{
        context.coolerData, context.gameDataController, context.miningEngineController, context.runReset,
        context.kit.ui,     context.kit.sounds};
    auto& controller = popup.AddController<PopupResetGameController>(parts, std::move(nodes));
    // Set after construction because the constructor takes only parts and nodes. An empty function
    // is allowed; ShowPopup checks for it.
    controller.whenShown_ = std::move(whenShown);
    AddButtons(popup, controller);
    popup.SetActive(false);
    return popup;
}

// Sets no rectangle of its own, since the screen places the button. The icon is centred for a
// height of kPrimaryButton, so another height would leave it off centre.
Node& PopupResetGameController::BuildOpenButton(Node& parent) {
    Node& button = parent.CreateChild(kOpenButton);
    button.SetBackground({look::kPanelRaised, look::kButtonRadius, look::kPassiveCrystal, look::kBorderWidth});
    Node& icon = button.CreateChild("Icon");
    icon.SetRect(look::kGrid * 2, (look::size::kPrimaryButton - kIconSize) / 2, kIconSize, kIconSize);
    icon.SetPicture("Images/Icons/reset");
    icon.GetImage()->raycastTarget = false;
    Node& label = look::AddKeyLabel(button, "Text", "RESET_BUTTON",
                                    look::Style(look::kBodySize, look::kText, HAlign::Left, true));
    // Offsets from the button's edges instead of a fixed size, so the label follows whatever width
    // the screen gives: it clears the icon on the left and keeps two grids free on the right.
    label.GetPlacement().offsetMin = {look::kGrid * 4 + kIconSize, 0};
    label.GetPlacement().offsetMax = {-look::kGrid * 2, 0};
    return button;
}

void PopupResetGameController::Start() {
    const double bonus = parts_.coolers.GetCooler(kCoolerCrystalBonus).GetCurrentUpgradeData();
    SetParam(nodes_.intro, "poweramount", PlainNumber(bonus));
}

// Runs every frame while the popup updates, so it only reads game state and writes text
// parameters. The numbered breadcrumbs surround the single steps: after a crash, the last number
// tells how far the refresh got, and the values logged show what it was working with.
void PopupResetGameController::SynchronizePlayerCrystals() {
    const GameDataController& data = parts_.data;
    crash::Breadcrumb("SynchronizePlayerCrystals 1");
    const double passive = data.GetPlayerPassiveCrystals();
    crash::Breadcrumb("SynchronizePlayerCrystals 2 ", passive);
    SetParam(nodes_.passiveCrystals, "reset_amount", Util::FormatNumber(passive));
    const double active = data.GetPlayerActiveCrystals();
    crash::Breadcrumb("SynchronizePlayerCrystals 3 ", active);
    SetParam(nodes_.activeCrystals, "reset_amount", Util::FormatNumber(active));
    crash::Breadcrumb("SynchronizePlayerCrystals 4");
    const std::vector<double>& progress = parts_.engine.GetCrystalEarningData();
    // The earning data may be empty, and reading its first entry then would be undefined
    // behaviour, so zero is shown instead.
    const double still = progress.empty() ? 0 : progress[0];
    crash::Breadcrumb("SynchronizePlayerCrystals 5 ", still);
    SetParam(nodes_.earnMore, "earnbalance", Util::FormatNumber(still) + "$");
    const double hundreds = passive / 100;
    crash::Breadcrumb("SynchronizePlayerCrystals 6 ", hundreds);
    // With 150 passive crystals hundreds is 1.5, below the limit of 2, and the hint says "+1".
    // With 250 it is 2.5, so the hint says "1%" and adds the gain of 2.5 in brackets, one percent
    // of 250. Exactly 200 already counts as percent.
    const bool percent = hundreds >= kPercentGrowthFrom;
    SetParam(nodes_.earnMore, "earnpercent", percent ? "1%" : "+1");
    crash::Breadcrumb("SynchronizePlayerCrystals 7");
    SetParam(nodes_.earnMore, "earnpowers", percent ? "(+" + Util::FormatNumber(hundreds) + ")" : "");
    crash::Breadcrumb("SynchronizePlayerCrystals 8");
}

void PopupResetGameController::ShowPopup() {
    parts_.sounds.PlayBtnClickSuccess();
    if (OverlayController* overlay = OverlayController::Of(GetNode())) overlay->ShowPopup(GetNode());
    // Runs after the popup was handed to the overlay, and also when there is no overlay. The check
    // is needed because calling an empty std::function throws.
    if (whenShown_) whenShown_();
}

void PopupResetGameController::ClosePopup() {
    parts_.sounds.PlayBtnClickSuccess();
    if (OverlayController* overlay = OverlayController::Of(GetNode())) overlay->ClosePopup(GetNode());
}

// The run is reset before the scene loads, so the home screen is built from the new state. Tweens
// are killed in between, so none keeps animating nodes of the screen being left. Loading comes
// last, and nothing here touches the controller after it.
void PopupResetGameController::ResetGame() {
    parts_.sounds.PlayBtnClickSuccess();
    parts_.reset.ResetGame();
    parts_.ui.GetTweens().KillAll();
    parts_.ui.Scenes().LoadScene(scenes::kHome);
}

// A label whose node no longer exists is skipped, so the per-frame refresh needs no checks of its
// own.
void PopupResetGameController::SetParam(const NodeRef& label, const char* param, std::string value) {
    if (Node* node = label.Get()) node->SetTextParam(param, std::move(value));
}

}  // namespace dv
