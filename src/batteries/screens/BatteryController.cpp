/*
 * Builds and runs the card of one battery level, which shows an upgrade button, a greyed button, a
 * countdown or, on the top level, just a label. Build asks the upgrade rules in test mode which of
 * these applies and wires the presses to the controller. While an upgrade runs, Update redraws the
 * countdown from the clock and asks the screen for one redraw when the end is reached. The card
 * never changes its own face after a press: the screen's redraw callback is expected to replace
 * it.
 */
#include "batteries/screens/BatteryController.h"

#include <cmath>

#include "batteries/BatteryUpgrade.h"
#include "core/DateTimeText.h"
#include "core/TimedJob.h"
#include "core/Util.h"
#include "kit/Look.h"
#include "kit/NodeLookups.h"
#include "platform/Clock.h"
#include "platform/ui/Node.h"
#include "sounds/GameSoundsController.h"

namespace dv {

namespace {

constexpr float kIconSize = 80;
// Two grid steps before the icon and two after it; the icon's own left edge in AddTexts uses the
// same first two.
constexpr float kTextLeft = look::kGrid * 2 + kIconSize + look::kGrid * 2;
constexpr float kControlsWidth = 164;
constexpr float kControlsInset = look::kGrid * 2;
constexpr float kCountdownHeight = 32;
constexpr const char* kAvailPicture = "Images/btn_plain_green";
constexpr const char* kNotAvailPicture = "Images/btn_plain_off";
constexpr const char* kInstantPicture = "Images/btn_discount_ad_active";
// The video face draws its icon in its left part: the label keeps to the right of it.
constexpr float kVideoIconWidth = 44;

// Placed against the card's right edge, `height` tall, `y` from the vertical middle.
Node& AtRight(Node& node, float y, float height) {
    // Both anchors sit on the right edge, so the horizontal offsets are negative and the width
    // stays fixed however wide the card is. A y of minus half the height centres the node.
    Placement& place = node.GetPlacement();
    place.anchorMin = {1, 0.5f};
    place.anchorMax = {1, 0.5f};
    place.offsetMin = {-kControlsInset - kControlsWidth, y};
    place.offsetMax = {-kControlsInset, y + height};
    return node;
}

// From the texts' left edge to the controls, `height` tall, `y` from the vertical middle.
Node& BesideIcon(Node& node, float y, float height) {
    // Anchored to both edges, so the texts stretch with the card. The right offset leaves out the
    // controls' width and an inset on each side of them, which keeps long texts from running under
    // the buttons.
    Placement& place = node.GetPlacement();
    place.anchorMin = {0, 0.5f};
    place.anchorMax = {1, 0.5f};
    place.offsetMin = {kTextLeft, y};
    place.offsetMax = {-kControlsInset * 2 - kControlsWidth, y + height};
    return node;
}

Node& AddButton(Node& card, const char* name, const char* picture, const char* key, float y, float height) {
    Node& button = look::AddButton(card, name, picture, key);
    AtRight(button, y, height);
    return button;
}

void AddTexts(Node& card, int batteryLevel, int amount) {
    Node& icon = card.CreateChild(BatteryController::kIcon);
    Placement& place = icon.GetPlacement();
    place.anchorMin = place.anchorMax = {0, 0.5f};
    place.offsetMin = {look::kGrid * 2, -kIconSize / 2};
    place.offsetMax = {look::kGrid * 2 + kIconSize, kIconSize / 2};
    icon.SetPicture("Images/batteries_" + std::to_string(batteryLevel));
    // The picture takes no part in hit testing, so it can't catch a press.
    icon.GetImage()->raycastTarget = false;
    Node& level = look::AddKeyLabel(card, BatteryController::kLevel, BatteryController::kLevelKey,
                                    look::Style(look::kBodySize, look::kText, HAlign::Left, true));
    BesideIcon(level, -34, 32).SetTextParam(BatteryController::kLevelParam, std::to_string(batteryLevel));
    Node& stock = look::AddKeyLabel(card, BatteryController::kAmount, BatteryController::kAmountKey,
                                    look::Style(look::kCaptionSize, look::kTextMuted, HAlign::Left));
    BesideIcon(stock, 2, 28).SetTextParam(BatteryController::kAmountParam, Util::FormatNumber(amount));
}

// For the top level the returned references stay empty, and Build stops before wiring any button.
// For the other levels all the faces are created at once, and Build then decides which is visible.
BatteryController::Nodes AddControls(Node& card, bool topLevel) {
    if (topLevel) {
        Node& top = look::AddKeyLabel(card, BatteryController::kTopLevel, "BATTERY_TOP_LEVEL",
                                      look::Style(look::kCaptionSize, look::kGold, HAlign::Center, true));
        AtRight(top, -look::size::kCompactButton / 2, look::size::kCompactButton);
        return {};
    }
    BatteryController::Nodes nodes;
    nodes.upgradeAvailBtn = AddButton(card, BatteryController::kUpgradeAvail, kAvailPicture, "BATTERY_UPGRADE",
                                      -look::size::kCompactButton / 2, look::size::kCompactButton);
    // Lies exactly where the available button does, so at most one of the two may be active at a
    // time.
    Node& notAvail = AddButton(card, BatteryController::kUpgradeNotAvail, kNotAvailPicture, "BATTERY_UPGRADE",
                               -look::size::kCompactButton / 2, look::size::kCompactButton);
    Require(notAvail, "Text").GetText()->style.color = look::kTextDisabled;
    nodes.upgradeNotAvailBtn = notAvail;

    Node& process = card.CreateChild(BatteryController::kUpgradeProcess);
    // Countdown and button are stacked and centred as one block: the countdown takes the first 32
    // units and the button starts right under it.
    AtRight(process, -(kCountdownHeight + look::size::kCompactButton) / 2,
            kCountdownHeight + look::size::kCompactButton);
    // The full waiting time is only a first text; SetEndTime replaces it when an upgrade runs.
    Node& countdown = look::AddLabel(process, "Countdown", timedjob::CountdownText(timedjob::waitTime),
                                     look::Style(look::kBodySize, look::kActiveCrystal, HAlign::Center, true));
    countdown.SetRect(0, 0, kControlsWidth, kCountdownHeight);
    Node& instant = look::AddButton(process, "InstantBtn", kInstantPicture, "BATTERY_UPGRADE_INSTANTLY");
    instant.SetRect(0, kCountdownHeight, kControlsWidth, look::size::kCompactButton);
    Require(instant, "Text").GetPlacement().offsetMin.x = kVideoIconWidth;
    nodes.upgradeProcess = process;
    nodes.instant = instant;
    nodes.countdown = countdown;
    return nodes;
}

}  // namespace

Node& BatteryController::Build(Node& parent, const Rules& rules, Screen screen, int batteryLevel, int amount,
                               const std::string& endText) {
    Node& card = parent.CreateChild("Battery_" + std::to_string(batteryLevel));
    card.SetBackground({look::kPanel, look::kButtonRadius, look::kBorder, look::kBorderWidth, false});
    AddTexts(card, batteryLevel, amount);
    // Test mode changes nothing in the save; the one result tells both whether this is the top
    // level and whether the upgrade can start.
    const ActionResult test = rules.upgrades.UpgradeBattery(batteryLevel, ActionMode::Test);
    const bool topLevel = test.outcome == ActionOutcome::MaximumReached;
    const Nodes nodes = AddControls(card, topLevel);
    auto& entry = card.AddController<BatteryController>(rules, std::move(screen), nodes, batteryLevel);
    if (topLevel) return card;
    // The handlers keep a reference to the controller, which belongs to the same card as the
    // buttons.
    if (Node* button = nodes.upgradeAvailBtn.Get()) button->SetButton([&entry] { entry.UpgradeBattery(); });
    if (Node* button = nodes.upgradeNotAvailBtn.Get()) button->SetButton([&entry] { entry.UpgradeNotAvailable(); });
    if (Node* button = nodes.instant.Get()) button->SetButton([&entry] { entry.UpgradeInstantly(); });
    const bool upgrading = !endText.empty();
    // Must come before the buttons are switched on below, since it hides both of them whatever its
    // argument is.
    entry.HideBatteryButtons(upgrading);
    if (!upgrading) {
        // The look says what a press will do: upgrade when the upgrade can start, else the popup.
        const bool enough = test.IsDone();
        if (Node* button = nodes.upgradeAvailBtn.Get()) button->SetActive(enough);
        if (Node* button = nodes.upgradeNotAvailBtn.Get()) button->SetActive(!enough);
        return card;
    }
    // An end that cannot be read counts as reached, so the next redraw completes it.
    entry.SetEndTime(ParseDateTimeText(endText).value_or(rules.clock.Now()));
    return card;
}

// Shows or hides only the countdown block; the two upgrade buttons go off in either case, and the
// caller turns the right one on again.
void BatteryController::HideBatteryButtons(bool isUpgrading) {
    if (Node* process = nodes_.upgradeProcess.Get()) process->SetActive(isUpgrading);
    for (const NodeRef& button : {nodes_.upgradeAvailBtn, nodes_.upgradeNotAvailBtn})
        if (Node* node = button.Get()) node->SetActive(false);
}

void BatteryController::SetEndTime(DateTime endTime) {
    endTime_ = endTime;
    // Draws at once, so the card does not show the full waiting time until the first Update.
    // Rounding up makes 0.4 seconds left read as 1, and 0 appears only when the end is reached.
    DrawCountdown(static_cast<long long>(std::ceil(SecondsBetween(rules_.clock.Now(), endTime))));
}

// Read from the clock each frame rather than counted down, so a clock that jumps, or a
// frame that comes late, never shows a wrong time; the text changes once a second.
void BatteryController::Update(double /*delta*/) {
    // Without an end there is no running upgrade, so idle cards do no work here.
    if (!endTime_) return;
    const double left = SecondsBetween(rules_.clock.Now(), *endTime_);
    DrawCountdown(static_cast<long long>(std::ceil(left)));
    if (left > 0 || finishReported_) return;
    // Set before the call, so that further frames can't ask again, even if the redraw leaves this
    // card in place.
    finishReported_ = true;
    if (screen_.redraw) screen_.redraw();
}

// Past ends are clamped to 0. The stored value starts at -1, which no clamped value equals, so the
// first call always sets the label.
void BatteryController::DrawCountdown(long long secondsLeft) {
    const long long shown = secondsLeft > 0 ? secondsLeft : 0;
    if (shown == shownSeconds_) return;
    shownSeconds_ = shown;
    // Whole days are dropped before formatting: 90000 seconds is shown as 3600.
    if (Node* countdown = nodes_.countdown.Get())
        countdown->SetLabel(timedjob::CountdownText(static_cast<double>(shown % 86400)));
}

// Runs the real upgrade, whose answer may differ from the test made when the card was built, for
// example when the save fails. On success the redraw comes last, because it may replace this card.
void BatteryController::UpgradeBattery() {
    const ActionResult started = rules_.upgrades.UpgradeBattery(batteryLevel_);
    if (!started.IsDone()) {
        Refused(started);
        return;
    }
    rules_.sounds.PlayBtnClickSuccess();
    if (screen_.redraw) screen_.redraw();
}

// Repeats the test at the moment of the press, so the refusal passed on carries the current
// outcome and price without starting anything.
void BatteryController::UpgradeNotAvailable() {
    Refused(rules_.upgrades.UpgradeBattery(batteryLevel_, ActionMode::Test));
}

void BatteryController::Refused(const ActionResult& refused) {
    rules_.sounds.PlayBtnClickFailure();
    // Only a lack of batteries opens the popup; other refusals, such as a failed save or an
    // upgrade already running, give just the sound.
    if (refused.outcome == ActionOutcome::NotEnough && screen_.lessThanTen) screen_.lessThanTen(refused);
}

// Passes the level to the screen and leaves the stored end alone; the shortened time appears here
// only after a redraw.
void BatteryController::UpgradeInstantly() {
    rules_.sounds.PlayBtnClickSuccess();
    if (screen_.upgradeInstantly) screen_.upgradeInstantly(batteryLevel_);
}

}  // namespace dv
