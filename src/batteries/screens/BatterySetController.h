#pragma once

#include <functional>
#include <optional>

#include "core/ActionResult.h"
#include "platform/ui/Controller.h"
#include "platform/ui/NodeRef.h"

namespace dv {

class BatterySetPurchase;
class GameSoundsController;
struct BatterySet;

// One set on offer: its number, chest, what it announces and its price in crystals. The
// price button looks bought-able or locked the frame the crystals cross the price.
class BatterySetController : public Controller {
public:
    static constexpr const char* kTitle = "Title";
    static constexpr const char* kIcon = "Icon";
    static constexpr const char* kDescription = "Description";
    static constexpr const char* kBuyAvail = "BuyAvailBtn";
    static constexpr const char* kBuyNotAvail = "BuyNotAvailBtn";
    static constexpr const char* kTitleKey = "BATTERY_SET_TITLE";
    static constexpr const char* kDescriptionKey = "BATTERY_SET_DESCRIPTION";
    static constexpr const char* kSetIdParam = "setid";
    static constexpr const char* kTotalParam = "totalrandomcrystals";
    static constexpr const char* kLevelParam = "randomcrystallevel";

    // What the offer asks of the screen it is on.
    struct Screen {
        std::function<void(int setId)> buySet;
        std::function<void(const ActionResult& refused)> notEnoughCrystals;
    };
    struct Nodes {
        NodeRef buyAvailBtn, buyNotAvailBtn;
    };

    BatterySetController(BatterySetPurchase& sets, GameSoundsController& sounds, Screen screen, Nodes nodes, int setId)
        : sets_(sets), sounds_(sounds), screen_(std::move(screen)), nodes_(nodes), setId_(setId) {}

    // The offer of one set under parent.
    static Node& Build(Node& parent, BatterySetPurchase& sets, GameSoundsController& sounds, Screen screen,
                       const BatterySet& set);

    void Update(double delta) override;

    // Shows the button the crystals allow; only when that changes.
    void UpdateBuyButton();
    void BuySet();
    void BuyNotAvailable();
    int GetSetId() const { return setId_; }

private:
    BatterySetPurchase& sets_;
    GameSoundsController& sounds_;
    Screen screen_;
    Nodes nodes_;
    int setId_;
    std::optional<bool> affordable_;
};

}  // namespace dv
