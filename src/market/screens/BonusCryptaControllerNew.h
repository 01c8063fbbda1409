#pragma once

#include <string>
#include <utility>

#include "core/ActionResult.h"
#include "platform/ui/Controller.h"
#include "platform/ui/NodeRef.h"

namespace dv {

class BonusCryptaListController;
class BonusMiningPurchase;
class Crypta;
class CryptaData;
class GameSoundsController;
class Localization;
class Node;

// One coin's bonus-mining row: its level, what a tap mines now and what the step adds,
// the step's price and a buy button that shows while the money covers it.
class BonusCryptaControllerNew : public Controller {
public:
    static constexpr const char* kUpgradeAvailButton = "UpgradeAvailBtn";
    static constexpr float kBarWidth = 580;
    // The gain label rides along the bar: this far right per level.
    static constexpr float kProgressShiftPerLevel = 5.8f;
    static constexpr float kProgressRisePerLevel = 0.05f;
    // What the shown mining figures are multiplied by: the base amount of one tap.
    static constexpr double kShownAmountFactor = 1.3;

    // What a row reads and buys with.
    struct Rules {
        CryptaData& crypta;
        const Localization& localization;
        BonusMiningPurchase& purchase;
        GameSoundsController& sounds;
    };
    // The parts of the row that its figures and buttons change.
    struct Nodes {
        NodeRef icon, name, level, curProgress, progress, scrollbarBlue, scrollbarGreen, price, coinLogo;
        NodeRef upgradeAvailBtn, upgradeNotAvailBtn, upgradeAvailText, upgradeNotAvailText;
    };

    BonusCryptaControllerNew(BonusCryptaListController& list, const Rules& rules, Nodes nodes, int cryptaId, int step)
        : list_(list), rules_(rules), nodes_(std::move(nodes)), cryptaId_(cryptaId), step_(step) {}

    // The coin's row under parent, drawn.
    Node* UpgradeAvailButton() const { return nodes_.upgradeAvailBtn.Get(); }
    static BonusCryptaControllerNew& Build(Node& parent, BonusCryptaListController& list, const Rules& rules,
                                           int cryptaId, int step);

    void UpdateBonusCryptaData();
    void Update(double delta) override;
    void UpdateBuyBtnRealTime();
    void BuyUpgradeAvail();
    void BuyUpgradeNotAvail();

    int GetCryptaId() const { return cryptaId_; }
    int GetStep() const { return step_; }
    double StepPrice() const;

    // "+ 1.3": the per-tap gain of the step for a coin at level L with multiplicator m.
    static std::string ProgressText(int step, double level, double multiplicator);
    // The per-tap amount now: m × 1.3.
    static std::string CurrentProgressText(double multiplicator);
    // What the step adds to the multiplicator, shown on the buttons.
    static double StepGain(int step, double level);

private:
    // A press the purchase refused: the failure sound, and the popup of what is lacking.
    void Refused(const ActionResult& refused);
    Crypta& GetCrypta() const;

    BonusCryptaListController& list_;
    Rules rules_;
    Nodes nodes_;
    int cryptaId_;
    int step_;
};

}  // namespace dv
