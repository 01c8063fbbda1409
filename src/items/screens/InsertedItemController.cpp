/*
 * Builds one row of the inserted items list and keeps it in step with the item's battery slot.
 * BuildEntry creates the nodes and leaves references to them in Nodes; UpdateInsertedItemData then
 * fills them, connects the buttons and attaches the countdown. UpdateUpgradeButton picks which
 * control stands at the right end: insert, no battery, remove, or the running removal. Presses
 * open a popup, start a removal or play a video, and starting or finishing a removal ends with a
 * redraw of the whole list.
 */
#include "items/screens/InsertedItemController.h"

#include <fmt/format.h>

#include "items/Item.h"
#include "items/screens/CountdownRemoveBatteryController.h"
#include "items/screens/InsertedItemListController.h"
#include "kit/Look.h"
#include "kit/NodeLookups.h"
#include "market/CryptaData.h"
#include "platform/ui/Node.h"
#include "sounds/GameSoundsController.h"

namespace dv {

namespace {

constexpr float kIconSize = 72;
constexpr float kTextX = 100;
constexpr float kCoinWidth = 92;
constexpr float kCoinIcon = 24;
constexpr float kSlotSize = 64;
// Shared by the three slot buttons and the removal block, which take turns in the same place.
constexpr float kActionWidth = 340;
constexpr float kAdIconSize = 28;
constexpr float kHastenWidth = 200;

// Stands at the entry's right end, vertically centred, `right` from the edge.
void PlaceRight(Node& node, float right, float width, float height) {
    // Both anchors sit at the middle of the parent's right edge, so the size stays fixed however
    // wide the entry is. With right 16, width 340 and height 72, x runs from -356 to -16 and y
    // from -36 to 36.
    node.GetPlacement() = Placement{{1, 0.5f}, {1, 0.5f}, {-right - width, -height / 2}, {-right, height / 2}};
}

Node& AddSlotButton(Node& entry, const char* name, const char* picture, const char* key) {
    Node& button = look::AddButton(entry, name, picture, key);
    PlaceRight(button, look::kGrid * 2, kActionWidth, look::size::kPrimaryButton);
    // The buttons lie on top of each other, so each starts hidden until UpdateUpgradeButton
    // chooses one.
    button.SetActive(false);
    return button;
}

// Besides returning the block, this stores the countdown and the hasten button in nodes, where
// UpdateInsertedItemData looks for them.
Node& AddRemoveProcess(Node& entry, InsertedItemController::Nodes& nodes) {
    Node& process = entry.CreateChild(InsertedItemController::kRemoveProcess);
    PlaceRight(process, look::kGrid * 2, kActionWidth, kIconSize);
    // What the hasten button and one grid step leave of the 340: 140 less the grid step.
    const float countdownWidth = kActionWidth - kHastenWidth - look::kGrid;
    look::AddKeyLabel(process, "Caption", "SLOT_REMOVING", look::Style(look::kCaptionSize, look::kTextMuted))
        .SetRect(0, 0, countdownWidth, 28);
    Node& countdown = look::AddLabel(process, InsertedItemController::kCountdown, "",
                                     look::Style(look::kCounterSize, look::kGold, HAlign::Center, true));
    countdown.SetRect(0, 28, countdownWidth, 40);
    nodes.countdown = countdown;
    Node& hasten = look::AddButton(process, InsertedItemController::kHastenBtn, "Images/btn_plain_gold", "SLOT_HASTEN");
    hasten.SetRect(kActionWidth - kHastenWidth, (kIconSize - look::size::kPrimaryButton) / 2, kHastenWidth,
                   look::size::kPrimaryButton);
    // The video's mark, before the label.
    Node& ad = hasten.CreateChild("AdIcon");
    // The extra 4 puts the icon 2 units off the exact middle: a button 64 high would give 16
    // instead of 18.
    ad.SetRect(look::kGrid * 2, (look::size::kPrimaryButton - 4 - kAdIconSize) / 2, kAdIconSize, kAdIconSize);
    ad.SetPicture("Images/Icons/play_ad");
    // The picture lies over the button and must not catch presses meant for it.
    ad.GetImage()->raycastTarget = false;
    // The label is moved to start one grid step after the icon's right end, so that the text does
    // not run beneath it.
    Placement& label = Require(hasten, "Text").GetPlacement();
    label.offsetMin.x = look::kGrid * 3 + kAdIconSize;
    label.offsetMax.x = -look::kGrid;
    nodes.hasten = hasten;
    process.SetActive(false);
    return process;
}

}  // namespace

// Level 0 shows the empty slot, and level 3 gives "Images/batteries_3". Levels are expected to be
// in the range SavedBatteryLevel lets through, 0 to 9.
std::string InsertedItemController::SlotPicture(int batteryLevel) {
    return batteryLevel == 0 ? "Images/battery_slot" : "Images/batteries_" + std::to_string(batteryLevel);
}

// Creates the layout only. Title, pictures, coin lines and button actions are missing until a
// controller with these nodes runs UpdateInsertedItemData.
Node& InsertedItemController::BuildEntry(Node& parent, int itemLevel, Nodes& nodes) {
    Node& entry = parent.CreateChild("InsertedItem_" + std::to_string(itemLevel));
    entry.SetRect(0, 0, 0, kEntryHeight);
    // Together with the width of 0 set above, the right anchor at 1 makes the entry as wide as its
    // parent.
    entry.GetPlacement().anchorMax.x = 1;
    entry.SetBackground({look::kPanelRaised, look::kButtonRadius, look::kBorder, look::kBorderWidth});
    Node& icon = entry.CreateChild("Icon");
    icon.SetRect(look::kGrid * 2, (kEntryHeight - kIconSize) / 2, kIconSize, kIconSize);
    nodes.icon = icon;
    nodes.level = look::AddKeyLabel(entry, "Level", "ITEM_LEVEL",
                                    look::Style(look::kCaptionSize, look::kTextMuted, HAlign::Left));
    nodes.level.Get()->SetRect(kTextX, 10, 120, 28);
    nodes.title = look::AddLabel(entry, "Title", "", look::Style(look::kBodySize, look::kText, HAlign::Left, true));
    nodes.title.Get()->SetRect(kTextX + 120, 8, 440, 32);
    Node& lines = entry.CreateChild("CoinLines");
    // Room for six coin lines of 92, 552 in all.
    lines.SetRect(kTextX, 50, 6 * kCoinWidth, 32);
    nodes.coinLines = lines;
    Node& slot = entry.CreateChild("BatterySlot");
    // Left of the buttons: their own margin of two grid steps, their width, then a gap of two
    // more.
    PlaceRight(slot, look::kGrid * 4 + kActionWidth, kSlotSize, kSlotSize);
    nodes.slot = slot;
    nodes.addBatteryBtn = AddSlotButton(entry, kAddBatteryBtn, "Images/btn_plain_green", "SLOT_INSERT");
    nodes.noBatteryAvailBtn = AddSlotButton(entry, kNoBatteryAvailBtn, "Images/btn_plain_off", "SLOT_NO_BATTERY");
    nodes.removeBatteryBtn = AddSlotButton(entry, kRemoveBatteryBtn, "Images/btn_plain_violet", "SLOT_REMOVE");
    nodes.removeProcess = AddRemoveProcess(entry, nodes);
    return entry;
}

// Fills a freshly built entry. Coin lines are added without clearing earlier ones, so a second run
// on the same nodes would draw them twice. Each reference is tested before use because its node
// may be absent.
void InsertedItemController::UpdateInsertedItemData() {
    const int itemLevel = slot_.itemLevel;
    if (Node* icon = nodes_.icon.Get()) icon->SetPicture("Images/Room/item_" + std::to_string(itemLevel));
    if (Node* level = nodes_.level.Get()) level->SetTextParam("itemlevel", std::to_string(itemLevel));
    if (Node* title = nodes_.title.Get()) title->SetLabel(item_.GetTitle());
    if (Node* slot = nodes_.slot.Get()) slot->SetPicture(SlotPicture(slot_.batteryLevel));
    if (Node* lines = nodes_.coinLines.Get()) DrawCoinLines(*lines);
    // The button actions capture this controller, so it has to live as long as the buttons can be
    // pressed.
    if (Node* button = nodes_.addBatteryBtn.Get()) button->SetButton([this] { ShowInsertBatteryPopup(); });
    if (Node* button = nodes_.noBatteryAvailBtn.Get()) button->SetButton([this] { ShowNoBatteryAvailPopup(); });
    if (Node* button = nodes_.removeBatteryBtn.Get()) button->SetButton([this] { StartBatteryUpgradeProcess(); });
    if (Node* hasten = nodes_.hasten.Get()) hasten->SetButton([this] { RemoveInstantly(); });
    // The countdown controller has to be attached before UpdateUpgradeButton runs, which looks it
    // up to hand over the end time.
    if (Node* countdown = nodes_.countdown.Get())
        countdown->AddController<CountdownRemoveBatteryController>(list_.GetRules().clock,
                                                                   [this] { RemoveProcessIsOver(); });
    UpdateUpgradeButton();
}

void InsertedItemController::DrawCoinLines(Node& lines) {
    CryptaData& crypta = list_.GetRules().crypta;
    int shown = 0;
    for (const CoinWeight& coin : item_.GetMiningCoins()) {
        // Bitcoin gets no line here, and neither does a coin without data. The position counter
        // moves only for drawn lines, so a skipped coin leaves no gap.
        if (coin.cryptaId == CryptaData::kBitcoinId) continue;
        const Crypta* data = crypta.FindCoinData(coin.cryptaId);
        if (!data) continue;
        Node& line = lines.CreateChild("CoinLine_" + std::to_string(coin.cryptaId));
        line.SetRect(static_cast<float>(shown++) * kCoinWidth, 0, kCoinWidth, 32);
        Node& icon = line.CreateChild("Icon");
        icon.SetRect(0, (32 - kCoinIcon) / 2, kCoinIcon, kCoinIcon);
        icon.SetPicture("Images/Crypta/coin_" + data->GetCode());
        look::AddLabel(line, "Weight", fmt::format("{}%", coin.weight),
                       look::Style(look::kCaptionSize, look::kText, HAlign::Left))
            .SetRect(kCoinIcon + 4, 0, kCoinWidth - kCoinIcon - 8, 32);
    }
}

// Decides from the slot and the stock. A battery of level 3 with no removal running shows the
// remove button; an empty slot shows insert with 2 batteries in stock and the no-battery button
// with 0.
void InsertedItemController::UpdateUpgradeButton() {
    const bool holds = slot_.HoldsBattery();
    const bool removing = slot_.IsRemoving();
    auto show = [](const NodeRef& ref, bool shown) {
        if (Node* node = ref.Get()) node->SetActive(shown);
    };
    show(nodes_.removeProcess, removing);
    show(nodes_.removeBatteryBtn, holds && !removing);
    show(nodes_.addBatteryBtn, !holds && batteriesInStock_ > 0);
    show(nodes_.noBatteryAvailBtn, !holds && batteriesInStock_ == 0);
    // An end time is passed on only for a running removal.
    if (!removing) return;
    if (Node* countdown = nodes_.countdown.Get())
        if (auto* clock = countdown->GetController<CountdownRemoveBatteryController>())
            clock->SetEndTime(slot_.removeEndTime);
}

void InsertedItemController::ShowInsertBatteryPopup() {
    list_.GetRules().sounds.PlayBtnClickSuccess();
    // The popup callback can be unset; the press then gives just the sound.
    if (const auto& show = list_.Popups().showInsertBattery) show(slot_.itemLevel);
}

void InsertedItemController::ShowNoBatteryAvailPopup() {
    list_.GetRules().sounds.PlayBtnClickFailure();
    if (const auto& show = list_.Popups().showNoBatteryAvail) show();
}

void InsertedItemController::StartBatteryUpgradeProcess() {
    const InsertedItemListController::Rules& rules = list_.GetRules();
    if (rules.inserted.StartBatteryRemoval(slot_.itemLevel).IsDone())
        rules.sounds.PlayBtnClickSuccess();
    else
        rules.sounds.PlayBtnClickFailure();
    // Redraws after a refusal too, so the entry shows what the slot really holds.
    list_.DrawInsertedItemList();
}

// Hands the item and the requester to the video player and leaves the entry as it is: there is no
// redraw from here.
void InsertedItemController::RemoveInstantly() {
    const InsertedItemListController::Rules& rules = list_.GetRules();
    rules.sounds.PlayBtnClickSuccess();
    rules.adv.PlayInstantRemoveAdv(slot_.itemLevel, requester_);
}

// Called by the countdown when its time is up. The removal is finished first so that the redraw,
// which replaces that countdown, already sees the new slot.
void InsertedItemController::RemoveProcessIsOver() {
    list_.GetRules().inserted.RemoveProcessIsOver(slot_.itemLevel);
    list_.DrawInsertedItemList();
}

}  // namespace dv
