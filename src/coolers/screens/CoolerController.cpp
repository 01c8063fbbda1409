/*
 * Builds the card of one cooler and keeps it in step with what the player can pay. Build lays out
 * the nodes and attaches the controller, which holds references to the parts that change.
 * UpdateCoolerData then runs a test purchase and turns its result into texts, button action and
 * look. It runs at start and has to be called again whenever level or holdings change, since
 * nothing here listens for that. Pressing the button pays nothing; it hands the cooler to the
 * popup.
 */
#include "coolers/screens/CoolerController.h"

#include "coolers/CoolerData.h"
#include "coolers/CoolerPurchase.h"
#include "coolers/CoolerTable.h"
#include "coolers/screens/PopupUpgradeCoolerController.h"
#include "core/NumberText.h"
#include "core/Util.h"
#include "kit/Look.h"
#include "kit/NodeLookups.h"
#include "platform/Localization.h"
#include "platform/ui/Node.h"
#include "sounds/GameSoundsController.h"

namespace dv {

namespace {

constexpr float kPad = 12;
constexpr float kPictureSize = 64;
// Text starts right of the picture, at 12 + 64 + 12 = 88.
constexpr float kTextX = kPad + kPictureSize + kPad;
constexpr float kLevelWidth = 124;
constexpr float kButtonWidth = 144;
constexpr float kBottomY = 76;
// The button face keeps its icon in the left sixth and its lock in the right one.
constexpr float kButtonIcon = 40;
constexpr float kButtonLock = 22;
constexpr Color kWarning{0xF0, 0x6A, 0x5A, 255};
constexpr const char* kLineBreak = "\n";

// `w` wide, `inset` short of the card's far edge.
void PlaceAtEnd(Node& node, float inset, float y, float w, float h) {
    Placement& place = node.GetPlacement();
    // Both anchors sit on the far edge, so the width stays fixed while the card grows. The level
    // label, 124 wide with inset 12, runs from -136 to -12 relative to that edge.
    place.anchorMin = place.anchorMax = {1, 0};
    place.offsetMin = {-inset - w, y};
    place.offsetMax = {-inset, y + h};
}

// From x to `inset` short of the far edge, so it grows with the card.
void Span(Node& node, float x, float inset, float y, float h) {
    Placement& place = node.GetPlacement();
    place.anchorMin = {0, 0};
    place.anchorMax = {1, 0};
    place.offsetMin = {x, y};
    place.offsetMax = {-inset, y + h};
}

TextStyle Line(float size, Color color, bool bold = false) { return look::Style(size, color, HAlign::Start, bold); }

}  // namespace

CoolerController& CoolerController::Build(Node& parent, const Rules& rules, int coolerId, NodeRef popup) {
    const std::string id = std::to_string(coolerId);
    Node& card = parent.CreateChild("Cooler_" + id);
    Node& icon = card.CreateChild(kIcon);
    icon.SetRect(kPad, kPad - 4, kPictureSize, kPictureSize);
    icon.SetPicture("Images/power_station_" + id);
    icon.GetImage()->raycastTarget = false;

    const CoolerTable::Names& names = CoolerTable::GetNames(coolerId);
    Node& title =
        look::AddKeyLabel(card, kTitle, std::string(names.titleKey), Line(look::kBodySize, look::kText, true));
    // The far inset leaves room for the level label and a gap, so a long title cannot run under
    // it.
    Span(title, kTextX, kPad + kLevelWidth + look::kGrid, 4, 28);
    Node& level = look::AddKeyLabel(card, kLevel, kLevelKey,
                                    look::Style(look::kCaptionSize, look::kActiveCrystal, HAlign::Right, true));
    PlaceAtEnd(level, kPad, 4, kLevelWidth, 28);
    // The maximum is the same for each cooler and is set once here; the current level is filled in
    // by UpdateCoolerData.
    level.SetTextParam(kMaxLevelParam, std::to_string(CoolerData::highestLevel));
    Node& effect =
        look::AddKeyLabel(card, kEffect, std::string(names.textKey), Line(look::kCaptionSize, look::kTextMuted));
    Span(effect, kTextX, kPad, 32, 22);
    Node& amount = look::AddLabel(card, kUpgradeAmount, "", Line(look::kCaptionSize, look::kGold, true));
    Span(amount, kTextX, kPad, 54, 22);

    TextStyle warning = Line(16, kWarning);
    warning.wrap = true;
    Node& message = look::AddLabel(card, kNotEnoughMessage, "", warning);
    Span(message, kPad, kPad + kButtonWidth + look::kGrid, kBottomY - 2, look::size::kSmallButton + 4);

    Node& button = card.CreateChild(kUpgradeBtn);
    PlaceAtEnd(button, kPad, kBottomY, kButtonWidth, look::size::kSmallButton);
    button.SetPicture(kActivePicture);
    // Starts with an empty action; UpdateUpgradeButton puts in the real one once the controller
    // exists.
    button.SetButton({});
    // The face's icon and lock are drawn in the picture: its label keeps their sides.
    button.SetKeepsLeftToRight(true);
    Node& text = look::AddKeyLabel(button, "UpgradeBtnText", kUpgradeKey,
                                   look::Style(look::kCaptionSize, look::kText, HAlign::Center, true));
    // Leaves 144 - 40 - 22 = 82 for the text between icon and lock.
    text.SetRect(kButtonIcon, 0, kButtonWidth - kButtonIcon - kButtonLock, look::size::kSmallButton - 4);

    // Paths are relative to the card and must match the names given above; the button's text is
    // found through its parent.
    auto part = [&card](const char* path) { return NodeRef(Require(card, path)); };
    // The order follows the fields of Nodes. All of them share one type, so a swapped pair would
    // still compile.
    const Nodes nodes{
        NodeRef(card),         part(kLevel), part(kUpgradeAmount), part(kNotEnoughMessage), part(kUpgradeBtn),
        part(kUpgradeBtnText), popup};
    return card.AddController<CoolerController>(rules, nodes, coolerId);
}

std::string CoolerController::FormatUpgradeText(const Cooler& cooler, double number, const Localization& localization) {
    const int id = cooler.GetIndex();
    if (id != CoolerData::kCheapWorkers && id != CoolerData::kCheapItems) return ToNumberText(number) + "%";
    // Zero means the regular price and must be caught before the division below.
    if (number == 0) return localization.Translate(kRegularPriceKey);
    // Turns a price factor into how many times cheaper: 0.5 gives 2. The smallest factor in the
    // table, 6.7655e-39, gives about 1.5e38, which still fits a float.
    const float times = static_cast<float>(1 / number);
    return localization.Translate(kTimesCheaperKey, {{kTimesParam, Util::FormatNumber(times)}});
}

// Cooler 1 at level 1 shows its step from 0 to 25 percent, while cooler 7 there shows only that
// items become 2 times cheaper.
std::string CoolerController::UpgradeAmountText(const Cooler& cooler, const Localization& localization) {
    std::string next = FormatUpgradeText(cooler, cooler.GetAfterUpgradeAmount(), localization);
    const int id = cooler.GetIndex();
    if (id == CoolerData::kCheapWorkers || id == CoolerData::kCheapItems) return next;
    return FormatUpgradeText(cooler, cooler.GetCurrentUpgradeData(), localization) + " >>> " + next;
}

// The warning asks the discounted price: a player who can watch a video is not warned.
void CoolerController::UpdateCoolerData() {
    const Cooler& cooler = rules_.coolers.GetCooler(coolerId_);
    if (Node* level = nodes_.level.Get()) level->SetTextParam(kLevelParam, std::to_string(cooler.GetLevel()));
    Node* amount = nodes_.upgradeAmount.Get();
    Node* message = nodes_.notEnoughMessage.Get();
    if (!amount || !message) return;
    // Passing the cooler's own current level means the test cannot fail as stale, and test mode
    // leaves the holdings untouched.
    const CoolerUpgradeResult test =
        rules_.purchase.UpgradeCooler(coolerId_, cooler.GetLevel(), CoolerPriceKind::Discounted, ActionMode::Test);
    // Handled before the warnings: at the highest level the result carries no price and both held
    // flags are false, so going on would report both currencies as lacking.
    if (test.outcome == ActionOutcome::MaximumReached) {
        UpdateUpgradeButton(true);
        amount->SetLabel(rules_.localization.Translate(kMaxLevelKey));
        message->SetLabel("");
        SetLook(Look::Max);
        return;
    }
    UpdateUpgradeButton(false);
    amount->SetLabel(UpgradeAmountText(cooler, rules_.localization));
    std::string warning;
    // Reads the two flags rather than the outcome, which names only the first shortage. With both
    // lacking, the warning takes two lines.
    if (!test.value.batteriesHeld) warning = rules_.localization.Translate(kNotEnoughBatteriesKey);
    if (!test.value.bitcoinsHeld) {
        if (!warning.empty()) warning += kLineBreak;
        warning += rules_.localization.Translate(kNotEnoughBitcoinsKey);
    }
    message->SetLabel(warning);
    SetLook(test.IsDone() ? Look::Payable : Look::NotPayable);
}

void CoolerController::UpdateUpgradeButton(bool isMaxUpgrade) {
    Node* button = nodes_.upgradeBtn.Get();
    Node* text = nodes_.upgradeBtnText.Get();
    if (!button || !text) return;
    if (isMaxUpgrade) {
        text->SetTextKey(kMaxKey);
        // At the highest level the button still answers a press, but only with the failure sound.
        button->SetButton([this] { PlayFailureSound(); });
        return;
    }
    text->SetTextKey(kUpgradeKey);
    // Set again on each refresh, replacing whichever action the button had before.
    button->SetButton([this] { ShowUpgradeCoolerPopup(); });
}

// Payable cards stand out raised with a gold edge; the others keep the plain panel and a
// locked or grey button, so the difference shows before anything is pressed.
void CoolerController::SetLook(Look look) {
    // Stored before the nodes are checked, so GetLook gives the latest state even if the card
    // can't be drawn.
    look_ = look;
    Node* card = nodes_.card.Get();
    Node* button = nodes_.upgradeBtn.Get();
    if (!card || !button) return;
    const bool payable = look == Look::Payable;
    card->SetBackground({payable ? look::kPanelRaised : look::kPanel, look::kButtonRadius,
                         payable ? look::kGold : look::kBorder, look::kBorderWidth, false});
    // Max and NotPayable share the plain panel and muted text; only the button picture tells them
    // apart.
    button->SetPicture(payable ? kActivePicture : look == Look::Max ? kMaxPicture : kInactivePicture);
    if (Node* text = nodes_.upgradeBtnText.Get())
        text->GetText()->style.color = payable ? look::kText : look::kTextMuted;
}

// The popup opens even when nothing is held: it shows what each way of paying lacks.
void CoolerController::ShowUpgradeCoolerPopup() {
    Node* node = nodes_.popup.Get();
    auto* popup = node ? node->GetController<PopupUpgradeCoolerController>() : nullptr;
    // Without a popup the press does nothing, not even a sound.
    if (!popup) return;
    rules_.sounds.PlayBtnClickSuccess();
    // Fetches the cooler at the time of the press, so the popup starts from its current level.
    popup->ShowFor(rules_.coolers.GetCooler(coolerId_));
}

void CoolerController::PlayFailureSound() { rules_.sounds.PlayBtnClickFailure(); }

}  // namespace dv
