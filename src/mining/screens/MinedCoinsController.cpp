/*
 * Builds one row of a mined coins list: the coin's picture, its name and the amount. Build makes
 * the row with blank labels and a hidden picture, and hands those nodes, the coin id and the
 * amount to a controller; Fill then looks the coin up and writes its details in.
 */
#include "mining/screens/MinedCoinsController.h"

#include "core/Util.h"
#include "kit/Look.h"
#include "market/CryptaData.h"
#include "platform/ui/Node.h"

namespace dv {

namespace {

constexpr float kCoinSize = 56;
constexpr float kAmountWidth = 232;

// Full width of the list, a row's height.
void PlaceRow(Node& row) {
    Placement& place = row.GetPlacement();
    place.anchorMin = {0, 0};
    place.anchorMax = {1, 0};
    place.offsetMin = {0, 0};
    place.offsetMax = {0, look::kRowHeight};
}

void PlaceBetween(Node& node, float left, float right) {
    Placement& place = node.GetPlacement();
    place.anchorMin = {0, 0};
    place.anchorMax = {1, 1};
    place.offsetMin = {left, 0};
    place.offsetMax = {-right, 0};
}

}  // namespace

Node& MinedCoinsController::Build(Node& list, CryptaData& crypta, int coinId, double coinAmount) {
    Node& row = list.CreateChild("MinedCoin");
    PlaceRow(row);
    row.SetBackground({look::kPanelRaised, look::kButtonRadius, look::kBorder, look::kBorderWidth, false});
    Node& coin = row.CreateChild(kCoin);
    coin.SetRect(look::kGrid * 2, (look::kRowHeight - kCoinSize) / 2, kCoinSize, kCoinSize);
    coin.SetPicture("");
    coin.GetImage()->raycastTarget = false;
    coin.SetActive(false);
    Node& name = look::AddLabel(row, kName, "", look::Style(look::kBodySize, look::kText, HAlign::Left, true));
    // The right inset, kAmountWidth plus two grid steps, is also where the amount label begins, so
    // the two labels meet without overlapping.
    PlaceBetween(name, look::kGrid * 4 + kCoinSize, kAmountWidth + look::kGrid * 2);
    Node& amount =
        look::AddLabel(row, kAmountText, "", look::Style(look::kCounterSize, look::kGold, HAlign::Right, true));
    amount.GetPlacement().anchorMin = {1, 0};
    amount.GetPlacement().offsetMin = {-kAmountWidth - look::kGrid * 2, 0};
    amount.GetPlacement().offsetMax = {-look::kGrid * 2, 0};
    row.AddController<MinedCoinsController>(crypta, MinedCoinNodes{coin, name, amount}, coinId, coinAmount);
    return row;
}

void MinedCoinsController::Fill() {
    const Crypta* crypta = crypta_.FindCoinData(coinId_);
    // An unknown id leaves the row in place, with its picture hidden and both labels as Build made
    // them.
    if (!crypta) return;
    if (Node* coin = nodes_.coin.Get()) {
        coin->SetActive(true);
        coin->SetPicture("Images/Crypta/coin_" + crypta->GetCode());
    }
    // The name goes in as a text key, the amount as finished text.
    if (Node* name = nodes_.name.Get()) name->SetTextKey(crypta->GetName());
    if (Node* amount = nodes_.amount.Get()) amount->SetLabel(Util::FormatNumber(coinAmount_));
}

}  // namespace dv
