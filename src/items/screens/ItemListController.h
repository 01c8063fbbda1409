#pragma once

#include <functional>
#include <string>
#include <vector>

#include "items/screens/ItemController.h"
#include "kit/WorkerItemShop.h"
#include "platform/ui/Controller.h"
#include "platform/ui/NodeRef.h"

namespace dv {

class ItemData;
class Node;
struct ScreenContext;

// The item shop of one worker (0 is the player): a card for each of the 52 items, the
// detail panel of the tapped card with its buy button, and for the player the option to
// buy the missing lower items along. Rebuilt from the save each time it is shown.
class ItemListController : public Controller, public WorkerItemShop {
public:
    static constexpr const char* kNodeName = "ItemShop";
    static constexpr const char* kItems = "Items";
    static constexpr const char* kDetail = "ItemDetail";
    static constexpr const char* kBuyPrevious = "BuyPreviousItems";
    static constexpr int kCardsPerRow = 4;

    // The parts of the detail panel that a tapped card fills.
    struct DetailNodes {
        NodeRef panel, icon, title, level, bitcoinLine, coinLines, buyButton, buyText, max;
    };
    // The parts of the shop that the list itself changes.
    struct Nodes {
        NodeRef items, buyPrevious, buyPreviousTick;
        DetailNodes detail;
    };

    ItemListController(GameDataController& data, const ItemData& items, const ItemController::Rules& cards, Nodes nodes,
                       int workerId)
        : data_(data), items_(items), cards_(cards), nodes_(nodes), workerId_(workerId) {}

    // The shop, filling parent; for a hired worker inside its item-selection popup too.
    static ItemListController& Build(Node& parent, ScreenContext& context, int workerId = 0);

    void Start() override;
    void OnShown() override;

    void DrawItems();
    static int GetActiveItemId(const std::vector<bool>& purchasedItemList);
    void UpdateBuyPreviousItemsCheckbox();
    void SwitchCheckboxBuyPreviousItems();

    int GetWorkerId() const { return workerId_; }
    // The worker's upgrade button sets the worker before the list is shown.
    void SetWorkerId(int workerId) override { workerId_ = workerId; }
    // What a hired worker's purchase refreshes on its screen (the workers' upgrade buttons).
    void SetOnWorkerItemBought(std::function<void()> refresh) { onWorkerItemBought_ = std::move(refresh); }
    void WorkerItemBought() const;

    const DetailNodes& Detail() const { return nodes_.detail; }
    Node* NotEnoughMoneyPopup() const { return popupNotEnoughMoney_.Get(); }
    // Every card of the list, in index order.
    std::vector<ItemController*> Entries() const;

private:
    void FindPopup();

    GameDataController& data_;
    const ItemData& items_;
    ItemController::Rules cards_;
    Nodes nodes_;
    int workerId_;
    NodeRef popupNotEnoughMoney_;
    std::function<void()> onWorkerItemBought_;
};

// The player's item shop as one tab of the upgrade screen.
ItemListController& BuildItemShopPanel(Node& parent, ScreenContext& context);

}  // namespace dv
