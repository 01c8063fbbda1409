/*
 * Builds one row of the insert popup, fills it from its InsertOffer and handles the press of its
 * button. BuildOffer lays out the nodes and returns them as Parts, which the controller keeps and
 * UpdateInsertedBatteryData fills in later. The item level is not stored here but read from the
 * owning list at each use. A successful press leaves through the list's Inserted, while a refused
 * one has the list draw its offers afresh.
 */
#include "batteries/screens/InsertedBatteryController.h"

#include "batteries/BatteryInsertion.h"
#include "batteries/screens/InsertBatteryListController.h"
#include "kit/Look.h"
#include "market/CryptaData.h"
#include "platform/ui/Node.h"
#include "sounds/GameSoundsController.h"

namespace dv {

namespace {

constexpr float kIconSize = 72;
constexpr float kTextX = 104;
constexpr float kLineWidth = 88;
constexpr float kCoinIcon = 28;
constexpr float kSelectWidth = 160;

}  // namespace

InsertedBatteryController::Offer InsertedBatteryController::BuildOffer(Node& parent, int batteryLevel) {
    Node& offer = parent.CreateChild("Battery_" + std::to_string(batteryLevel));
    offer.SetRect(0, 0, 0, kOfferHeight);
    // The rect has zero width, so stretching the right anchor to 1 is what makes the row as wide
    // as its parent; the height stays kOfferHeight.
    offer.GetPlacement().anchorMax.x = 1;
    offer.SetBackground({look::kPanelRaised, look::kButtonRadius, look::kBorder, look::kBorderWidth});
    Parts parts;
    Node& icon = offer.CreateChild("BatteryIcon");
    // Centred vertically: (104 - 72) / 2 leaves 16 above and below the icon.
    icon.SetRect(look::kGrid * 2, (kOfferHeight - kIconSize) / 2, kIconSize, kIconSize);
    parts.icon = icon;
    Node& level = look::AddKeyLabel(offer, "Level", "INSERT_BATTERY_LEVEL",
                                    look::Style(look::kBodySize, look::kText, HAlign::Left, true));
    level.SetRect(kTextX, 8, 200, 32);
    parts.level = level;
    Node& amount = look::AddKeyLabel(offer, "Amount", "INSERT_BATTERY_AMOUNT",
                                     look::Style(look::kCaptionSize, look::kTextMuted, HAlign::Left));
    amount.SetRect(kTextX + 208, 8, 240, 32);
    parts.amount = amount;
    Node& lines = offer.CreateChild(kIncreaseCoinList);
    lines.SetRect(kTextX, 52, 6 * kLineWidth, 40);
    parts.coinLines = lines;
    Node& select = look::AddButton(offer, kSelectBtn, "Images/btn_plain_green", "INSERT_BATTERY_SELECT");
    // Both anchors sit at the middle of the right edge, so the offsets alone give the size:
    // kSelectWidth wide, ending two grid steps short of the edge, and kPrimaryButton high, half
    // above and half below the middle.
    select.GetPlacement() = Placement{{1, 0.5f},
                                      {1, 0.5f},
                                      {-look::kGrid * 2 - kSelectWidth, -look::size::kPrimaryButton / 2},
                                      {-look::kGrid * 2, look::size::kPrimaryButton / 2}};
    parts.select = select;
    return {offer, parts};
}

void InsertedBatteryController::UpdateInsertedBatteryData() {
    const std::string level = std::to_string(offer_.batteryLevel);
    if (Node* icon = parts_.icon.Get()) icon->SetPicture("Images/batteries_" + level);
    if (Node* label = parts_.level.Get()) label->SetTextParam("crystallevel", level);
    if (Node* label = parts_.amount.Get()) label->SetTextParam("totalcrystals", std::to_string(offer_.batteryAmount));
    if (Node* lines = parts_.coinLines.Get()) {
        // Lines from an earlier update go first, so calling this again does not pile up coins.
        for (Node* line : lines->Children()) line->Destroy();
        CryptaData& crypta = list_.GetRules().crypta;
        float x = 0;
        for (const InsertBonusLine& bonus : offer_.lines) {
            const Crypta* coin = crypta.FindCoinData(bonus.cryptaId);
            // An unknown coin is skipped before x advances, so it leaves no gap: of three bonuses
            // with the second unknown, the others stand at 0 and 88.
            if (!coin) continue;
            Node& line = lines->CreateChild("Coin_" + std::to_string(bonus.cryptaId));
            line.SetRect(x, 0, kLineWidth, 40);
            x += kLineWidth;
            Node& icon = line.CreateChild("Icon");
            icon.SetRect(0, (40 - kCoinIcon) / 2, kCoinIcon, kCoinIcon);
            icon.SetPicture("Images/Crypta/coin_" + coin->GetCode());
            // The text starts at 28 + 4 = 32 and is 88 - 28 - 8 = 52 wide, so it ends at 84, 4
            // short of the next line.
            look::AddLabel(line, "Multiplier", "x" + std::to_string(bonus.multiplier),
                           look::Style(look::kBodySize, look::kGold, HAlign::Left, true))
                .SetRect(kCoinIcon + 4, 0, kLineWidth - kCoinIcon - 8, 40);
        }
    }
    UpdateSelectBtn();
}

// The look asks the insertion itself; a press it would refuse still reaches it and is refused.
void InsertedBatteryController::UpdateSelectBtn() {
    Node* select = parts_.select.Get();
    if (!select) return;
    const InsertBatteryListController::Rules& rules = list_.GetRules();
    // The same call as a real press makes, with the same item and battery levels but in Test mode,
    // so the picture and the press follow one set of rules.
    const bool insertable =
        rules.insertion.InsertBatteryInItem(list_.GetItemLevel(), offer_.batteryLevel, ActionMode::Test).IsDone();
    select->SetPicture(insertable ? "Images/btn_plain_green" : "Images/btn_plain_off");
    select->SetButton([this] { InsertBatteryInItem(); });
}

void InsertedBatteryController::InsertBatteryInItem() {
    const InsertBatteryListController::Rules& rules = list_.GetRules();
    if (!rules.insertion.InsertBatteryInItem(list_.GetItemLevel(), offer_.batteryLevel).IsDone()) {
        // The popup stays open after a refusal, and the redraw replaces the rows with what can be
        // offered now.
        rules.sounds.PlayBtnClickFailure();
        list_.DrawInsertBatteryList();
        return;
    }
    list_.Inserted();
    rules.sounds.PlayBtnClickSuccess();
}

}  // namespace dv
