/*
 * Runs one shop card from its drawing to the purchase. The list builds the nodes with BuildCard,
 * attaches the controller and calls UpdateItemData, which for the active item also selects the
 * card. Selecting moves the highlight, fills the detail panel that all cards of the list share,
 * and sets its buy button to act for this card. Prices and affordability come from ItemPurchase in
 * Test mode, and the button's press runs the same purchase for real. A finished purchase either
 * calls back through the list for a hired worker or loads the home scene for the player.
 */
#include "items/screens/ItemController.h"

#include <fmt/format.h>

#include "core/GameDataController.h"
#include "core/Scenes.h"
#include "core/Util.h"
#include "items/ItemData.h"
#include "items/ItemPurchase.h"
#include "items/screens/ItemListController.h"
#include "items/screens/RoomItemListController.h"
#include "kit/Look.h"
#include "kit/MessagePopups.h"
#include "kit/NodeLookups.h"
#include "market/CryptaData.h"
#include "platform/ui/Node.h"
#include "platform/ui/UiRuntime.h"
#include "rewards/AdvController.h"
#include "sounds/GameSoundsController.h"

namespace dv {

namespace {

constexpr float kLineHeight = 34;

// Prints the shortest digits that give the same float back, so 12.5 becomes "12.5%" without
// trailing zeros.
std::string Percent(float weight) { return fmt::format("{}%", weight); }

// Called as each line is made from the template, so the names are there or the build stops.
void SetLine(Node& line, const std::string& icon, const std::string& name, const std::string& amount) {
    Require(line, "Icon").SetPicture(icon);
    Require(line, "Name").SetLabel(name);
    Require(line, "Amount").SetLabel(amount);
}

}  // namespace

ItemController::ItemController(ItemListController& list, const Rules& rules, Item item, int activeItemId,
                               bool isPurchased, Parts parts)
    : list_(list),
      rules_(rules),
      workerId_(list.GetWorkerId()),
      activeItemId_(activeItemId),
      item_(std::move(item)),
      parts_(std::move(parts)),
      isPurchased_(isPurchased) {}

ItemController::Card ItemController::BuildCard(Node& parent, int index) {
    Node& card = parent.CreateChild("Item_" + std::to_string(index));
    card.SetPicture("Images/itembg_active");
    Parts parts;
    Node& icon = card.CreateChild("Icon");
    // Centred on the card: (168 - 96) / 2 leaves 36 on each side.
    icon.SetRect((kCardWidth - 96) / 2, 12, 96, 96);
    parts.icon = icon;
    const float width = kCardWidth - 2 * 8;
    Node& level = look::AddKeyLabel(card, "Level", "ITEM_LEVEL", look::Style(look::kCaptionSize, look::kTextMuted));
    level.SetRect(8, 108, width, 24);
    parts.level = level;
    // Long names take a second line before they shrink.
    TextStyle titleStyle = look::Style(look::kCaptionSize);
    titleStyle.wrap = true;
    Node& title = look::AddLabel(card, "Title", "", titleStyle);
    title.SetRect(6, 132, kCardWidth - 2 * 6, 48);
    parts.title = title;
    // The price sits on the plate of a card for sale; an owned card shows its tick there.
    Node& price = look::AddLabel(card, "Price", "", look::Style(look::kBodySize, look::kGold, HAlign::Center, true));
    price.SetRect(14, 182, kCardWidth - 2 * 14, 32);
    parts.price = price;
    parts.lock = look::AddLock(card, 10, 186, 24);
    Node& tick = card.CreateChild("Tick");
    tick.SetRect((kCardWidth - 32) / 2, 182, 32, 32);
    tick.SetPicture("Images/Icons/tick");
    parts.tick = tick;
    Node& slot = card.CreateChild("BatterySlot");
    slot.SetRect(10, 10, 36, 36);
    // Stays hidden until UpdateItemData finds a battery level other than 0.
    slot.SetActive(false);
    parts.batterySlot = slot;
    return {card, parts};
}

std::string ItemController::IconResource() const {
    return "Images/Room/item_" + std::to_string(item_.GetIndex()) + (IsHidden() ? "b" : "");
}

bool ItemController::IsHidden() const { return ItemPurchase::IsHiddenVariant(item_.GetIndex(), activeItemId_); }

void ItemController::SetBackground(std::string background) {
    // Kept without the "Images/" folder, because UpdateItemBg and Update look for the selected
    // suffix on this name and UpdateItemBg builds the next name from it.
    background_ = std::move(background);
    GetNode().SetPicture("Images/" + background_);
}

void ItemController::UpdateItemData() {
    Node& card = GetNode();
    card.SetButton([this] { SelectItem(true); });
    parts_.icon->SetPicture(IconResource());
    parts_.level->SetTextParam("itemlevel", std::to_string(item_.GetIndex()));
    parts_.title->SetLabel(IsHidden() ? kHiddenTitle : item_.GetTitle());
    Node& price = *parts_.price.Get();
    if (item_.GetIndex() == activeItemId_) {
        // The suffix is not doubled by the SelectItem call below: UpdateItemBg first cuts this
        // name back to "itembg_inactive", then adds the suffix once.
        SetBackground("itembg_inactive_selected");
        price.SetLabel("");
        // Fills the detail panel as soon as the list is drawn, without the click sound since
        // nobody tapped.
        SelectItem(false);
    } else if (isPurchased_) {
        SetBackground("itembg_inactive");
        price.SetLabel("");
    } else {
        SetBackground("itembg_active");
        price.SetLabel(Util::FormatNumber(item_.GetPrice()) + " $");
        parts_.tick->SetActive(false);
    }
    if (Node* slot = parts_.batterySlot.Get()) {
        // Level 0 means an empty slot; any other level is part of the picture's name, so level 3
        // shows "Images/batteries_3".
        const int battery = item_.GetInsertedBatteryLevel();
        slot->SetActive(battery != 0);
        if (battery != 0) slot->SetPicture("Images/batteries_" + std::to_string(battery));
    }
}

ActionResult ItemController::TestPurchase() const {
    return rules_.purchase.BuyItem(workerId_, item_, ActionMode::Test);
}

// Asking the purchase reads the saved lists, so a card asks only when the money moved.
void ItemController::Update(double) {
    if (isPurchased_) return;
    const double money = rules_.data.GetPlayerMoney();
    // The starting value of -1 differs from any real balance, so the first frame asks too. With a
    // purchase costing 100, going from 90 to 120 redraws the card, while 120 to 130 asks again but
    // stops at the unchanged answer below.
    if (money == shownMoney_) return;
    shownMoney_ = money;
    const bool affordable = TestPurchase().IsDone();
    if (shownAffordable_ == affordable) return;
    // The first answer is no change: a card selected before it has already chosen its button with
    // a test of its own.
    const bool changed = shownAffordable_.has_value();
    shownAffordable_ = affordable;
    look::ShowAffordable(GetNode(), parts_.price.Get(), parts_.lock.Get(), affordable);
    if (changed && background_.ends_with(kSelectedSuffix)) UpdateBuyBtn();
}

void ItemController::SelectItem(bool playBtnClickSound) {
    if (playBtnClickSound) rules_.sounds.PlayBtnClickSuccess();
    // Done before the panel's nodes are checked, so the card is highlighted even when the panel
    // cannot be filled.
    UpdateItemBg();
    const ItemListController::DetailNodes& detail = list_.Detail();
    Node* icon = detail.icon.Get();
    Node* title = detail.title.Get();
    Node* level = detail.level.Get();
    Node* bitcoinLine = detail.bitcoinLine.Get();
    Node* lines = detail.coinLines.Get();
    if (!icon || !title || !level || !bitcoinLine || !lines) return;
    icon->SetPicture(IconResource());
    title->SetLabel(IsHidden() ? kHiddenTitle : item_.GetTitle());
    level->SetTextParam("itemmininglevel", std::to_string(item_.GetIndex()));
    DrawDetailCoins(*bitcoinLine, *lines);
    UpdateBuyBtn();
}

void ItemController::UpdateItemBg() {
    const std::string suffix = kSelectedSuffix;
    // This card is among the entries, so its own suffix goes too; tapping a selected card
    // therefore ends with one suffix, not two.
    for (ItemController* entry : list_.Entries()) {
        const std::string& name = entry->Background();
        // The name must be longer than the suffix, so that cutting it never leaves an empty
        // picture name.
        if (name.size() > suffix.size() && name.ends_with(suffix))
            entry->SetBackground(name.substr(0, name.size() - suffix.size()));
    }
    SetBackground(background_ + suffix);
}

void ItemController::DrawDetailCoins(Node& bitcoinLine, Node& lines) {
    CryptaData& crypta = rules_.crypta;
    // Hidden for items below 8, yet still needed then: the other coins' lines are cloned from it.
    bitcoinLine.SetActive(item_.GetIndex() >= kFirstItemWithBitcoin);
    for (Node* line : lines.Children()) line->Destroy();
    int shown = 0;
    for (const CoinWeight& coin : item_.GetMiningCoins()) {
        const Crypta* data = crypta.FindCoinData(coin.cryptaId);
        // A coin without data takes no place in the grid, because the counter moves on only after
        // a line is made.
        if (!data) continue;
        const std::string icon = "Images/Crypta/coin_" + data->GetCode();
        if (coin.cryptaId == CryptaData::kBitcoinId) {
            SetLine(bitcoinLine, icon, data->GetName(), Percent(coin.weight));
            continue;
        }
        // Two columns, so six coins and the buy button fit the panel.
        Node& line = bitcoinLine.CloneUnder(lines);
        line.SetName("CoinLine");
        // The counter gives the place: the fourth coin has shown = 3, so column 3 % 2 = 1 starts
        // at half the width and row 3 / 2 = 1 lies 34 down. The division must stay in integers, or
        // the right column would sit half a line lower.
        const float column = static_cast<float>(shown % 2) * 0.5f;
        const float y = static_cast<float>(shown / 2) * kLineHeight;
        // The left line ends 8 before the middle and the right one starts 8 after it, which keeps
        // 16 between an amount and the next icon.
        line.GetPlacement() = Placement{
            {column, 0}, {column + 0.5f, 0}, {shown % 2 ? 8.0f : 0.0f, y}, {shown % 2 ? 0.0f : -8.0f, y + kLineHeight}};
        // The template may have been hidden above, so the copy is switched on explicitly.
        line.SetActive(true);
        SetLine(line, icon, data->GetName(), Percent(coin.weight));
        ++shown;
    }
}

void ItemController::UpdateBuyBtn() {
    const ItemListController::DetailNodes& detail = list_.Detail();
    Node* button = detail.buyButton.Get();
    Node* text = detail.buyText.Get();
    if (!button || !text) return;
    // Shown only when the last item is owned; it takes the place of the buy button, which is
    // hidden for owned items.
    if (Node* max = detail.max.Get()) max->SetActive(isPurchased_ && item_.GetIndex() == ItemData::kItemCount);
    button->SetActive(!isPurchased_);
    if (isPurchased_) return;
    const ActionResult test = TestPurchase();
    // Taken from the test rather than from the item, so the panel names the price the purchase
    // itself works with.
    text->SetTextParam("itemprice", Util::FormatNumber(test.price) + " $");
    // Chosen now: a press later runs what was affordable when the panel was drawn.
    if (test.IsDone()) {
        button->SetPicture("Images/btn_buyitem");
        button->SetButton([this] { BuyItem(); });
    } else {
        button->SetPicture("Images/btn_buyitem_inactive");
        // Tests again at the press, so the popup reports the money of that moment and not of the
        // drawing.
        button->SetButton([this] { ShowNotEnoughtPopup(TestPurchase()); });
    }
}

void ItemController::ShowNotEnoughtPopup(const ActionResult& refused) {
    if (Node* popup = list_.NotEnoughMoneyPopup()) MessagePopups::ShowRefusal(*popup, popup->Name(), refused);
}

// The money may have gone since the panel was drawn: then the press is refused as such.
void ItemController::BuyItem() {
    const ActionResult bought = rules_.purchase.BuyItem(workerId_, item_);
    if (!bought.IsDone()) {
        rules_.sounds.PlayBtnClickFailure();
        // Only a lack of money has a popup; other refusals give the failure sound and a button
        // chosen afresh.
        if (bought.outcome == ActionOutcome::NotEnough) ShowNotEnoughtPopup(bought);
        UpdateBuyBtn();
        return;
    }
    rules_.sounds.PlayBtnClickSuccess();
    // Hidden at once, so the item just bought is not offered again while the screen is being left.
    if (Node* button = list_.Detail().buyButton.Get()) button->SetActive(false);
    FinishPurchase();
    if (ItemPurchase::ShowsInterstitial(item_.GetIndex())) PlayInterstitialItemPurchased();
}

void ItemController::FinishPurchase() {
    // A worker's purchase closes that worker's popup through the list's callback.
    if (workerId_ != 0) {
        list_.WorkerItemBought();
        return;
    }
    // Stored before the load, so the index of the bought item is already there for the home scene
    // to read. The tweens are ended before the load too, so none runs on into the change of scene.
    rules_.scenes.setParam(RoomItemListController::kShowItemParam, item_.GetIndex());
    rules_.ui.GetTweens().KillAll();
    rules_.ui.Scenes().LoadScene(scenes::kHomeCapital);
}

void ItemController::PlayInterstitialItemPurchased() { rules_.adv.PlayInterstitialItemPurchased(); }

}  // namespace dv
