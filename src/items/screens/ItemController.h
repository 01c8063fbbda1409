#pragma once

#include <optional>
#include <string>

#include "core/ActionResult.h"
#include "items/Item.h"
#include "platform/ui/Controller.h"
#include "platform/ui/NodeRef.h"

namespace dv {

class AdvController;
class CryptaData;
class GameDataController;
class GameSoundsController;
class ItemListController;
class ItemPurchase;
class Node;
class Scenes;
class UiRuntime;

// One card of the item shop. Drawn once when the list makes it; a tap fills the
// detail panel, whose buy button is chosen at that moment: the purchase when the money
// covers the price, the not-enough-money popup otherwise. A card for sale shows at every
// frame whether the money covers it, and a selected one chooses its button anew when that
// changes.
class ItemController : public Controller {
public:
    static constexpr const char* kHiddenTitle = "??????????";
    static constexpr const char* kSelectedSuffix = "_selected";
    // Bitcoin appears among an item's coins from this item on.
    static constexpr int kFirstItemWithBitcoin = 8;
    static constexpr float kCardWidth = 168;
    static constexpr float kCardHeight = 224;

    // What a card reads, buys and leaves the screen with.
    struct Rules {
        const GameDataController& data;
        CryptaData& crypta;
        ItemPurchase& purchase;
        Scenes& scenes;
        UiRuntime& ui;
        AdvController& adv;
        GameSoundsController& sounds;
    };

    // What a card shows, kept from when it is built.
    struct Parts {
        NodeRef icon, level, title, price, lock, tick, batterySlot;
    };
    struct Card {
        Node& node;
        Parts parts;
    };

    ItemController(ItemListController& list, const Rules& rules, Item item, int activeItemId, bool isPurchased,
                   Parts parts);

    // A card under parent, ready for UpdateItemData.
    static Card BuildCard(Node& parent, int index);

    void UpdateItemData();
    void Update(double delta) override;
    void SelectItem(bool playBtnClickSound);
    void UpdateItemBg();
    void UpdateBuyBtn();
    void ShowNotEnoughtPopup(const ActionResult& refused);
    void BuyItem();

    const Item& GetItem() const { return item_; }
    bool IsPurchased() const { return isPurchased_; }
    const std::string& Background() const { return background_; }
    void SetBackground(std::string background);
    // "Images/Room/item_<n>", with "b" for an item too far ahead to be seen yet.
    std::string IconResource() const;
    bool IsHidden() const;

private:
    // The purchase asked whether it can be done now, and at what price.
    ActionResult TestPurchase() const;
    void DrawDetailCoins(Node& bitcoinLine, Node& lines);
    void PlayInterstitialItemPurchased();
    void FinishPurchase();

    ItemListController& list_;
    Rules rules_;
    int workerId_;
    int activeItemId_;
    Item item_;
    std::string background_;
    Parts parts_;
    bool isPurchased_;
    // What the card showed last: affordable or not, or nothing yet.
    std::optional<bool> shownAffordable_;
    double shownMoney_ = -1;
};

}  // namespace dv
