#pragma once

#include <map>

#include "market/screens/BonusCryptaControllerNew.h"
#include "platform/ui/Controller.h"
#include "platform/ui/NodeRef.h"

namespace dv {

class MiningData;
class Node;
struct ScreenContext;

// The bonus-mining upgrades: one row per mined coin except Bitcoin, bought one or ten
// levels at a time. Each showing starts with single steps.
class BonusCryptaListController : public Controller {
public:
    static constexpr const char* kNodeName = "BonusMining";
    static constexpr const char* kList = "BonusList";
    static constexpr const char* kRowPrefix = "Bonus_";

    BonusCryptaListController(const MiningData& mining, const BonusCryptaControllerNew::Rules& rows, Node& list)
        : mining_(mining), rows_(rows), list_(list) {}

    static BonusCryptaListController& Build(Node& parent, ScreenContext& context);

    void OnShown() override;

    void DrawList(int step);
    int GetStep() const { return step_; }
    // The upgrade button of the coin's row as last drawn, or null.
    Node* UpgradeButtonOf(int cryptaId) const;

private:
    const MiningData& mining_;
    BonusCryptaControllerNew::Rules rows_;
    NodeRef list_;
    NodeRef stepChoice_;
    std::map<int, NodeRef> upgradeButtons_;
    int step_ = 1;
};

// The bonus-mining upgrades as one tab of the upgrade screen.
BonusCryptaListController& BuildBonusMiningPanel(Node& parent, ScreenContext& context);

}  // namespace dv
