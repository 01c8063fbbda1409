/*
 * Lays out and runs one coin's row in the bank. A hidden template is built once; each clone gets a
 * controller that looks up its parts, fills in the fixed texts and wires the sell button. From
 * then on every update polls the catalogue for price and held amount and asks the mining engine
 * whether a sale is possible. A press sells through the same engine, and the next update shows the
 * result.
 */
#include "market/screens/BankCryptaController.h"

#include <string>

#include "core/Util.h"
#include "kit/Look.h"
#include "kit/NodeLookups.h"
#include "market/CryptaData.h"
#include "market/screens/PriceTrend.h"
#include "mining/MiningEngineController.h"
#include "platform/ui/Node.h"
#include "sounds/GameSoundsController.h"

namespace dv {

namespace {

constexpr float kPad = 12;
constexpr float kCounterWidth = 56;
constexpr float kIconSize = 56;
constexpr float kIconX = kPad + kCounterWidth + look::kGrid;
// A column's width is the distance to the next column's start less two grid units, which keeps
// long texts from touching.
constexpr float kTitleWidth = BankCryptaController::kAmountX - BankCryptaController::kTitleX - look::kGrid * 2;
constexpr float kAmountWidth = BankCryptaController::kPriceX - BankCryptaController::kAmountX - look::kGrid * 2;
constexpr float kTrendSize = 32;
constexpr float kSellWidth = 180;

}  // namespace

Node& BankCryptaController::BuildTemplate(Node& parent, float width) {
    Node& row = parent.CreateChild(kTemplateName);
    row.SetRect(0, 0, 0, look::kRowHeight);
    // The row's own width is left at 0 above; anchoring its right edge to the parent's makes it
    // stretch.
    row.GetPlacement().anchorMax.x = 1;
    row.SetBackground({look::kPanelRaised, look::kButtonRadius, look::kBorder, look::kBorderWidth});
    look::AddLabel(row, kCounter, "", look::Style(look::kBodySize, look::kTextMuted, HAlign::Right))
        .SetRect(kPad, 0, kCounterWidth, look::kRowHeight);
    Node& icon = row.CreateChild(kIcon);
    icon.SetRect(kIconX, (look::kRowHeight - kIconSize) / 2, kIconSize, kIconSize);
    icon.SetPicture("Images/Crypta/coin_btc");
    look::AddLabel(row, kTitle, "", look::Style(look::kBodySize, look::kText, HAlign::Left, true))
        .SetRect(kTitleX, 0, kTitleWidth, look::kRowHeight);
    look::AddLabel(row, kAmount, "", look::Style(look::kBodySize, look::kGold, HAlign::Left, true))
        .SetRect(kAmountX, 0, kAmountWidth, look::kRowHeight);
    look::AddLabel(row, kPrice, "", look::Style(look::kCounterSize, PriceTrend::kDownColor, HAlign::Right, true))
        .SetRect(kPriceX, 0, kPriceWidth, look::kRowHeight);
    Node& trend = row.CreateChild(kPriceTrend);
    trend.SetRect(kPriceX + kPriceWidth + look::kGrid, (look::kRowHeight - kTrendSize) / 2, kTrendSize, kTrendSize);
    trend.SetPicture(PriceTrend::kDownPicture);
    Node& sell = look::AddButton(row, kSellButton, "Images/btn_plain_gold", "BANK_SELL");
    // The button is placed from the width passed in, not by an anchor, so that width must match
    // the real row: at 1000 it starts at 1000 - 12 - 180 = 808.
    sell.SetRect(width - kPad - kSellWidth, (look::kRowHeight - look::size::kPrimaryButton) / 2, kSellWidth,
                 look::size::kPrimaryButton);
    // The template stays hidden, so a clone has to be activated before it can be seen.
    row.SetActive(false);
    return row;
}

// Looked up once on the fresh clone: the row refreshes its figures every frame.
BankCryptaController& BankCryptaController::AddTo(Node& row, const Rules& rules, int cryptaId, int counter) {
    auto part = [&row](const char* name) { return NodeRef(Require(row, name)); };
    // The button's caption is its child node, so it is looked up by a path through the button.
    const std::string sellText = std::string(kSellButton) + "/Text";
    Nodes nodes{part(kTitle),      part(kCounter), part(kIcon),       part(kPrice),
                part(kPriceTrend), part(kAmount),  part(kSellButton), part(sellText.c_str())};
    auto& controller = row.AddController<BankCryptaController>(rules, nodes, cryptaId, counter);
    // Filled at once, so the row does not show the template's empty labels and default picture
    // until the first update.
    controller.UpdateCryptaData();
    return controller;
}

// Name, number and icon are set only here, so a later change of the coin's name needs another
// call. For an id that is no coin it returns before the button is wired.
void BankCryptaController::UpdateCryptaData() {
    const Crypta* coin = rules_.crypta.FindCoinData(cryptaId_);
    if (!coin) return;
    if (Node* title = nodes_.title.Get()) title->SetLabel(coin->GetName());
    if (Node* counter = nodes_.counter.Get()) counter->SetLabel(std::to_string(counter_) + ".");
    if (Node* icon = nodes_.icon.Get()) icon->SetPicture("Images/Crypta/coin_" + coin->GetCode());
    // The handler captures this, so it must not be called after the controller is gone.
    if (Node* sell = nodes_.sellButton.Get()) sell->SetButton([this] { SellCrypta(); });
    UpdateCryptaSellPrice();
    UpdateCryptaMinedAmount();
}

void BankCryptaController::Update(double) {
    UpdateCryptaSellPrice();
    UpdateCryptaMinedAmount();
}

// Label, colour and arrow change together or not at all: if the coin or either node is missing,
// the row keeps what it last showed.
void BankCryptaController::UpdateCryptaSellPrice() {
    const Crypta* coin = rules_.crypta.FindCoinData(cryptaId_);
    Node* price = nodes_.price.Get();
    Node* trend = nodes_.priceTrend.Get();
    if (!coin || !price || !trend) return;
    const CryptaPrice& prices = coin->GetCryptaPrice();
    const PriceTrend shown = PriceTrend::InBank(prices);
    price->SetLabel(Util::FormatNumber(prices.newPrice) + "$");
    price->GetText()->style.color = shown.color;
    trend->SetPicture(shown.picture);
}

void BankCryptaController::UpdateCryptaMinedAmount() {
    const double held = rules_.crypta.GetCryptaAmount(cryptaId_);
    if (Node* amount = nodes_.amount.Get()) amount->SetLabel(Util::FormatNumber(held));
    // Asking the engine in test mode lets the button's look follow the same rule that decides the
    // sale itself.
    ShowSellable(rules_.engine.SellCryptaById(cryptaId_, ActionMode::Test).IsDone());
}

// Called on every update, so it restyles the button only when the answer differs from the one last
// shown.
void BankCryptaController::ShowSellable(bool sellable) {
    if (shownSellable_ == sellable) return;
    shownSellable_ = sellable;
    if (Node* sell = nodes_.sellButton.Get())
        look::ShowAffordable(*sell, nodes_.sellText.Get(), nullptr, sellable, look::kText);
}

// The engine decides again at the moment of the press, whatever the button looks like, and its
// answer picks the sound. Labels are left to the next update.
void BankCryptaController::SellCrypta() {
    if (rules_.engine.SellCryptaById(cryptaId_).IsDone())
        rules_.sounds.PlayBtnClickSuccess();
    else
        rules_.sounds.PlayBtnClickFailure();
}

}  // namespace dv
