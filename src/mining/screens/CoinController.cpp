#include "mining/screens/CoinController.h"

#include "core/Util.h"
#include "kit/Look.h"
#include "kit/NodeLookups.h"
#include "market/CryptaData.h"
#include "platform/ui/Node.h"

namespace dv {

namespace {

constexpr float kTextWidth = 96;
// Dark enough behind the figure to read it over the room's bright window.
constexpr Color kTextShade{0x14, 0x1A, 0x2E, 190};

}  // namespace

std::unique_ptr<Node> CoinController::BuildTemplate() {
    auto coin = std::make_unique<Node>("Coin");
    coin->SetCentered(kWidth, kHeight);
    Node& image = coin->CreateChild(kCoinImage);
    image.SetRect((kWidth - kCoinSize) / 2, 0, kCoinSize, kCoinSize);
    image.SetPicture(std::string(kPictureFolder) + kEmptyPicture);
    // Falling coins never catch a tap: the mining button below must get every one.
    image.GetImage()->raycastTarget = false;
    Node& text =
        look::AddLabel(*coin, kCoinText, "", look::Style(look::kCaptionSize, look::kGold, HAlign::Center, true));
    text.SetRect((kWidth - kTextWidth) / 2, kCoinSize + kTextGap, kTextWidth, kTextHeight);
    text.SetBackground({kTextShade, kTextHeight / 2, Color{0, 0, 0, 0}, 0, false});
    coin->SetActive(false);
    return coin;
}

// Looked up once, when the coin joins the pool.
CoinController::CoinController(CryptaData& crypta, Node& coin) : crypta_(crypta) {
    text_ = Require(coin, kCoinText);
    image_ = Require(coin, kCoinImage);
}

void CoinController::UpdateCrypta(double amount, int cryptaId) {
    amount_ = amount;
    cryptaId_ = cryptaId;
    Node* text = text_.Get();
    const Crypta* coin = amount != 0 ? crypta_.FindCoinData(cryptaId) : nullptr;
    if (!coin) {
        if (text) text->SetTextKey(kEmptyKey);
        ShowPicture(kEmptyPicture);
        return;
    }
    if (text) text->SetLabel(Util::FormatNumber(amount));
    ShowPicture("coin_" + coin->GetCode());
}

void CoinController::ShowPicture(const std::string& name) {
    Node* image = image_.Get();
    if (!image) return;
    const std::string resource = kPictureFolder + name;
    if (!image->GetImage() || image->GetImage()->resource != resource) image->SetPicture(resource);
}

}  // namespace dv
