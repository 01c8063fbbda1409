/*
 * Builds the sets tab, fills it with one offer per entry of kSets, and carries a purchase from an
 * offer's button to the result popup. Offers reach the controller through the two callbacks of a
 * Screen, BuySet or ShowNotEnoughCrystals. A finished purchase first notifies the crystal counter
 * and then opens the popup, whose closing calls DrawBatterySetList again. The popup is a sibling
 * of the offers node, so a redraw, which destroys only that node's children, leaves it standing.
 */
#include "batteries/screens/BatterySetListController.h"

#include "batteries/BatterySetPurchase.h"
#include "batteries/BatterySets.h"
#include "batteries/screens/PopupSetBuyResultController.h"
#include "kit/GridCells.h"
#include "kit/Look.h"
#include "kit/MessagePopups.h"
#include "kit/ScreenContext.h"
#include "platform/ui/Node.h"

namespace dv {

namespace {

constexpr float kGap = look::kGrid;

}  // namespace

Node& BatterySetListController::Build(Node& panel, ScreenContext& context, std::function<void()> crystalsChanged) {
    Node& list = panel.CreateChild(kNodeName);
    list.Fill(look::kGrid * 2);
    Node& offers = list.CreateChild(kOffers);
    offers.Fill();
    // The controller has to exist before the popup, because the popup's close callback holds a
    // reference to it; the popup is then handed back through SetResultPopup.
    auto& controller = list.AddController<BatterySetListController>(context.batterySetPurchase, context.kit.sounds,
                                                                    offers, std::move(crystalsChanged));
    Node& popup = PopupSetBuyResultController::Build(list, context.kit.sounds,
                                                     [&controller] { controller.DrawBatterySetList(); });
    controller.SetResultPopup(*popup.GetController<PopupSetBuyResultController>());
    return list;
}

std::vector<std::string> BatterySetListController::LookedUpNames() const { return {MessagePopups::kNotEnoughCrystals}; }

void BatterySetListController::Start() { DrawBatterySetList(); }

void BatterySetListController::OnShown() {
    // Before Start has run there is nothing to refresh, and Start draws the list itself, so the
    // guard avoids building the offers twice.
    if (IsStarted()) DrawBatterySetList();
}

void BatterySetListController::DrawBatterySetList() {
    Node* offers = offers_.Get();
    if (!offers) return;
    for (Node* offer : offers->Children()) offer->Destroy();
    const BatterySetController::Screen screen{[this](int setId) { BuySet(setId); },
                                              [this](const ActionResult& refused) { ShowNotEnoughCrystals(refused); }};
    int slot = 0;
    for (const BatterySet& set : batterysets::kSets)
        PlaceInGrid(BatterySetController::Build(*offers, sets_, sounds_, screen, set), slot++, batterysets::setCount, 1,
                    kGap);
}

void BatterySetListController::BuySet(int setId) {
    const SetPurchase purchase = sets_.BuySet(setId);
    // Only a shortage of crystals is explained to the player; a refusal for another reason ends at
    // the next check without a popup.
    if (purchase.outcome == ActionOutcome::NotEnough) ShowNotEnoughCrystals(purchase);
    if (!purchase.IsDone()) return;
    if (crystalsChanged_) crystalsChanged_();
    if (!popupSetBuyResult_) return;
    popupSetBuyResult_->ShowResult(setId, purchase.value);
}

void BatterySetListController::ShowNotEnoughCrystals(const ActionResult& refused) {
    MessagePopups::ShowRefusal(GetNode(), MessagePopups::kNotEnoughCrystals, refused);
}

std::vector<BatterySetController*> BatterySetListController::Offers() const {
    std::vector<BatterySetController*> offers;
    // Children without a BatterySetController are skipped, and a missing offers node gives an
    // empty vector.
    if (Node* node = offers_.Get())
        for (Node* offer : node->Children())
            if (auto* controller = offer->GetController<BatterySetController>()) offers.push_back(controller);
    return offers;
}

}  // namespace dv
