/*
 * Offers two ways to pay for a cooler's next level, side by side. Build lays out the hidden nodes
 * once; ShowFor fills them for one cooler, and DrawUpgradePrices asks the purchase in test mode
 * for both prices, which settles colours, button faces and what a press does. Pressing an
 * available price closes the popup first, then pays: at once for the full price, from the video's
 * callback for the discounted one. Both paths end in Paid, which redraws the cards and reports a
 * refusal. Until ShowFor has run, the stored cooler and level are only their defaults.
 */
#include "coolers/screens/PopupUpgradeCoolerController.h"

#include "coolers/CoolerData.h"
#include "coolers/CoolerTable.h"
#include "coolers/screens/CoolerListController.h"
#include "core/Util.h"
#include "kit/Look.h"
#include "kit/MessagePopups.h"
#include "kit/OverlayController.h"
#include "kit/PopupLook.h"
#include "platform/ui/Node.h"
#include "sounds/GameSoundsController.h"

namespace dv {

namespace {

constexpr float kWidth = 720;
constexpr float kHeight = 410;
constexpr float kSectionTop = 150;
constexpr float kSectionWidth = 320;
constexpr float kSectionHeight = kHeight - kSectionTop - look::kMargin;
constexpr float kEntryHeight = 48;
constexpr float kIconSize = 44;
constexpr float kButtonWidth = 240;
// The faces keep their icon in the left 64 px and the inactive one's lock in the right 40.
constexpr float kButtonIcon = 64;
constexpr float kButtonLock = 40;
constexpr const char* kBtcPicture = "Images/Crypta/coin_btc";

// The icon leads; the battery level keeps the far end.
PopupUpgradeCoolerController::Entry AddEntry(Node& section, const char* name, float y, const char* picture,
                                             bool withLevel) {
    constexpr float kWidthInside = kSectionWidth - 2 * look::kMargin;
    constexpr float kTextX = kIconSize + look::kGrid * 2;
    constexpr float kAmountWidth = 150;
    Node& entry = section.CreateChild(name);
    entry.SetRect(0, y, kWidthInside, kEntryHeight);
    auto place = [](Node& node, float x, float w) { node.SetRect(x, 0, w, kEntryHeight); };
    Node& icon = entry.CreateChild("Icon");
    place(icon, 0, kIconSize);
    // The rect set above is as tall as the entry; these offsets narrow it to a centred square.
    // With 48 and 44 they are 2 and 46, leaving 2 px on both sides.
    icon.GetPlacement().offsetMin.y = (kEntryHeight - kIconSize) / 2;
    icon.GetPlacement().offsetMax.y = (kEntryHeight + kIconSize) / 2;
    icon.SetPicture(picture);
    icon.GetImage()->raycastTarget = false;
    Node& amount = look::AddLabel(entry, "Amount", "", look::Style(look::kBodySize, look::kText, HAlign::Left, true));
    place(amount, kTextX, withLevel ? kAmountWidth : kWidthInside - kTextX);
    // An entry without a level gives the amount the rest of the row and returns an empty level
    // reference. DrawUpgradePrices asks only the battery entries for a level.
    if (!withLevel) return {icon, amount, NodeRef()};
    Node& level =
        look::AddLabel(entry, "Level", "", look::Style(look::kCaptionSize, look::kActiveCrystal, HAlign::Right, true));
    place(level, kTextX + kAmountWidth, kWidthInside - kTextX - kAmountWidth);
    return {icon, amount, level};
}

struct Section {
    PopupUpgradeCoolerController::Entry batteries, bitcoins;
    NodeRef button;
};

struct SectionLook {
    const char* headerKey;
    const char* picture;
    const char* buttonKey;
};

// Lays out one way of paying and returns the nodes that change with the cooler. The battery
// picture and the button face set here are starting values that DrawUpgradePrices replaces.
Section AddSection(Node& popup, const char* bgName, const char* sectionName, const char* buttonName, float x,
                   const SectionLook& face, int discountSize) {
    Node& bg = popup.CreateChild(bgName);
    bg.SetRect(x, kSectionTop, kSectionWidth, kSectionHeight);
    bg.SetBackground({look::kPanelRaised, look::kButtonRadius, look::kBorder, look::kBorderWidth, false});
    Node& header = look::AddKeyLabel(bg, "Header", face.headerKey,
                                     look::Style(look::kBodySize, look::kGold, HAlign::Center, true));
    header.SetRect(look::kGrid * 2, 4, kSectionWidth - look::kGrid * 4, 36);
    // Written once, when the popup is built: ShowFor does not set it again, so the header keeps
    // the discount size passed to Build.
    header.SetTextParam(PopupUpgradeCoolerController::kDiscountParam, std::to_string(discountSize));
    Node& section = bg.CreateChild(sectionName);
    section.SetRect(look::kMargin, 40, kSectionWidth - 2 * look::kMargin, 2 * kEntryHeight);
    const PopupUpgradeCoolerController::Entry batteries =
        AddEntry(section, PopupUpgradeCoolerController::kBatteryEntry, 0, "Images/batteries_1", true);
    const PopupUpgradeCoolerController::Entry bitcoins =
        AddEntry(section, PopupUpgradeCoolerController::kBitcoinEntry, kEntryHeight, kBtcPicture, false);
    Node& button = bg.CreateChild(buttonName);
    button.SetRect((kSectionWidth - kButtonWidth) / 2, kSectionHeight - look::size::kRowButton - look::kGrid * 2,
                   kButtonWidth, look::size::kRowButton);
    button.SetPicture(face.picture);
    // The handler stays empty until DrawUpgradePrices knows whether this price can be paid.
    button.SetButton({});
    // The face's icon and lock are drawn in the picture: its label keeps their sides.
    button.SetKeepsLeftToRight(true);
    Node& text = look::AddKeyLabel(button, "Text", face.buttonKey,
                                   look::Style(look::kBodySize, look::kText, HAlign::Center, true));
    // The label gets what the icon and lock leave free: 240 - 64 - 40 = 136 px, starting at 64.
    text.SetRect(kButtonIcon, 2, kButtonWidth - kButtonIcon - kButtonLock, look::size::kRowButton - 12);
    return {batteries, bitcoins, NodeRef(button)};
}

}  // namespace

PopupUpgradeCoolerController& PopupUpgradeCoolerController::Build(Node& parent, const Rules& rules, int discountSize,
                                                                  NodeRef coolerList) {
    Node& popup = parent.CreateChild(kNodeName);
    popup.SetCentered(kWidth, kHeight);
    look::MakePanel(popup);
    Node& name =
        look::AddLabel(popup, "CoolerName", "", look::Style(look::kCounterSize, look::kText, HAlign::Center, true));
    // The rows above the prices are stacked by hand: the name ends at 80 + 34 = 114, where the
    // levels begin, and those end at 140, 10 px above kSectionTop. Changing one height means
    // moving the rows below it.
    name.SetRect(look::kMargin, 80, kWidth - 2 * look::kMargin, 34);
    Node& levels = look::AddKeyLabel(popup, "Levels", "COOLER_LEVEL_UP",
                                     look::Style(look::kCaptionSize, look::kActiveCrystal, HAlign::Center, true));
    levels.SetRect(look::kMargin, 114, kWidth - 2 * look::kMargin, 26);
    // The full price comes first in reading order.
    const float first = look::kMargin;
    // Right-aligned with the same margin as the first section. The gap between them is 720 - 2 *
    // 320 = 80 px less two margins, so a margin above 40 would make the sections overlap.
    const float second = kWidth - kSectionWidth - first;
    const Section real = AddSection(popup, "PriceRealBg", "RealPriceSection", "RealPriceBtn", first,
                                    {"COOLER_FULL_PRICE", kRealPicture, "COOLER_PAY"}, discountSize);
    const Section discount =
        AddSection(popup, "PriceDiscountBg", "DiscountPriceSection", "DiscountPriceBtn", second,
                   {"COOLER_DISCOUNT_PRICE", kDiscountPicture, "COOLER_WATCH_VIDEO"}, discountSize);
    const Nodes nodes{NodeRef(name),     NodeRef(levels), real.batteries,  real.bitcoins, discount.batteries,
                      discount.bitcoins, real.button,     discount.button, coolerList};
    auto& controller = popup.AddController<PopupUpgradeCoolerController>(rules, nodes);
    // Added after the controller because the cross's handler captures it by reference.
    popup_look::AddTitleAndCross(popup, kWidth, "COOLER_PAY_TITLE", [&controller] { controller.ClosePopup(); });
    popup.SetActive(false);
    return controller;
}

// Names the message popup that PriceNotAvail opens.
std::vector<std::string> PopupUpgradeCoolerController::LookedUpNames() const {
    return {MessagePopups::kNotEnoughResources};
}

bool PopupUpgradeCoolerController::IsShown() const { return GetNode().IsActiveSelf(); }

// The cooler's id and level are copied before the prices are drawn, since DrawUpgradePrices and
// the payments read the copies and not the cooler. At level 3 the popup shows 3 and 4. Without an
// overlay around the node the texts are still filled, but the popup is not shown.
void PopupUpgradeCoolerController::ShowFor(const Cooler& cooler) {
    coolerId_ = cooler.GetIndex();
    coolerLevel_ = cooler.GetLevel();
    if (Node* name = nodes_.name.Get()) name->SetTextKey(std::string(CoolerTable::GetNames(coolerId_).titleKey));
    if (Node* levels = nodes_.levels.Get()) {
        levels->SetTextParam(kLevelParam, std::to_string(coolerLevel_));
        levels->SetTextParam(kNextLevelParam, std::to_string(coolerLevel_ + 1));
    }
    DrawUpgradePrices();
    if (OverlayController* overlay = OverlayController::Of(GetNode())) overlay->ShowPopup(GetNode());
}

// Serves the cross and both pay buttons, so the success click is heard before a payment's outcome
// is known.
void PopupUpgradeCoolerController::ClosePopup() {
    rules_.sounds.PlayBtnClickSuccess();
    if (OverlayController* overlay = OverlayController::Of(GetNode())) overlay->ClosePopup(GetNode());
}

void PopupUpgradeCoolerController::DrawEntry(const Entry& entry, const std::string& amount, bool held) {
    if (Node* label = entry.amount.Get()) {
        label->SetLabel("x " + amount);
        // Set on every draw, in both cases: the same label serves all coolers, and red left from
        // one would otherwise stay for the next.
        label->GetText()->style.color = held ? look::kText : kMissing;
    }
}

// Both ways of paying are asked of the payment itself, so the popup offers only what it takes.
void PopupUpgradeCoolerController::DrawUpgradePrices() {
    CoolerPurchase& purchase = rules_.purchase;
    // Test mode only asks, so drawing the popup spends nothing. The answer carries the price even
    // when it is refused, which is what lets a missing amount be shown in red.
    const CoolerUpgradeResult real =
        purchase.UpgradeCooler(coolerId_, coolerLevel_, CoolerPriceKind::Full, ActionMode::Test);
    const CoolerUpgradeResult discount =
        purchase.UpgradeCooler(coolerId_, coolerLevel_, CoolerPriceKind::Discounted, ActionMode::Test);
    const CoolerPrice& realPrice = real.value.price;
    const CoolerPrice& discountPrice = discount.value.price;
    // The full price's battery level stands for both sections; the discounted price supplies only
    // its own amounts.
    const std::string batteryPicture = "Images/batteries_" + std::to_string(realPrice.batteryLevel);
    const std::string batteryLevel = "Lv. " + std::to_string(realPrice.batteryLevel);
    for (const Entry* entry : {&nodes_.realBatteries, &nodes_.discountBatteries}) {
        if (Node* icon = entry->icon.Get()) icon->SetPicture(batteryPicture);
        if (Node* level = entry->level.Get()) level->SetLabel(batteryLevel);
    }
    DrawEntry(nodes_.realBatteries, Util::FormatNumber(realPrice.batteries), real.value.batteriesHeld);
    DrawEntry(nodes_.realBitcoins, Util::FormatNumber(realPrice.bitcoins), real.value.bitcoinsHeld);
    DrawEntry(nodes_.discountBatteries, Util::FormatNumber(discountPrice.batteries), discount.value.batteriesHeld);
    DrawEntry(nodes_.discountBitcoins, Util::FormatNumber(discountPrice.bitcoins), discount.value.bitcoinsHeld);
    if (Node* button = nodes_.realButton.Get()) {
        button->SetPicture(real.IsDone() ? kRealPicture : kRealPictureOff);
        // The result is captured by value, so a press does what the drawn face promised. If the
        // holdings have changed since the draw, PayRealPrice asks the purchase again and Paid
        // deals with a refusal.
        button->SetButton([this, real] { real.IsDone() ? PayRealPrice() : PriceNotAvail(real); });
    }
    if (Node* button = nodes_.discountButton.Get()) {
        button->SetPicture(discount.IsDone() ? kDiscountPicture : kDiscountPictureOff);
        button->SetButton([this, discount] { discount.IsDone() ? PlayAdForDiscount() : PriceNotAvail(discount); });
    }
}

// The cooler and level stay stored after closing, so they can still be read for the payment.
void PopupUpgradeCoolerController::PayRealPrice() {
    ClosePopup();
    Paid(rules_.purchase.UpgradeCooler(coolerId_, coolerLevel_, CoolerPriceKind::Full));
}

void PopupUpgradeCoolerController::PlayAdForDiscount() {
    ClosePopup();
    // The id and level are captured as copies because the popup may be opened for another cooler
    // before the video ends. Started for cooler 2 at level 5 and reopened for cooler 3, the
    // callback still pays for cooler 2 at level 5.
    rules_.adv.PlayAdForDiscount([this, id = coolerId_, level = coolerLevel_] { PayDiscountPrice(id, level); },
                                 requester_);
}

// Uses its parameters, not coolerId_ and coolerLevel_, which may belong to a later opening by now.
// The reward sound marks the watched video and plays before the payment is tried.
void PopupUpgradeCoolerController::PayDiscountPrice(int coolerId, int coolerLevel) {
    rules_.sounds.PlayRewardSound();
    Paid(rules_.purchase.UpgradeCooler(coolerId, coolerLevel, CoolerPriceKind::Discounted));
}

// A refused save is told by the save's own notice; the cards show what is held either way.
void PopupUpgradeCoolerController::Paid(const CoolerUpgradeResult& result) {
    // The list controller is looked up at payment time because CoolerPanel adds it to the grid
    // only after this popup is built.
    if (Node* list = nodes_.coolerList.Get())
        if (auto* controller = list->GetController<CoolerListController>()) controller->DrawCoolers();
    // PriceNotAvail plays the failure sound itself, so the other refusals are kept in a separate
    // branch to avoid playing it twice. Success adds no sound here.
    if (result.outcome == ActionOutcome::NotEnough)
        PriceNotAvail(result);
    else if (!result.IsDone())
        rules_.sounds.PlayBtnClickFailure();
}

// Takes the base result, as the message needs only the outcome and what is lacking, not the parts
// of the price.
void PopupUpgradeCoolerController::PriceNotAvail(const ActionResult& refused) {
    rules_.sounds.PlayBtnClickFailure();
    MessagePopups::ShowRefusal(GetNode(), MessagePopups::kNotEnoughResources, refused);
}

}  // namespace dv
