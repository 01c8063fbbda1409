#pragma once

#include "batteries/BatteryInsertion.h"
#include "platform/ui/Controller.h"
#include "platform/ui/NodeRef.h"

namespace dv {

class InsertBatteryListController;
class Node;

// One offer of the insert popup: a battery level, how many are in stock, and what it would
// multiply of the item's coins; its button puts one into the item.
class InsertedBatteryController : public Controller {
public:
    static constexpr float kOfferHeight = 104;
    static constexpr const char* kSelectBtn = "SelectButton";
    static constexpr const char* kIncreaseCoinList = "IncreaseCoinList";

    // What an offer shows, kept from when it is built.
    struct Parts {
        NodeRef icon, level, amount, coinLines, select;
    };
    struct Offer {
        Node& node;
        Parts parts;
    };

    InsertedBatteryController(InsertBatteryListController& list, InsertOffer offer, Parts parts)
        : list_(list), offer_(std::move(offer)), parts_(std::move(parts)) {}

    static Offer BuildOffer(Node& parent, int batteryLevel);

    void UpdateInsertedBatteryData();
    void UpdateSelectBtn();
    void InsertBatteryInItem();

    const InsertOffer& GetOffer() const { return offer_; }

private:
    InsertBatteryListController& list_;
    InsertOffer offer_;
    Parts parts_;
};

}  // namespace dv
