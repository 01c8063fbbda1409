/*
 * Lays out the item shop and fills it from the save. Build makes the checkbox, the scrolling list
 * and the detail panel once, then hands references to their nodes to the controller. Each showing
 * runs DrawItems, at once or in the deferred step, which replaces all rows and cards but keeps the
 * detail panel. The cards write into that panel themselves through Detail(), and find each other
 * through Entries() to move the highlight. The worker id decides whose purchases are read and
 * whether the checkbox is shown, so it has to be set before the list is drawn.
 */
#include "items/screens/ItemListController.h"

#include "core/GameDataController.h"
#include "items/ItemData.h"
#include "items/ItemPurchase.h"
#include "items/screens/ItemController.h"
#include "kit/Look.h"
#include "kit/MessagePopups.h"
#include "kit/NodeLookups.h"
#include "kit/ScreenContext.h"
#include "platform/ui/Node.h"
#include "platform/ui/UiRuntime.h"

namespace dv {

namespace {

constexpr float kCardWidth = ItemController::kCardWidth;
constexpr float kCardHeight = ItemController::kCardHeight;
constexpr float kGap = 16;
// Cards sit closer to each other than to the list's edge, so each is wide enough for its title.
constexpr float kCardGap = 8;
constexpr int kCardsPerRow = ItemListController::kCardsPerRow;
// Two edges, four cards and three gaps: 2 * 16 + 4 * 168 + 3 * 8 = 728.
constexpr float kListWidth = 2 * kGap + kCardsPerRow * kCardWidth + (kCardsPerRow - 1) * kCardGap;
constexpr float kCheckboxHeight = 48;
constexpr float kIconSize = 120;
constexpr float kLineHeight = 34;

Node& AddCheckbox(Node& shop, ItemListController::Nodes& nodes) {
    Node& box = shop.CreateChild(ItemListController::kBuyPrevious);
    box.SetRect(0, 0, kListWidth, kCheckboxHeight);
    Node& frame = box.CreateChild("Box");
    frame.SetRect(kGap, 4, 40, 40);
    frame.SetPicture("Images/Icons/checkbox");
    Node& tick = box.CreateChild("Tick");
    // Lies exactly over the empty box, so ticking only means showing or hiding this node.
    tick.SetRect(kGap, 4, 40, 40);
    tick.SetPicture("Images/Icons/checkbox_ticked");
    tick.SetActive(false);
    nodes.buyPrevious = box;
    nodes.buyPreviousTick = tick;
    Node& label =
        look::AddKeyLabel(box, "Text", "BUY_PREVIOUS_ITEMS", look::Style(look::kBodySize, look::kText, HAlign::Left));
    // Starts at 72, which is 16 past the 40 wide box, and runs to the list's right edge: 72 + 656
    // = 728.
    label.SetRect(kGap + 56, 0, kListWidth - kGap - 56, kCheckboxHeight);
    return box;
}

// The bitcoin line made here is also the template that ItemController clones for the other coins.
// Its SetLine requires children named "Icon", "Name" and "Amount", so renaming one here means
// renaming it there.
Node& AddDetailLine(Node& parent, const char* name) {
    Node& line = parent.CreateChild(name);
    Node& icon = line.CreateChild("Icon");
    icon.SetRect(0, 1, 32, 32);
    Node& coinName = look::AddLabel(line, "Name", "", look::Style(look::kBodySize, look::kText, HAlign::Left));
    coinName.Fill();
    // Keeps 44 free for the 32 wide icon on the left and 72 for the amount on the right, so a long
    // name runs into neither.
    coinName.GetPlacement().offsetMin.x = 44;
    coinName.GetPlacement().offsetMax.x = -72;
    Node& amount = look::AddLabel(line, "Amount", "", look::Style(look::kBodySize, look::kGold, HAlign::Right, true));
    amount.Fill();
    return line;
}

void AddDetail(Node& shop, ItemListController::DetailNodes& nodes) {
    Node& detail = shop.CreateChild(ItemListController::kDetail);
    nodes.panel = detail;
    detail.Fill();
    // The panel takes what the list leaves of the shop's width, starting at 728 + 16 = 744.
    detail.GetPlacement().offsetMin.x = kListWidth + kGap;
    look::MakePanel(detail, look::kPanelRaised);
    Node& icon = detail.CreateChild("Icon");
    icon.SetRect(kGap, kGap, kIconSize, kIconSize);
    nodes.icon = icon;
    const float textX = kGap * 2 + kIconSize;
    auto textRow = [textX](Node& label, float y, float height) -> Node& {
        // The zero width does not last: the next two lines tie the right edge to the panel's, 16
        // inside it, so the row follows the panel's width.
        label.SetRect(textX, y, 0, height);
        label.GetPlacement().anchorMax.x = 1;
        label.GetPlacement().offsetMax.x = -kGap;
        return label;
    };
    // A long name takes a second line, then shrinks no further than a title may.
    TextStyle title = look::Style(28, look::kText, HAlign::Left, true);
    title.wrap = true;
    title.minSize = look::kSmallestTitleSize;
    nodes.title = textRow(look::AddLabel(detail, "Title", "", title), kGap - 6, 78);
    nodes.level = textRow(look::AddKeyLabel(detail, "Level", "ITEM_MINING_LEVEL",
                                            look::Style(look::kBodySize, look::kTextMuted, HAlign::Left)),
                          kGap + 72, 28);
    nodes.bitcoinLine = textRow(AddDetailLine(detail, "BitcoinLine"), kGap + 100, kLineHeight);
    Node& header = look::AddKeyLabel(detail, "ChancesTitle", "ITEM_CHANCES",
                                     look::Style(look::kCaptionSize, look::kTextMuted, HAlign::Left));
    header.SetRect(kGap, kGap * 2 + kIconSize, 0, 28);
    header.GetPlacement().anchorMax.x = 1;
    Node& lines = detail.CreateChild("CoinLines");
    // Three lines of 34 hold six coins, as DrawDetailCoins sets them in two columns.
    lines.SetRect(kGap, kGap * 2 + kIconSize + 32, 0, 3 * kLineHeight);
    lines.GetPlacement().anchorMax.x = 1;
    lines.GetPlacement().offsetMax.x = -kGap;
    nodes.coinLines = lines;

    Node& buy = look::AddButton(detail, "BuyButton", "Images/btn_buyitem", "ITEM_BUY");
    // Anchored to the middle of the panel's bottom edge: 320 wide, ending 16 above it.
    buy.GetPlacement() = Placement{{0.5f, 1}, {0.5f, 1}, {-160, -kGap - look::size::kPrimaryButton - 8}, {160, -kGap}};
    // The face carries its icon on the left: the price sits beside it.
    Node& buyText = Require(buy, "Text");
    buyText.GetPlacement().offsetMin.x = 56;
    // Hidden until a selected card that is for sale shows it through UpdateBuyBtn.
    buy.SetActive(false);
    nodes.buyButton = buy;
    nodes.buyText = buyText;
    // The last item has nothing after it to buy.
    Node& max =
        look::AddKeyLabel(detail, "Max", "MAX", look::Style(look::kTitleSize, look::kGold, HAlign::Center, true));
    // Copied from the button so that the label appears in the same spot; move the button before
    // this line, not after it.
    max.GetPlacement() = buy.GetPlacement();
    max.SetActive(false);
    nodes.max = max;
}

// The list opens on the row of the worker's own item, however far down it is.
void ScrollToRow(Node& items, int row) {
    // One row takes 224 + 8 = 232, so row 2 scrolls to 464. The gap has to equal the spacing given
    // to the scroll list in Build, or the offset drifts further with each row.
    if (ScrollListPart* list = items.GetScrollList())
        list->scrollY = static_cast<float>(row) * (kCardHeight + kCardGap);
}

}  // namespace

ItemListController& ItemListController::Build(Node& parent, ScreenContext& context, int workerId) {
    Node& shop = parent.CreateChild(kNodeName);
    shop.Fill(kGap);
    Nodes nodes;
    Node& checkbox = AddCheckbox(shop, nodes);
    Node& items = shop.CreateChild(kItems);
    items.SetRect(0, kCheckboxHeight, kListWidth, 0);
    // Ties the bottom edge to the shop's, so the list fills the height below the checkbox.
    items.GetPlacement().anchorMax.y = 1;
    items.GetPlacement().offsetMax.y = 0;
    items.SetBackground({look::kPanel, look::kPanelRadius, look::kBorder, look::kBorderWidth});
    items.SetScrollList({.spacing = kCardGap, .padding = kGap});
    nodes.items = items;
    AddDetail(shop, nodes.detail);
    const ItemController::Rules cards{
        context.gameDataController, context.cryptaData, context.itemPurchase, context.scenes, context.kit.ui,
        context.advController,      context.kit.sounds};
    // The controller keeps its own copy of nodes, so they must all be filled in before this call.
    auto& controller =
        shop.AddController<ItemListController>(context.gameDataController, context.itemData, cards, nodes, workerId);
    // Set only now because the press needs the controller, which did not exist when the checkbox
    // was made.
    checkbox.SetButton([&controller] { controller.SwitchCheckboxBuyPreviousItems(); });
    return controller;
}

ItemListController& BuildItemShopPanel(Node& parent, ScreenContext& context) {
    return ItemListController::Build(parent, context, 0);
}

void ItemListController::Start() { FindPopup(); }

void ItemListController::OnShown() {
    // Shown for the first time while being attached: the frame's deferred step draws it.
    if (UiRuntime* runtime = Runtime(); runtime && runtime->IsBusy()) {
        // Goes through a NodeRef and a fresh lookup instead of this, so nothing is drawn if the
        // shop is gone by then.
        runtime->Defer([ref = NodeRef(GetNode())] {
            if (Node* node = ref.Get())
                if (auto* list = node->GetController<ItemListController>()) list->DrawItems();
        });
        return;
    }
    DrawItems();
}

// The popups are the screen's frame's, built after the shop: found once the screen stands.
void ItemListController::FindPopup() {
    Node* popup = MessagePopups::Find(GetNode(), MessagePopups::kNotEnoughMoney);
    // Without a popup the reference is empty, and a card's refusal then opens nothing.
    popupNotEnoughMoney_ = popup ? NodeRef(*popup) : NodeRef();
}

int ItemListController::GetActiveItemId(const std::vector<bool>& purchasedItemList) {
    return ItemPurchase::GetActiveItemId(purchasedItemList);
}

void ItemListController::DrawItems() {
    const std::vector<bool> purchased = data_.GetPurchasedItemList(workerId_);
    // The active item gets three things: the selected card, the filled detail panel and the row
    // the list opens on.
    const int activeItemId = GetActiveItemId(purchased);
    Node* items = nodes_.items.Get();
    if (!items) return;
    for (Node* row : items->Children()) row->Destroy();
    Node* row = nullptr;
    int inRow = 0, rows = 0, activeRow = 0;
    for (const auto& [index, item] : items_.GetItemList()) {
        // A row is opened for the first card and after every fourth, so item 5 starts the second
        // row.
        if (!row || inRow == kCardsPerRow) {
            row = &items->CreateChild("Row");
            row->SetRect(0, 0, kListWidth, kCardHeight);
            inRow = 0;
            ++rows;
        }
        // Rows are counted from 1 and scrolled from 0: item 10 is in the third row, which gives 2.
        // Without a match the list opens at the top.
        if (index == activeItemId) activeRow = rows - 1;
        const ItemController::Card card = ItemController::BuildCard(*row, index);
        // The cards start at 16, 192, 368 and 544; the last ends at 712, leaving the same 16 as on
        // the left.
        card.node.SetRect(kGap + static_cast<float>(inRow++) * (kCardWidth + kCardGap), 0, kCardWidth, kCardHeight);
        // Items are numbered from 1 and the saved list from 0, so item 8 is element 7. An item
        // beyond the end of a shorter saved list counts as not owned.
        const auto element = static_cast<std::size_t>(index - 1);
        const bool owned = element < purchased.size() && purchased[element];
        // UpdateItemData must wait until the controller is attached: it draws on the card's node,
        // and for the active item it looks for this card among Entries(). Cards after it do not
        // exist yet at that point.
        card.node.AddController<ItemController>(*this, cards_, item, activeItemId, owned, card.parts).UpdateItemData();
    }
    ScrollToRow(*items, activeRow);
    // Buying the missing lower items along is offered to the player only, so a hired worker's shop
    // hides the box.
    if (Node* checkbox = nodes_.buyPrevious.Get()) checkbox->SetActive(workerId_ == 0);
    if (workerId_ == 0) UpdateBuyPreviousItemsCheckbox();
}

std::vector<ItemController*> ItemListController::Entries() const {
    std::vector<ItemController*> entries;
    Node* items = nodes_.items.Get();
    if (!items) return entries;
    // Cards are two levels down, inside their rows. While DrawItems is still running, this gives
    // the cards made so far.
    for (Node* row : items->Children())
        for (Node* card : row->Children())
            if (auto* entry = card->GetController<ItemController>()) entries.push_back(entry);
    return entries;
}

void ItemListController::UpdateBuyPreviousItemsCheckbox() {
    if (Node* tick = nodes_.buyPreviousTick.Get()) tick->SetActive(cards_.purchase.IsBuyPreviousItemsOn());
}

// The tick shows what is stored, so a refused save leaves the old choice ticked.
void ItemListController::SwitchCheckboxBuyPreviousItems() {
    cards_.purchase.SwitchBuyPreviousItems();
    UpdateBuyPreviousItemsCheckbox();
}

void ItemListController::WorkerItemBought() const {
    // The callback is optional: with none set, a worker's purchase still stands but nothing is
    // refreshed or closed from here.
    if (onWorkerItemBought_) onWorkerItemBought_();
}

}  // namespace dv
