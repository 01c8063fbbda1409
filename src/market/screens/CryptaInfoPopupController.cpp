/*
 * Builds the coin popup once, hidden, and refills it for whichever coin was set last. ShowPopup
 * and ClosePopup go through the overlay found from the popup's node. OnShown writes the name and
 * logo, which stay fixed while the popup is open, while Update keeps rewriting the amount and
 * price. Since the same nodes serve different coins, the price code sets colour and arrow
 * visibility anew for each coin.
 */
#include "market/screens/CryptaInfoPopupController.h"

#include "core/Util.h"
#include "kit/Look.h"
#include "kit/OverlayController.h"
#include "market/CryptaData.h"
#include "market/screens/PriceTrend.h"
#include "platform/ui/Node.h"
#include "sounds/GameSoundsController.h"

namespace dv {

namespace {

constexpr float kWidth = 560;
constexpr float kHeight = 320;
constexpr float kLogoSize = 128;
// The text column starts one margin right of the logo and ends one margin before the panel's edge,
// which leaves 560 - 128 - 3 margins = 432 - 3 margins for the text.
constexpr float kTextX = look::kMargin + kLogoSize + look::kMargin;
constexpr float kTextWidth = kWidth - kTextX - look::kMargin;
constexpr float kArrowSize = 32;

Node& AddCloseButton(Node& popup) {
    Node& close = popup.CreateChild(OverlayController::kCloseButton);
    // Subtracting the button's own size puts its right edge two grid units inside the panel, the
    // same gap as at the top.
    close.SetRect(kWidth - look::kGrid * 2 - look::size::kCompactButton, look::kGrid * 2, look::size::kCompactButton,
                  look::size::kCompactButton);
    close.SetPicture("Images/Icons/close");
    return close;
}

void AddTexts(Node& popup, CryptaInfoPopupController::Nodes& nodes) {
    Node& name = look::AddKeyLabel(popup, CryptaInfoPopupController::kCryptaName, "CRYPTA_INFO_NAME",
                                   look::Style(look::kTitleSize, look::kText, HAlign::Left, true));
    name.SetRect(kTextX, 56, kTextWidth, 48);
    nodes.cryptaName = name;
    Node& mined = look::AddKeyLabel(popup, CryptaInfoPopupController::kCryptaMined, "CRYPTA_INFO_MINED",
                                    look::Style(look::kBodySize, look::kGold, HAlign::Left));
    mined.SetRect(kTextX, 112, kTextWidth, 36);
    nodes.cryptaMined = mined;
    Node& caption = look::AddKeyLabel(popup, "PriceCaption", "CRYPTA_INFO_PRICE",
                                      look::Style(look::kCaptionSize, look::kTextMuted, HAlign::Left));
    caption.SetRect(kTextX, 168, kTextWidth, 28);
    Node& price = look::AddLabel(popup, CryptaInfoPopupController::kPriceText, "",
                                 look::Style(look::kCounterSize, look::kText, HAlign::Left, true));
    // The price gives up the arrow's 32 units and a gap on its left; its width shrinks by the same
    // sum, so its right edge still meets the column's.
    price.SetRect(kTextX + kArrowSize + look::kGrid, 200, kTextWidth - kArrowSize - look::kGrid, 40);
    nodes.priceText = price;
    Node& arrow = popup.CreateChild(CryptaInfoPopupController::kPriceArrow);
    // The arrow is centred on the price: 204 + 32 / 2 and 200 + 40 / 2 both give 220.
    arrow.SetRect(kTextX, 204, kArrowSize, kArrowSize);
    arrow.SetPicture(PriceTrend::kUpPicture);
    nodes.priceArrow = arrow;
}

}  // namespace

Node& CryptaInfoPopupController::Build(Node& parent, CryptaData& crypta, GameSoundsController& sounds) {
    Node& home = parent.CreateChild(kHome);
    home.Fill();
    Node& popup = home.CreateChild(kNodeName);
    popup.SetCentered(kWidth, kHeight);
    look::MakePanel(popup);
    Node& logo = popup.CreateChild(kCryptaLogo);
    // Centred in height: (320 - 128) / 2 = 96 above and below the logo.
    logo.SetRect(look::kMargin, (kHeight - kLogoSize) / 2, kLogoSize, kLogoSize);
    logo.SetPicture("Images/Crypta/coin_btc");
    Node& close = AddCloseButton(popup);
    Nodes nodes;
    nodes.home = home;
    nodes.cryptaLogo = logo;
    AddTexts(popup, nodes);
    // The controller takes its own copy of the node references, so they must all be filled in
    // before this call.
    auto& controller = popup.AddController<CryptaInfoPopupController>(crypta, sounds, nodes);
    close.SetButton([&controller] { controller.ClosePopup(); });
    popup.SetActive(false);
    return popup;
}

// Does nothing when the popup's node has no overlay. SetCrypta comes first, as the coin's details
// are looked up by the stored id.
void CryptaInfoPopupController::ShowPopup() {
    if (OverlayController* overlay = OverlayController::Of(GetNode())) overlay->ShowPopup(GetNode());
}

void CryptaInfoPopupController::ClosePopup() {
    sounds_.PlayBtnClickSuccess();
    if (OverlayController* overlay = OverlayController::Of(GetNode())) overlay->ClosePopup(GetNode());
    // The overlay remembers one parent only: another popup shown meanwhile took its place.
    Node* home = nodes_.home.Get();
    // Moves the popup home only if it still hangs elsewhere after the overlay has let go of it.
    // The next line hides it in either case, even when no overlay was found.
    if (home && GetNode().Parent() != home) GetNode().MoveUnder(*home);
    GetNode().SetActive(false);
}

void CryptaInfoPopupController::OnShown() {
    Node& popup = GetNode();
    popup.MoveToFront();
    const Crypta* coin = crypta_.FindCoinData(cryptaId_);
    // An unknown coin leaves the texts and picture as they were.
    if (!coin) return;
    if (Node* name = nodes_.cryptaName.Get()) name->SetTextParam(kNameParam, coin->GetName());
    if (Node* logo = nodes_.cryptaLogo.Get()) {
        logo->SetActive(true);
        logo->SetPicture("Images/Crypta/coin_" + coin->GetCode());
    }
    UpdateCryptaAmount();
}

void CryptaInfoPopupController::Update(double) { UpdateCryptaAmount(); }

// Looks the coin up afresh on each call, so changes to the amount or price appear while the popup
// is open. The amount is written even if a price node is gone; the price and arrow are updated
// together or not at all.
void CryptaInfoPopupController::UpdateCryptaAmount() {
    const Crypta* coin = crypta_.FindCoinData(cryptaId_);
    if (!coin) return;
    if (Node* mined = nodes_.cryptaMined.Get()) mined->SetTextParam(kMinedParam, Util::FormatNumber(coin->GetAmount()));
    Node* price = nodes_.priceText.Get();
    Node* arrow = nodes_.priceArrow.Get();
    if (!price || !arrow) return;
    const bool isBitcoin = cryptaId_ == CryptaData::kBitcoinId;
    // Set for each coin, not just hidden for Bitcoin, so that the arrow comes back when another
    // coin follows.
    arrow->SetActive(!isBitcoin);
    if (isBitcoin) {
        price->SetLabel(kNoPrice);
        price->GetText()->style.color = look::kTextMuted;
        return;
    }
    const CryptaPrice& prices = coin->GetCryptaPrice();
    const PriceTrend trend = PriceTrend::InCoinInfo(prices);
    price->SetLabel(Util::FormatNumber(prices.newPrice) + "$");
    // Also replaces the muted colour that Bitcoin may have left on the label. A price going from
    // 10 to 9 takes the down colour; 10 to 10 takes the up colour.
    price->GetText()->style.color = trend.color;
    arrow->SetPicture(trend.picture);
}

}  // namespace dv
