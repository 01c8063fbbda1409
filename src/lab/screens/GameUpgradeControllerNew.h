#pragma once

#include <string>
#include <vector>

#include "platform/ui/Controller.h"
#include "platform/ui/NodeRef.h"

namespace dv {

class GameDataController;
class GameUpgrade;
class GameUpgradeData;
class GameUpgradeListController;
class LabPurchase;
class Localization;

// One lab upgrade's row: icon, title and short title, level, the value it gives now and what
// the next level adds, the two-colour level bar, the price and the button. Whether the price
// is covered shows the moment the crystals change, and a new language at once, without a
// redraw of the list.
class GameUpgradeControllerNew : public Controller {
public:
    static constexpr float kHeight = 104;
    static constexpr const char* kLevelKey = "LAB_LEVEL";
    static constexpr const char* kLevelParam = "gameupgradelevel";
    static constexpr const char* kBuyButton = "BuyButton";
    static constexpr const char* kNotAffordableButton = "NotAffordableButton";
    static constexpr const char* kMaxButton = "MaxButton";
    static constexpr const char* kCurrent = "Current";
    static constexpr const char* kNextStep = "NextStep";
    static constexpr const char* kPrice = "Price";

    // What a row reads and buys with.
    struct Rules {
        const GameUpgradeData& lab;
        LabPurchase& purchase;
        const GameDataController& data;
        const Localization& localization;
    };
    // The row's parts.
    struct Nodes {
        NodeRef row, title, shortTitle, level, current, nextStep, barBlue, barGreen, price, crystal, buy, notAffordable,
            max;
    };

    GameUpgradeControllerNew(const Rules& rules, Nodes nodes, int upgradeId, GameUpgradeListController& list)
        : rules_(rules), nodes_(nodes), upgradeId_(upgradeId), list_(list) {}

    // The row of upgrade id under parent, with its controller; the caller places it, `width` wide.
    static GameUpgradeControllerNew& Build(Node& parent, const Rules& rules, int upgradeId, float width,
                                           GameUpgradeListController& list);

    void Start() override { Draw(); }
    void Update(double delta) override;

    // Every part from the upgrade's level as the catalogue holds it now.
    void Draw();
    // A press on any of the three buttons: the purchase, or the popup that says why not.
    void BuyUpgrade();
    int GetUpgradeId() const { return upgradeId_; }

private:
    const GameUpgrade& Upgrade() const;
    void DrawBar(int level, int maxLevel);
    // The button and price for what the crystals cover now.
    void DrawButtons();

    Rules rules_;
    Nodes nodes_;
    int upgradeId_;
    GameUpgradeListController& list_;
    double shownCrystals_ = -1;
    std::string shownLanguage_;
};

}  // namespace dv
