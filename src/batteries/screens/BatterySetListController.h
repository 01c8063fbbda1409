#pragma once

#include <functional>
#include <string>
#include <vector>

#include "batteries/screens/BatterySetController.h"
#include "kit/NodeLookups.h"
#include "platform/ui/Controller.h"
#include "platform/ui/NodeRef.h"

namespace dv {

class BatterySetPurchase;
class GameSoundsController;
class PopupSetBuyResultController;
struct ScreenContext;

// The sets tab of the battery room: the seven sets side by side, and the popup that
// shows what a purchase gave.
class BatterySetListController : public Controller, public NodeLookups {
public:
    static constexpr const char* kNodeName = "BatterySetList";
    static constexpr const char* kOffers = "BatterySets";

    BatterySetListController(BatterySetPurchase& sets, GameSoundsController& sounds, NodeRef offers,
                             std::function<void()> crystalsChanged)
        : sets_(sets), sounds_(sounds), offers_(offers), crystalsChanged_(std::move(crystalsChanged)) {}

    // The list, filling the tab panel; a purchase calls crystalsChanged, for the screen's
    // crystal counter.
    static Node& Build(Node& panel, ScreenContext& context, std::function<void()> crystalsChanged);

    void Start() override;
    void OnShown() override;

    void DrawBatterySetList();
    void SetResultPopup(PopupSetBuyResultController& popup) { popupSetBuyResult_ = &popup; }
    // Buys the set and shows what it gave; the popup that crystals are lacking when they
    // ran short since the offer was drawn.
    void BuySet(int setId);
    std::vector<BatterySetController*> Offers() const;

    std::vector<std::string> LookedUpNames() const override;

private:
    void ShowNotEnoughCrystals(const ActionResult& refused);

    BatterySetPurchase& sets_;
    GameSoundsController& sounds_;
    NodeRef offers_;
    std::function<void()> crystalsChanged_;
    PopupSetBuyResultController* popupSetBuyResult_ = nullptr;
};

}  // namespace dv
