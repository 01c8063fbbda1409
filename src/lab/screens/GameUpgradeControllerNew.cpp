/*
 * Builds and runs one row of the lab list. Build creates the nodes first, hands references to them
 * to a new controller, and then connects the buttons to it. Draw fills the whole row from the
 * catalogue, while Update checks each frame whether the language or the crystals differ from what
 * was last drawn. A press goes through LabPurchase, and its outcome is passed to the list
 * controller, which plays the sound, opens the popup or redraws the rows.
 */
#include "lab/screens/GameUpgradeControllerNew.h"

#include "core/GameDataController.h"
#include "core/Util.h"
#include "kit/Look.h"
#include "lab/GameUpgradeData.h"
#include "lab/GameUpgradeTexts.h"
#include "lab/LabPurchase.h"
#include "lab/screens/GameUpgradeListController.h"
#include "platform/Localization.h"
#include "platform/ui/Node.h"

namespace dv {

namespace {

constexpr float kPad = 12;
constexpr float kIconSize = 80;
constexpr float kNameX = kPad + kIconSize + 16;
constexpr float kNameWidth = 320;
// The columns build on each other from the left: names start at 12 + 80 + 16 = 108 and values at
// 108 + 320 + 16 = 444. Widening one column moves those after it.
constexpr float kValueX = kNameX + kNameWidth + 16;
constexpr float kValueWidth = 300;
constexpr float kBarHeight = 16;
constexpr float kCrystalSize = 32;
constexpr float kButtonWidth = 240;
// The button face draws its icon in the left 64 px, and its inactive face a lock in the right 40.
constexpr float kButtonIcon = 64;
constexpr float kButtonLock = 40;
// The bar starts a fifth full and gains a hundredth a level; the green part shows the next one.
constexpr float kBarStart = 0.2f;
// Level 1 fills 0.21 and level 44 fills 0.64. DrawBar sets the highest level to full instead of
// following this step.
constexpr float kBarStep = 0.01f;

constexpr Color kNextStepColor{0x62, 0x9B, 0x42, 255};

// Adds a picture that takes no part in hit testing, so it does not catch presses meant for what
// lies behind it. The picture is set before GetImage is used, as that result is not checked for
// null.
Node& AddPicture(Node& parent, const char* name, std::string picture, RectF rect) {
    Node& node = parent.CreateChild(name);
    node.SetRect(rect.x, rect.y, rect.w, rect.h);
    node.SetPicture(std::move(picture));
    node.GetImage()->raycastTarget = false;
    return node;
}

Node& AddText(Node& row, const char* name, TextStyle style, RectF rect) {
    Node& label = look::AddLabel(row, name, "", style);
    label.SetRect(rect.x, rect.y, rect.w, rect.h);
    return label;
}

Node& AddRowButton(Node& row, const char* name, const char* picture, const char* key, float width) {
    Node& button = row.CreateChild(name);
    // Measured from the right edge, so the button keeps its margin at any row width. All three
    // buttons get this same rectangle, and DrawButtons shows one of them at a time.
    button.SetRect(width - kPad - kButtonWidth, (GameUpgradeControllerNew::kHeight - look::size::kRowButton) / 2,
                   kButtonWidth, look::size::kRowButton);
    button.SetPicture(picture);
    // Starts with an empty handler; Build sets the real one once the controller exists.
    button.SetButton({});
    Node& label =
        look::AddKeyLabel(button, "Text", key, look::Style(look::kBodySize, look::kText, HAlign::Center, true));
    // The text gets the 240 - 64 - 40 = 136 px between icon and lock. The lock's space is kept on
    // every face, so the word does not shift when the buttons change places.
    label.SetRect(kButtonIcon, 0, kButtonWidth - kButtonIcon - kButtonLock, look::size::kRowButton - 8);
    return button;
}

}  // namespace

GameUpgradeControllerNew& GameUpgradeControllerNew::Build(Node& parent, const Rules& rules, int upgradeId, float width,
                                                          GameUpgradeListController& list) {
    Node& row = parent.CreateChild("LabUpgrade_" + std::to_string(upgradeId));
    row.SetBackground({look::kPanel, look::kButtonRadius, look::kBorder, look::kBorderWidth, false});
    AddPicture(row, "Icon", "Images/upgrade_" + std::to_string(upgradeId) + "_new",
               {kPad, (kHeight - kIconSize) / 2, kIconSize, kIconSize});

    Nodes nodes;
    nodes.row = row;
    nodes.title = AddText(row, "Title", look::Style(look::kBodySize, look::kText, HAlign::Left, true),
                          {kNameX, 8, kNameWidth, 32});
    nodes.shortTitle = AddText(row, "ShortTitle", look::Style(look::kCaptionSize, look::kTextMuted, HAlign::Left),
                               {kNameX, 40, kNameWidth, 26});
    Node& level = look::AddKeyLabel(row, "Level", kLevelKey,
                                    look::Style(look::kCaptionSize, look::kActiveCrystal, HAlign::Left, true));
    level.SetRect(kNameX, 68, kNameWidth, 26);
    nodes.level = level;

    nodes.current = AddText(row, kCurrent, look::Style(look::kBodySize, look::kText, HAlign::Left, true),
                            {kValueX, 8, kValueWidth, 32});
    // Both fills cover the same rectangle inside this background, and green reaches one step
    // further than blue. Blue therefore has to lie on top, leaving just that step green.
    Node& back = AddPicture(row, "BarBack", "Images/bar_back", {kValueX, 46, kValueWidth, kBarHeight});
    nodes.barGreen = AddPicture(back, "BarGreen", "Images/bar_green", {0, 0, kValueWidth, kBarHeight});
    nodes.barBlue = AddPicture(back, "BarBlue", "Images/bar_blue", {0, 0, kValueWidth, kBarHeight});
    nodes.nextStep = AddText(row, kNextStep, look::Style(look::kCaptionSize, kNextStepColor, HAlign::Left, true),
                             {kValueX, 68, kValueWidth, 26});

    const float priceX = kValueX + kValueWidth + 16;
    // The price text takes what is left between the crystal and the button. That is the row width
    // minus 1044 and one and a half grid units, so a narrower row would give it a negative width.
    const float priceEnd = width - kPad - kButtonWidth - look::kGrid;
    nodes.crystal = AddPicture(row, "Crystal", "Images/crystal_icon",
                               {priceX, (kHeight - kCrystalSize) / 2, kCrystalSize, kCrystalSize});
    const float textX = priceX + kCrystalSize + look::kGrid / 2;
    nodes.price = AddText(row, kPrice, look::Style(look::kBodySize, look::kActiveCrystal, HAlign::Left, true),
                          {textX, 24, priceEnd - textX, kHeight - 48});

    nodes.buy = AddRowButton(row, kBuyButton, "Images/btn_lab_buy", "LAB_BUY", width);
    nodes.notAffordable = AddRowButton(row, kNotAffordableButton, "Images/btn_lab_buy_inactive", "LAB_BUY", width);
    nodes.max = AddRowButton(row, kMaxButton, "Images/btn_lab_max", "MAX", width);
    // The controller takes its own copy of nodes, so every reference has to be filled in before
    // this call.
    auto& controller = row.AddController<GameUpgradeControllerNew>(rules, nodes, upgradeId, list);
    // The three buttons share one handler; the purchase itself decides the outcome, whichever face
    // was showing. The handler keeps a reference to the controller, which sits on the same row as
    // the buttons.
    for (const NodeRef& button : {nodes.buy, nodes.notAffordable, nodes.max})
        button->SetButton([&controller] { controller.BuyUpgrade(); });
    return controller;
}

// Looked up again on each call rather than kept, since a purchase refreshes the catalogue.
const GameUpgrade& GameUpgradeControllerNew::Upgrade() const { return rules_.lab.GetGameUpgrade(upgradeId_); }

// Reading the crystals and the language is cheap; redrawing labels is not, so only a change
// redraws. The titles and values are plain texts, so a new language needs the whole row.
void GameUpgradeControllerNew::Update(double) {
    // Checked first because Draw also redraws the buttons and stores the crystals, which makes the
    // second check unnecessary in that frame.
    if (rules_.localization.Language() != shownLanguage_) {
        Draw();
        return;
    }
    if (rules_.data.GetPlayerActiveCrystals() != shownCrystals_) DrawButtons();
}

void GameUpgradeControllerNew::Draw() {
    const GameUpgrade& upgrade = Upgrade();
    const Localization& localization = rules_.localization;
    shownLanguage_ = localization.Language();
    if (Node* title = nodes_.title.Get()) title->SetLabel(upgrade.GetTitle());
    if (Node* shortTitle = nodes_.shortTitle.Get()) shortTitle->SetLabel(upgrade.GetShortTitle());
    // This label was built from a text key, so it needs the new number and not a whole text.
    if (Node* level = nodes_.level.Get()) level->SetTextParam(kLevelParam, std::to_string(upgrade.GetLevel()));
    if (Node* current = nodes_.current.Get())
        current->SetLabel(GameUpgradeTexts::GetCurrentValueText(upgrade, localization));
    const bool highest = upgrade.GetLevel() >= upgrade.GetMaxUpgradeLevel();
    if (Node* next = nodes_.nextStep.Get()) {
        next->SetActive(!highest);
        next->SetLabel(GameUpgradeTexts::GetNextStepText(upgrade, localization));
    }
    DrawBar(upgrade.GetLevel(), upgrade.GetMaxUpgradeLevel());
    DrawButtons();
}

void GameUpgradeControllerNew::DrawBar(int level, int maxLevel) {
    Node* blue = nodes_.barBlue.Get();
    Node* green = nodes_.barGreen.Get();
    if (!blue || !green) return;
    const bool highest = level >= maxLevel;
    // At level 10 blue fills 0.2 + 0.1 = 0.3 and green 0.31.
    const float filled = kBarStart + kBarStep * static_cast<float>(level);
    blue->GetImage()->fill = highest ? 1.0f : filled;
    green->GetImage()->fill = filled + kBarStep;
    green->SetActive(!highest);
}

void GameUpgradeControllerNew::DrawButtons() {
    // Remembered on every redraw; otherwise Update would find a difference each frame and redraw
    // without end.
    shownCrystals_ = rules_.data.GetPlayerActiveCrystals();
    // A trial purchase, so the button shown follows the same rules as the press and changes no
    // data.
    const ActionResult result = rules_.purchase.BuyUpgrade(upgradeId_, ActionMode::Test);
    const bool highest = result.outcome == ActionOutcome::MaximumReached;
    const bool affordable = result.IsDone();
    auto show = [](const NodeRef& node, bool shown) {
        if (Node* n = node.Get()) n->SetActive(shown);
    };
    show(nodes_.max, highest);
    show(nodes_.buy, affordable);
    // Takes every remaining outcome, so one of the three buttons is visible whatever the trial
    // returns.
    show(nodes_.notAffordable, !highest && !affordable);
    show(nodes_.price, !highest);
    show(nodes_.crystal, !highest);
    Node* price = nodes_.price.Get();
    // At the highest level the result carries price 0, but the label was hidden above.
    if (price) price->SetLabel(Util::FormatNumber(result.price));
    if (Node* crystal = nodes_.crystal.Get())
        crystal->SetPicture(affordable ? "Images/crystal_icon" : "Images/crystal_icon_disabled");
    // The not-affordable button's face carries the lock.
    if (Node* row = nodes_.row.Get()) look::ShowAffordable(*row, price, nullptr, affordable, look::kActiveCrystal);
}

// Draws nothing itself: after a success the list redraws all rows, this one included. The switch
// has no default, so a new outcome needs its own case or the press would pass without any
// response.
void GameUpgradeControllerNew::BuyUpgrade() {
    const ActionResult bought = rules_.purchase.BuyUpgrade(upgradeId_);
    switch (bought.outcome) {
        case ActionOutcome::Done: list_.Bought(); return;
        case ActionOutcome::NotEnough: list_.ShowPopupNotEnoughCrystals(bought); return;
        case ActionOutcome::MaximumReached: list_.ShowPopupMaxUpgradeReached(); return;
        case ActionOutcome::NotSaved:
        case ActionOutcome::Unavailable:
        case ActionOutcome::NotWatched: list_.Failed(); return;
    }
}

}  // namespace dv
