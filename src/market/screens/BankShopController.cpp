/*
 * Lays out the bank panel in horizontal bands: header, price mark, automatic sale choices, column
 * captions and the coin list. Build makes the list before the header, because the sell-all button
 * calls into the list's controller, and attaches the panel's own controller last, once both price
 * marks exist. On start the controller hands the panel to the overlay, if there is one. At start
 * and at each showing it reads the remaining boost time and switches between the two marks.
 */
#include "market/screens/BankShopController.h"

#include "core/Scenes.h"
#include "kit/Look.h"
#include "kit/OverlayController.h"
#include "kit/RoomNavigation.h"
#include "kit/ScreenContext.h"
#include "market/screens/BankCryptaController.h"
#include "market/screens/BankCryptaListController.h"
#include "market/screens/SellCryptaCheckboxController.h"
#include "mining/BoostMode.h"
#include "platform/ui/Node.h"
#include "platform/ui/UiRuntime.h"

namespace dv {

namespace {

constexpr float kPanelY = 104;
constexpr float kWidth = UiRuntime::kCanvasWidth - 2 * look::kMargin;
constexpr float kHeight = UiRuntime::kCanvasHeight - kPanelY - 16;
constexpr float kInnerWidth = kWidth - 2 * look::kMargin;
constexpr float kSellAllWidth = 220;
// The bands are placed by hand and must not run into each other: the price mark ends at 60 + 32 =
// 92, the choices take 100 to 148, the captions 156 to 180, and the list starts at 184.
constexpr float kChoicesY = 100;
constexpr float kColumnsY = 156;
constexpr float kListY = 184;
constexpr float kMarkIcon = 28;

// Both marks get the same rectangle, so only one may be active at a time; UpdatePriceMarks sees to
// that.
Node& AddPriceMark(Node& panel, const char* name, const char* icon, const char* key, Color color) {
    Node& mark = panel.CreateChild(name);
    mark.SetRect(look::kMargin, 60, 520, 32);
    Node& picture = mark.CreateChild("Icon");
    // Centred in the mark's height of 32: (32 - 28) / 2 leaves 2 above and 2 below.
    picture.SetRect(0, (32 - kMarkIcon) / 2, kMarkIcon, kMarkIcon);
    picture.SetPicture(icon);
    look::AddKeyLabel(mark, "Text", key, look::Style(look::kCaptionSize, color, HAlign::Left))
        .SetRect(kMarkIcon + look::kGrid, 0, 520 - kMarkIcon - look::kGrid, 32);
    return mark;
}

void AddHeader(Node& panel, RoomNavigation& navigation, BankCryptaListController& list) {
    look::AddKeyLabel(panel, "Title", "BANK_TITLE", look::Style(look::kTitleSize, look::kText, HAlign::Left, true))
        .SetRect(look::kMargin, 12, 440, 44);
    Node& close = panel.CreateChild(OverlayController::kCloseButton);
    close.SetRect(kWidth - look::kMargin - look::size::kCompactButton, 28, look::size::kCompactButton,
                  look::size::kCompactButton);
    close.SetPicture("Images/Icons/close");
    close.SetButton([&navigation] { navigation.MoveToRoom(scenes::kHome); });
    Node& sellAll =
        look::AddButton(panel, BankShopController::kSellAllButton, "Images/btn_plain_green", "BANK_SELL_ALL");
    // Counted back from the panel's right edge: a margin, the close button, another margin, then
    // this button's own width. A wider close button therefore pushes it to the left.
    sellAll.SetRect(kWidth - look::kMargin - look::size::kCompactButton - look::kMargin - kSellAllWidth, 24,
                    kSellAllWidth, look::size::kPrimaryButton);
    // The handler keeps a reference to the list's controller, so that controller must exist for as
    // long as the button can be pressed.
    sellAll.SetButton([&list] { list.SellAllCrypta(); });
}

// Captions over the list's columns, where the rows put their figures.
void AddColumns(Node& panel) {
    const TextStyle style = look::Style(look::kCaptionSize, look::kTextMuted, HAlign::Left);
    // Rows measure their columns from the list's left edge, which lies one margin inside the
    // panel, so each caption adds that margin to the row's offset.
    const float x = look::kMargin;
    look::AddKeyLabel(panel, "CoinColumn", "BANK_COLUMN_COIN", style)
        .SetRect(x + BankCryptaController::kTitleX, kColumnsY, 240, 24);
    look::AddKeyLabel(panel, "AmountColumn", "BANK_COLUMN_AMOUNT", style)
        .SetRect(x + BankCryptaController::kAmountX, kColumnsY, 240, 24);
    TextStyle right = style;
    right.hAlign = HAlign::Right;
    look::AddKeyLabel(panel, "PriceColumn", "BANK_COLUMN_PRICE", right)
        .SetRect(x + BankCryptaController::kPriceX, kColumnsY, BankCryptaController::kPriceWidth, 24);
}

}  // namespace

Node& BankShopController::Build(Node& parent, ScreenContext& context, RoomNavigation& navigation) {
    Node& panel = parent.CreateChild(kNodeName);
    panel.SetRect(look::kMargin, kPanelY, kWidth, kHeight);
    look::MakePanel(panel);
    // The height is what remains below kListY, less two grid steps kept free at the bottom.
    const RectF listRect{look::kMargin, kListY, kInnerWidth, kHeight - kListY - look::kGrid * 2};
    auto& list = BankCryptaListController::Build(panel, context, listRect);
    AddHeader(panel, navigation, list);
    Node& regular =
        AddPriceMark(panel, kRegularPriceMark, "Images/Icons/money", "BANK_PRICES_REGULAR", look::kTextMuted);
    Node& boosted = AddPriceMark(panel, kBoostedPriceMark, "Images/Icons/boost", "BANK_PRICES_BOOSTED", look::kGold);
    SellCryptaCheckboxController::Build(panel, context.gameDataController, context.miningEngineController,
                                        context.kit.sounds, kInnerWidth)
        .SetRect(look::kMargin, kChoicesY, kInnerWidth, 48);
    AddColumns(panel);
    panel.AddController<BankShopController>(context.boostMode, regular, boosted);
    return panel;
}

void BankShopController::Start() {
    // Without an overlay the panel stays where Build put it, and the marks are set all the same.
    if (OverlayController* overlay = OverlayController::Of(GetNode())) overlay->ShowScreenPanel(GetNode());
    UpdatePriceMarks();
}

void BankShopController::OnShown() { UpdatePriceMarks(); }

void BankShopController::UpdatePriceMarks() {
    // A remaining time of exactly the minimum already counts as boosted. Both marks follow this
    // one value, so they can't be shown together.
    const bool boosted = boost_.GetRemainingBoostTime() >= BoostMode::minRunningBoostTime;
    if (Node* mark = regularPriceMark_.Get()) mark->SetActive(!boosted);
    if (Node* mark = boostedPriceMark_.Get()) mark->SetActive(boosted);
}

}  // namespace dv
