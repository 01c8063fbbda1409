/*
 * Rebuilds the rows of the insert popup from what the insertion rules offer for the current item
 * level, and passes a successful insertion on to the callback given at construction. SetItemLevel
 * must come before DrawInsertBatteryList, since the level is read while drawing.
 */
#include "batteries/screens/InsertBatteryListController.h"

#include "batteries/BatteryInsertion.h"
#include "batteries/screens/InsertedBatteryController.h"
#include "platform/ui/Node.h"

namespace dv {

void InsertBatteryListController::DrawInsertBatteryList() {
    Node& list = GetNode();
    for (Node* offer : list.Children()) offer->Destroy();
    for (InsertOffer& offer : rules_.insertion.GetInsertOffers(itemLevel_)) {
        // The row is built from batteryLevel before the offer is moved into its controller; the
        // update then fills in the texts, coins and button.
        const InsertedBatteryController::Offer row = InsertedBatteryController::BuildOffer(list, offer.batteryLevel);
        row.node.AddController<InsertedBatteryController>(*this, std::move(offer), row.parts)
            .UpdateInsertedBatteryData();
    }
}

void InsertBatteryListController::Inserted() const {
    if (inserted_) inserted_();
}

std::vector<InsertedBatteryController*> InsertBatteryListController::Offers() const {
    std::vector<InsertedBatteryController*> offers;
    for (Node* row : GetNode().Children())
        if (auto* offer = row->GetController<InsertedBatteryController>()) offers.push_back(offer);
    return offers;
}

}  // namespace dv
