/*
 * Builds and runs the card that offers one battery set: title, chest, announced contents and a
 * price button. The button exists twice, in an affordable and a locked look, and UpdateBuyButton
 * keeps just one of them active by testing the purchase. It runs once in Build and then on every
 * Update. A press plays its sound and is handed to the screen's callbacks, so the card itself
 * never spends crystals.
 */
#include "batteries/screens/BatterySetController.h"

#include <string>

#include "batteries/BatterySetPurchase.h"
#include "batteries/BatterySets.h"
#include "core/Util.h"
#include "kit/Look.h"
#include "platform/ui/Node.h"
#include "sounds/GameSoundsController.h"

namespace dv {

namespace {

constexpr float kTitleHeight = 36;
constexpr float kChestSize = 128;
constexpr float kInset = look::kGrid;
constexpr float kPriceHeight = 48;
constexpr float kCrystalSize = 28;
constexpr float kLockSize = 20;

// Across the card with `inset` each side, `height` tall at `y` from the top.
Node& Across(Node& node, float y, float height, float inset = kInset) {
    // Anchored to the top edge and both sides, so the node follows the card's width while its
    // height stays fixed.
    Placement& place = node.GetPlacement();
    place.anchorMin = {0, 0};
    place.anchorMax = {1, 0};
    place.offsetMin = {inset, y};
    place.offsetMax = {-inset, y + height};
    return node;
}

// Affordable: gold on the raised panel with a bright border. Not: muted, with a lock.
Node& AddPriceButton(Node& card, const char* name, double price, bool affordable) {
    Node& button = card.CreateChild(name);
    Placement& place = button.GetPlacement();
    // Anchored to the bottom edge, hence the negative vertical offsets: the button ends one inset
    // above the card's edge and reaches 48 units up from there.
    place.anchorMin = {0, 1};
    place.anchorMax = {1, 1};
    place.offsetMin = {kInset, -kInset - kPriceHeight};
    place.offsetMax = {-kInset, -kInset};
    button.SetBackground({affordable ? look::kPanelRaised : look::kPanel, look::kButtonRadius,
                          affordable ? look::kGold : look::kTextDisabled, look::kBorderWidth});
    // Makes the node a button with an empty action for now; the real handler needs the controller,
    // which Build creates only after both buttons.
    button.SetButton({});
    Node& crystal = button.CreateChild("Crystal");
    crystal.SetRect(look::kGrid, (kPriceHeight - kCrystalSize) / 2, kCrystalSize, kCrystalSize);
    crystal.SetPicture(affordable ? "Images/crystal_icon" : "Images/crystal_icon_disabled");
    // Icon and lock are left out of hit testing, so a press on them is not taken from the button
    // beneath.
    crystal.GetImage()->raycastTarget = false;
    Node& text =
        look::AddLabel(button, "Price", Util::FormatNumber(price),
                       look::Style(look::kBodySize, affordable ? look::kGold : look::kTextMuted, HAlign::Center, true));
    text.Fill();
    // The price is centred in what remains beside the crystal and, in the locked look, the lock,
    // so a long number does not run under either.
    text.GetPlacement().offsetMin.x = look::kGrid + kCrystalSize;
    text.GetPlacement().offsetMax.x = affordable ? -look::kGrid : -look::kGrid - kLockSize;
    if (affordable) return button;
    Node& lock = button.CreateChild("Lock");
    Placement& lockPlace = lock.GetPlacement();
    lockPlace.anchorMin = lockPlace.anchorMax = {1, 0.5f};
    lockPlace.offsetMin = {-look::kGrid - kLockSize, -kLockSize / 2};
    lockPlace.offsetMax = {-look::kGrid, kLockSize / 2};
    lock.SetPicture("Images/Icons/lock");
    lock.GetImage()->raycastTarget = false;
    return button;
}

// Stacks the fixed parts from the top: one inset, the 36-unit title, then the 128-unit chest. The
// description takes whatever height the price button leaves.
void AddTexts(Node& card, const BatterySet& set) {
    Node& title = look::AddKeyLabel(card, BatterySetController::kTitle, BatterySetController::kTitleKey,
                                    look::Style(look::kBodySize, look::kText, HAlign::Center, true));
    Across(title, kInset, kTitleHeight).SetTextParam(BatterySetController::kSetIdParam, std::to_string(set.setId));
    Node& chest = card.CreateChild(BatterySetController::kIcon);
    Placement& place = chest.GetPlacement();
    place.anchorMin = place.anchorMax = {0.5f, 0};
    // The horizontal anchor is the card's middle, so half the size goes to each side.
    place.offsetMin = {-kChestSize / 2, kInset + kTitleHeight};
    place.offsetMax = {kChestSize / 2, kInset + kTitleHeight + kChestSize};
    chest.SetPicture("Images/battery_set_" + std::to_string(set.setId));
    chest.GetImage()->raycastTarget = false;
    TextStyle style = look::Style(look::kCaptionSize, look::kTextMuted);
    // The space is narrow and the text is translated by key, so it has to be able to break into
    // lines.
    style.wrap = true;
    Node& description =
        look::AddKeyLabel(card, BatterySetController::kDescription, BatterySetController::kDescriptionKey, style);
    Placement& text = description.GetPlacement();
    text.anchorMin = {0, 0};
    text.anchorMax = {1, 1};
    // Starts an inset below the chest and ends an inset above the price button, so these offsets
    // must change together with the title, chest or price heights.
    text.offsetMin = {kInset, kInset * 2 + kTitleHeight + kChestSize};
    text.offsetMax = {-kInset, -kInset * 2 - kPriceHeight};
    // Both values are the set's announcement texts, not its draw count or weights: set 5 shows 8
    // here while a purchase draws 9.
    description.SetTextParam(BatterySetController::kTotalParam, set.totalRandomCrystals);
    description.SetTextParam(BatterySetController::kLevelParam, set.randomCrystalLevel);
}

}  // namespace

Node& BatterySetController::Build(Node& parent, BatterySetPurchase& sets, GameSoundsController& sounds, Screen screen,
                                  const BatterySet& set) {
    Node& card = parent.CreateChild("BatterySet_" + std::to_string(set.setId));
    card.SetBackground({look::kPanel, look::kButtonRadius, look::kBorder, look::kBorderWidth, false});
    AddTexts(card, set);
    // Both looks share the same place on the card, so they must never be active together.
    const Nodes nodes{AddPriceButton(card, kBuyAvail, set.setPrice, true),
                      AddPriceButton(card, kBuyNotAvail, set.setPrice, false)};
    auto& offer = card.AddController<BatterySetController>(sets, sounds, std::move(screen), nodes, set.setId);
    // The handlers refer to the controller, which sits on the same card as the buttons.
    if (Node* button = nodes.buyAvailBtn.Get()) button->SetButton([&offer] { offer.BuySet(); });
    if (Node* button = nodes.buyNotAvailBtn.Get()) button->SetButton([&offer] { offer.BuyNotAvailable(); });
    // Picks the look right away, so the card is not left with both buttons on until its first
    // Update.
    offer.UpdateBuyButton();
    return card;
}

// Checked each frame because crystals can change without this card being told, for instance
// through a purchase on another card.
void BatterySetController::Update(double /*delta*/) { UpdateBuyButton(); }

void BatterySetController::UpdateBuyButton() {
    // Test mode draws nothing and takes nothing, so it can be asked this often.
    const bool affordable = sets_.BuySet(setId_, ActionMode::Test).IsDone();
    // The nodes are touched only when the answer changes, not on each frame.
    if (affordable_ == affordable) return;
    affordable_ = affordable;
    if (Node* button = nodes_.buyAvailBtn.Get()) button->SetActive(affordable);
    if (Node* button = nodes_.buyNotAvailBtn.Get()) button->SetActive(!affordable);
}

// The click sound marks the press, not a completed purchase, which is left to the screen and may
// still be refused or fail to save.
void BatterySetController::BuySet() {
    sounds_.PlayBtnClickSuccess();
    if (screen_.buySet) screen_.buySet(setId_);
}

void BatterySetController::BuyNotAvailable() {
    sounds_.PlayBtnClickFailure();
    // Tests again so the callback gets a refusal with the price and balance as they stand now.
    if (screen_.notEnoughCrystals) screen_.notEnoughCrystals(sets_.BuySet(setId_, ActionMode::Test));
}

}  // namespace dv
