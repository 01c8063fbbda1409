#pragma once

#include <string>
#include <vector>

#include "platform/ui/Controller.h"
#include "ui/kit/NodeLookups.h"

namespace dv {

class Node;
struct ScreenContext;

// The bonus-mining upgrades: one row per mined coin except Bitcoin, bought one or ten
// levels at a time. Each showing starts with single steps.
class BonusCryptaListController : public Controller, public NodeLookups {
public:
    static constexpr const char* kNodeName = "BonusMining";
    static constexpr const char* kList = "BonusList";
    static constexpr const char* kRowPrefix = "Bonus_";

    explicit BonusCryptaListController(ScreenContext& context) : context_(context) {}

    static BonusCryptaListController& Build(Node& parent, ScreenContext& context);

    void OnShown() override;

    void DrawList(int step);
    int GetStep() const { return step_; }
    ScreenContext& Context() const { return context_; }

    std::vector<std::string> LookedUpNames() const override;

private:
    ScreenContext& context_;
    int step_ = 1;
};

// The bonus-mining upgrades as one tab of the upgrade screen.
BonusCryptaListController& BuildBonusMiningPanel(Node& parent, ScreenContext& context);

}  // namespace dv
