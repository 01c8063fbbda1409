/*
 * Checks the item shop in its two uses: the player buying for himself, and a popup in which an
 * item is bought for a worker. Tests set up ownership and money directly in the game data, load a
 * small scene, select a card and press the buy button of the detail panel, then compare nodes,
 * money and the lists of owned and selected items. In those lists index 0 is the player and higher
 * indexes are workers. Cards and buttons show the state of their last draw, so the order of money
 * changes, frames and presses decides what a test proves. The last test works on the purchase
 * rules alone, with no screen.
 */
#include <numeric>

#include "ShopFixture.h"
#include "core/Scenes.h"
#include "items/ItemPurchase.h"
#include "items/screens/ItemListController.h"
#include "kit/Look.h"
#include "market/CryptaData.h"
#include "mining/MiningData.h"
#include "platform/JsonLocalization.h"
#include "platform/text/FontLibrary.h"
#include "platform/text/TextLayout.h"
#include "workers/WorkerData.h"

namespace dv::test {
namespace {

class ItemShop : public ShopTest {
protected:
    ItemShop() {
        ui.Scenes().Register("shop", [this](Node& root) {
            BuildItemShopPanel(root.CreateChild("Holder"), context);
            // The shop raises this popup when money is short but does not build it, so the scene
            // supplies it, hidden at first.
            root.CreateChild("PopupNotEnoughMoney").SetActive(false);
        });
    }
    // Taps the item's card and presses the detail panel's buy button.
    void Buy(int item) {
        // The card has to come first, since the buy button sells whatever item the detail panel
        // shows. A refused purchase does not fail here; the caller has to check the outcome.
        Press("Item_" + std::to_string(item));
        Press("ItemDetail/BuyButton");
    }
    double SumOfPrices(std::initializer_list<int> items) {
        return std::accumulate(items.begin(), items.end(), 0.0,
                               [this](double sum, int item) { return sum + Price(item); });
    }
};

TEST_F(ItemShop, ANewGameOpensOnItemOneAndSellsItemTwoAtItsBasePrice) {
    Load("shop");
    EXPECT_EQ(PictureOf("Item_1"), "Images/itembg_inactive_selected");
    EXPECT_EQ(TextOf("Item_1/Price"), "");
    EXPECT_EQ(TextOf("ItemDetail/Title"), game.Parts().itemData.GetItem(1)->GetTitle());
    EXPECT_FALSE(Shown("ItemDetail/BuyButton")) << "item 1 is owned";
    EXPECT_EQ(PictureOf("Item_2"), "Images/itembg_active");
    // The later tests build their amounts on this price, for example 2499 as one short of it.
    EXPECT_EQ(Price(2), 2500);
    EXPECT_EQ(TextOf("Item_2/Price"), "2.5K $");
    EXPECT_FALSE(Shown("Item_2/Tick"));
    EXPECT_TRUE(Shown("Item_1/Tick")) << "an owned card says so where the price would be";
}

// What the money does not cover looks so before it is pressed, and changes as soon as the
// money crosses the price, on the same cards.
TEST_F(ItemShop, CardsShowAtAGlanceWhatTheMoneyCovers) {
    Load("shop");
    Frame();
    // The address is kept so that the end of this block can tell an updated card from a rebuilt
    // one.
    Node* card = &Get("Item_2");
    const auto locked = [this](int item) { return Shown("Item_" + std::to_string(item) + "/Lock"); };
    EXPECT_TRUE(locked(2));
    EXPECT_EQ(card->GetImage()->color, look::kUnaffordableTint);
    EXPECT_EQ(Get("Item_2/Price").GetText()->style.color, look::kTextMuted);
    EXPECT_FALSE(locked(1)) << "owned: nothing to pay";

    Press("Item_2");
    EXPECT_EQ(PictureOf("ItemDetail/BuyButton"), "Images/btn_buyitem_inactive");
    // A new game has no money, so this lands exactly on the price: equal money is enough. Item 3
    // stays locked.
    game.Parts().gameDataController.UpdatePlayerMoneyBy(Price(2));
    Frame();
    EXPECT_FALSE(locked(2));
    EXPECT_TRUE(locked(3));
    EXPECT_EQ(card->GetImage()->color, look::kAffordableTint);
    EXPECT_EQ(Get("Item_2/Price").GetText()->style.color, look::kGold);
    EXPECT_EQ(PictureOf("ItemDetail/BuyButton"), "Images/btn_buyitem") << "the selected card's button too";
    EXPECT_EQ(&Get("Item_2"), card) << "the same card, not a rebuilt list";

    // One unit less puts the money below the price again, which shows that the lock also comes
    // back and not just goes away.
    game.Parts().gameDataController.UpdatePlayerMoneyBy(-1);
    Frame();
    EXPECT_TRUE(locked(2));
    EXPECT_EQ(PictureOf("ItemDetail/BuyButton"), "Images/btn_buyitem_inactive");
}

TEST_F(ItemShop, TheListOpensScrolledToTheActiveItem) {
    // The first item, one further down and the last of the 52, so both ends of the scroll range
    // are covered.
    for (int active : {1, 10, 52}) {
        SCOPED_TRACE(active);
        // Own also selects the item, so the last one of the loop becomes the active item. The game
        // lives on through the three passes, and for 1 the loop does nothing because a new game
        // already owns that item.
        for (int item = 2; item <= active; ++item) Own(0, {item});
        Load("shop");
        // The rectangles are read right after this, so the layout must be done now and not be left
        // to a later frame.
        ui.LayoutNow();
        const RectF list = Get("Holder/ItemShop/Items").CanvasRect();
        const RectF card = Get("Item_" + std::to_string(active)).CanvasRect();
        // The card has to lie inside the visible list with both its upper and its lower edge; a
        // partly cut card fails.
        EXPECT_GE(card.y, list.y);
        EXPECT_LE(card.y + card.h, list.y + list.h);
    }
}

TEST_F(ItemShop, EveryEnglishTitleFitsItsCardAtFullSizeInTwoLinesAtMost) {
    Load("shop");
    ui.LayoutNow();
    // The real English texts are loaded beside the test platform's localization, because only
    // their true lengths can show whether a title fits.
    const JsonLocalization english{JsonLocalization::DefaultFolder(), [](const std::string&) {}};
    FontLibrary fonts;
    TextLayout layout{fonts};
    for (const auto& [index, item] : game.Parts().itemData.GetItemList()) {
        const Node& title = Get("Item_" + std::to_string(index) + "/Title");
        const TextStyle& style = title.GetText()->style;
        LayoutRequest request;
        // The shop's titles here are their keys.
        request.text = english.Translate(item.GetTitle());
        // The request repeats the node's own style and box, so the layout is measured under the
        // conditions of the card.
        request.pixelSize = style.size;
        request.width = title.CanvasRect().w;
        request.height = title.CanvasRect().h;
        request.wrap = style.wrap;
        request.shrinkToFit = style.shrinkToFit;
        const TextBlock block = layout.Build(request);
        // With shrinkToFit the layout may reduce the size to make a text fit, so an unchanged
        // pixel size shows that the title did not need it.
        EXPECT_EQ(block.pixelSize, static_cast<int>(style.size)) << request.text;
        EXPECT_LE(block.lines, 2) << request.text;
    }
}

TEST_F(ItemShop, ItemsMoreThanThreeAheadAreHiddenButStillForSale) {
    // Item 5 is the highest owned, so 6, 7 and 8 are shown openly and 9, four ahead, is the first
    // hidden one.
    Own(0, {2, 3, 4, 5});
    Data().UpdatePlayerMoneyBy(1e30);
    Load("shop");
    for (int item : {6, 7, 8}) {
        SCOPED_TRACE(item);
        EXPECT_EQ(PictureOf("Item_" + std::to_string(item) + "/Icon"), "Images/Room/item_" + std::to_string(item));
        EXPECT_EQ(TextOf("Item_" + std::to_string(item) + "/Title"), game.Parts().itemData.GetItem(item)->GetTitle());
    }
    // A hidden item has a picture of its own with a "b" at the end and a masked title, while its
    // price stays readable.
    EXPECT_EQ(PictureOf("Item_9/Icon"), "Images/Room/item_9b");
    EXPECT_EQ(TextOf("Item_9/Title"), "??????????");
    EXPECT_FALSE(TextOf("Item_9/Price").empty());

    Press("Item_9");
    EXPECT_EQ(PictureOf("ItemDetail/Icon"), "Images/Room/item_9b");
    EXPECT_EQ(TextOf("ItemDetail/Title"), "??????????");
    EXPECT_TRUE(Shown("ItemDetail/BitcoinLine")) << "item 9 mines Bitcoin";
    EXPECT_FALSE(Get("ItemDetail/CoinLines").Children().empty()) << "coin lines show for hidden items too";
    EXPECT_EQ(PictureOf("ItemDetail/BuyButton"), "Images/btn_buyitem");
    // Hiding concerns the looks alone: item 9 can be bought although 6, 7 and 8 are not owned.
    Press("ItemDetail/BuyButton");
    EXPECT_TRUE(Data().IsItemPurchased(0, 9));
}

TEST_F(ItemShop, SelectingACardMovesTheHighlightAndKeepsTheMiningItem) {
    Load("shop");
    Press("Item_3");
    EXPECT_EQ(PictureOf("Item_3"), "Images/itembg_active_selected");
    EXPECT_EQ(PictureOf("Item_1"), "Images/itembg_inactive");
    EXPECT_FALSE(Shown("ItemDetail/BitcoinLine")) << "Bitcoin only from item 8 on";
    // The highlight has moved to item 3, but the player, at the front of the list, still mines
    // with item 1. Only a purchase changes that.
    EXPECT_EQ(Data().GetItemSelectedByWorkersList().front(), 1);
    EXPECT_EQ(audio.effects.back(), "Audio/btn_click_success");
}

TEST_F(ItemShop, BuyingForThePlayerPaysRebuildsTheMiningAndShowsTheItemAtHome) {
    Data().UpdatePlayerMoneyBy(3000);
    Load("shop");
    Buy(2);
    // 3000 − 2500 = 500.
    EXPECT_DOUBLE_EQ(Data().GetPlayerMoney(), 500);
    EXPECT_TRUE(Data().IsItemPurchased(0, 2));
    EXPECT_EQ(Data().GetItemSelectedByWorkersList().front(), 2);
    EXPECT_FALSE(Shown("ItemDetail/BuyButton"));
    MiningData& mining = game.Parts().miningData;
    // The player's coin list must be the one built from the new item, which proves that the
    // purchase rebuilt it and did not leave the list of item 1 in place.
    EXPECT_EQ(mining.GetWorkerCoins(0), MiningData::BuildDrawList(game.Parts().itemData.GetItem(2)->GetMiningCoins()));
    for (const CoinWeight& coin : game.Parts().itemData.GetItem(2)->GetMiningCoins())
        EXPECT_TRUE(mining.GetMiningCoinsList().count(coin.cryptaId)) << "coin " << coin.cryptaId;
    // The room reads this parameter on its next load to fade the new item in.
    EXPECT_EQ(game.Parts().scenes.getParam("showItem"), 2);
    // The change of scene takes effect with the next frame, not within the press.
    Frame();
    EXPECT_EQ(ui.Scenes().ActiveScene(), "Home");
}

TEST_F(ItemShop, AnInterstitialFollowsPurchasesFromItemFourOn) {
    // The counter runs on through both passes: item 3 leaves it at 0 and item 4 raises it to 1.
    // Each purchase spends all the money, so every pass adds just the price it needs.
    for (const auto& [item, interstitials] : {std::pair{3, 0}, std::pair{4, 1}}) {
        SCOPED_TRACE(item);
        Data().UpdatePlayerMoneyBy(Price(item));
        Load("shop");
        Buy(item);
        EXPECT_EQ(ads.InterstitialsShown(), interstitials);
    }
}

TEST_F(ItemShop, ShortMoneyShowsThePopupAndBuysNothing) {
    // One less than the price of 2500.
    Data().UpdatePlayerMoneyBy(2499);
    Load("shop");
    Press("Item_2");
    EXPECT_EQ(PictureOf("ItemDetail/BuyButton"), "Images/btn_buyitem_inactive");
    Press("ItemDetail/BuyButton");
    EXPECT_TRUE(Shown("PopupNotEnoughMoney"));
    EXPECT_FALSE(Data().IsItemPurchased(0, 2));
    EXPECT_DOUBLE_EQ(Data().GetPlayerMoney(), 2499);
    EXPECT_EQ(ads.InterstitialsShown(), 0);
}

TEST_F(ItemShop, TheButtonKeepsWhatWasAffordableWhenThePanelWasDrawn) {
    Data().UpdatePlayerMoneyBy(2499);
    Load("shop");
    Press("Item_2");
    // The money now reaches 2500, but no frame runs before the press, so the button still acts on
    // its last draw. Selecting the card again draws the panel anew, and then the same press buys.
    Data().UpdatePlayerMoneyBy(1);
    Press("ItemDetail/BuyButton");
    EXPECT_FALSE(Data().IsItemPurchased(0, 2)) << "drawn unaffordable, the button shows the popup";
    Press("Item_2");
    Press("ItemDetail/BuyButton");
    EXPECT_TRUE(Data().IsItemPurchased(0, 2));
}

TEST_F(ItemShop, MoneyGoneBeforeThePressIsRefusedWithThePopupAndTheShopStays) {
    Data().UpdatePlayerMoneyBy(Price(2));
    Load("shop");
    Press("Item_2");
    EXPECT_EQ(PictureOf("ItemDetail/BuyButton"), "Images/btn_buyitem");
    // The opposite case of the test above: the button was drawn as affordable, and the money is
    // one short when it is pressed. The purchase checks the money itself, refuses, and the button
    // is drawn again as inactive.
    Data().UpdatePlayerMoneyBy(-1);
    Press("ItemDetail/BuyButton");
    EXPECT_TRUE(Shown("PopupNotEnoughMoney"));
    EXPECT_FALSE(Data().IsItemPurchased(0, 2));
    EXPECT_EQ(ui.Scenes().ActiveScene(), "shop");
    EXPECT_EQ(PictureOf("ItemDetail/BuyButton"), "Images/btn_buyitem_inactive");
}

TEST_F(ItemShop, BuyPreviousItemsBuysEveryMissingLowerItemOnce) {
    // The gap below item 9 is now uneven: 2 and 4 to 8 are missing, while 1 and 3 are owned.
    Own(0, {3});
    Load("shop");
    Press("BuyPreviousItems");
    EXPECT_EQ(Data().IsBuyPreviousItemsEnabled(), 1);
    EXPECT_TRUE(Shown("BuyPreviousItems/Tick"));
    const double cost = SumOfPrices({2, 4, 5, 6, 7, 8, 9});
    // Half the price of item 3 is left over on purpose. If item 3 were charged again, the rest
    // would no longer come out at this amount.
    Data().UpdatePlayerMoneyBy(cost + Price(3) / 2);
    // The second load draws the cards and the button with the new money.
    Load("shop");
    Buy(9);
    // The prices are summed in one order and paid in another, so the comparison allows a rounding
    // error relative to the total.
    EXPECT_NEAR(Data().GetPlayerMoney(), Price(3) / 2, cost * 1e-12) << "item 3 is not paid again";
    for (int item = 1; item <= 9; ++item) EXPECT_TRUE(Data().IsItemPurchased(0, item)) << item;
    EXPECT_FALSE(Data().IsItemPurchased(0, 10));
    EXPECT_EQ(Data().GetItemSelectedByWorkersList().front(), 9);
}

TEST_F(ItemShop, BuyPreviousItemsSkipsWhatItCannotPayAndGoesOn) {
    // Item 31 costs less than item 30: with money for 31 only, 30 is skipped and 31 bought.
    ASSERT_LT(Price(31), Price(30));
    for (int item = 2; item <= 29; ++item) Own(0, {item});
    Data().SetBuyPreviousItem(1);
    // Beside the chosen item 32 exactly the price of item 31 remains. That is too little for item
    // 30, so a loop that stopped at its first refusal would leave 31 unbought.
    Data().UpdatePlayerMoneyBy(Price(32) + Price(31));
    Load("shop");
    Buy(32);
    EXPECT_FALSE(Data().IsItemPurchased(0, 30));
    EXPECT_TRUE(Data().IsItemPurchased(0, 31));
    EXPECT_NEAR(Data().GetPlayerMoney(), 0, Price(31) * 1e-12);
}

TEST_F(ItemShop, WithoutTheOptionOnlyTheChosenItemIsBought) {
    // The money would pay for all the lower items too, so their absence comes from the option
    // being off and not from a lack of money.
    Data().UpdatePlayerMoneyBy(1e30);
    Load("shop");
    Buy(9);
    for (int item = 2; item <= 8; ++item) EXPECT_FALSE(Data().IsItemPurchased(0, item)) << item;
}

TEST_F(ItemShop, TheLastItemShowsMaxInsteadOfABuyButton) {
    // The paths below spell out 52 and 51, so they hold as long as kItemCount is 52.
    for (int item = 2; item <= ItemData::kItemCount; ++item) Own(0, {item});
    Load("shop");
    EXPECT_EQ(PictureOf("Item_52"), "Images/itembg_inactive_selected");
    EXPECT_FALSE(Shown("ItemDetail/BuyButton"));
    EXPECT_TRUE(Shown("ItemDetail/Max"));
    EXPECT_EQ(TextOf("ItemDetail/Max"), "MAX");
    // The MAX label belongs to the last item alone; selecting an owned item before it must hide
    // the label.
    Press("Item_51");
    EXPECT_FALSE(Shown("ItemDetail/Max"));
}

// The same shop opened for a worker. It starts with the selected items 1, 1, 5, 1, 1 for the
// player and workers 1 to 4, and the "workershop" scene buys for worker 1.
class WorkerItemShop : public ItemShop {
protected:
    // Four hired workers on item 1, worker 2 already on item 5.
    WorkerItemShop() {
        for (int worker = 1; worker <= 4; ++worker) {
            game.Parts().workerData.HireNewWorker();
            Data().UpdateItemSelectedByWorker(worker, 1);
        }
        Own(2, {5});
        ui.Scenes().Register("workershop", [this](Node& root) {
            // The popup's owner closes it from the callback it hands the shop.
            Node& popup = root.CreateChild("PopupSelectUpgradeItem");
            // The callback captures the popup node by reference, which holds because the shop is
            // built inside that node.
            ItemListController::Build(popup, context, 1).SetOnWorkerItemBought([this, &popup] {
                ++refreshes;
                popup.SetActive(false);
            });
            root.CreateChild("PopupNotEnoughMoney").SetActive(false);
        });
    }
    // Counts the callback's runs, which must be one for each purchase, however many workers were
    // upgraded along with it.
    int refreshes = 0;
};

TEST_F(WorkerItemShop, MaxUpgradeGivesTheItemToEveryLowerWorkerWhileMoneyLasts) {
    Data().SetIsWorkerMaxUpgradeEnabled(1);
    // Enough for the buyer, worker 1, and one more. Worker 2 is passed over because item 5 is
    // better than 3, so worker 3 gets the second one and nothing is left for worker 4.
    Data().UpdatePlayerMoneyBy(2 * Price(3));
    Load("workershop");
    EXPECT_FALSE(Shown("BuyPreviousItems")) << "the player's option only";
    Buy(3);
    const std::vector<int> selected = Data().GetItemSelectedByWorkersList();
    EXPECT_EQ(selected, (std::vector<int>{1, 3, 5, 3, 1})) << "worker 4 comes after the money ran out";
    EXPECT_FALSE(Data().IsItemPurchased(0, 3)) << "the player is never included";
    EXPECT_FALSE(Data().IsItemPurchased(2, 3)) << "worker 2 mines with a better item";
    EXPECT_DOUBLE_EQ(Data().GetPlayerMoney(), 0);
    EXPECT_FALSE(Shown("PopupSelectUpgradeItem"));
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(game.Parts().miningData.GetWorkerCoins(1),
              MiningData::BuildDrawList(game.Parts().itemData.GetItem(3)->GetMiningCoins()));
    Frame();
    EXPECT_EQ(ui.Scenes().ActiveScene(), "workershop") << "a worker's purchase keeps the screen";
}

TEST_F(WorkerItemShop, WithMoneyForAllEveryLowerWorkerGetsIt) {
    Data().SetIsWorkerMaxUpgradeEnabled(1);
    Data().UpdatePlayerMoneyBy(3 * Price(3));  // the buyer and workers 3 and 4
    Load("workershop");
    Buy(3);
    EXPECT_EQ(Data().GetItemSelectedByWorkersList(), (std::vector<int>{1, 3, 5, 3, 3}));
    EXPECT_DOUBLE_EQ(Data().GetPlayerMoney(), 0);
}

TEST_F(WorkerItemShop, ALowerItemIsOwnedButNotMinedWith) {
    Data().UpdatePlayerMoneyBy(Price(2));
    // This shop buys for worker 2, who already mines with item 5, and it has no callback set.
    ui.Scenes().Register("worker2", [this](Node& root) { ItemListController::Build(root, context, 2); });
    Load("worker2");
    Buy(2);
    EXPECT_TRUE(Data().IsItemPurchased(2, 2));
    // The purchase counts as owned, but the selected item changes only for a better one, so 5
    // stays.
    EXPECT_EQ(Data().GetItemSelectedByWorkersList()[2], 5);
}

TEST(ItemPurchaseRules, ADamagedSaveListingUnhiredMinersChargesNothingForThem) {
    TestPlatform tp;
    Game game{tp.Parts()};
    GameDataController& data = game.Parts().gameDataController;
    game.Parts().workerData.HireNewWorker();
    // Four workers get a selected item although just one was hired, which makes the list longer
    // than the number of real workers.
    for (int worker = 1; worker <= 4; ++worker) data.UpdateItemSelectedByWorker(worker, 1);
    const Item& item = *game.Parts().itemData.GetItem(3);
    data.UpdatePlayerMoneyBy(10 * item.GetPrice());
    // No buyer takes part here, so one hired worker means one price: ten prices minus one leaves
    // nine.
    const ActionResult upgraded = game.Parts().itemPurchase.UpgradeOtherWorkers(item);
    EXPECT_TRUE(upgraded.IsDone());
    EXPECT_DOUBLE_EQ(upgraded.price, item.GetPrice()) << "the price is what was paid";
    EXPECT_DOUBLE_EQ(data.GetPlayerMoney(), 9 * item.GetPrice()) << "only the one hired worker";
}

}  // namespace
}  // namespace dv::test
