#pragma once

#include <string>
#include <vector>

#include "batteries/screens/BatteryController.h"
#include "kit/NodeLookups.h"
#include "platform/ui/Controller.h"
#include "platform/ui/NodeRef.h"
#include "rewards/AdvController.h"

namespace dv {

class GameDataController;
struct ScreenContext;

// The upgrade tab of the battery room: one entry per level held or upgrading, three by
// three, or a notice when there is none. Every redraw first completes the upgrades that
// have ended, so one that ended while the game was closed completes when it is shown.
class BatteryListController : public Controller, public BatteryListView, public NodeLookups {
public:
    static constexpr const char* kNodeName = "BatteryList";
    static constexpr const char* kGrid = "BatteryGrid";
    static constexpr const char* kNoBatteries = "NoBatteriesToUpgrade";

    struct Rules {
        BatteryController::Rules entries;
        const GameDataController& data;
        AdvController& adv;
    };
    struct Nodes {
        NodeRef grid, noBatteriesToUpgrade;
    };

    BatteryListController(const Rules& rules, Nodes nodes) : rules_(rules), nodes_(nodes) {}
    ~BatteryListController() override;

    // The list, filling the tab panel.
    static Node& Build(Node& panel, ScreenContext& context);

    void Start() override;
    void OnShown() override;

    void DrawBatteryList() override;
    void CheckUpgradeList();
    std::vector<BatteryController*> Entries() const;

    std::vector<std::string> LookedUpNames() const override;

private:
    BatteryController::Screen EntryScreen();

    Rules rules_;
    Nodes nodes_;
    // The videos asked for by the entries, which a redraw replaces: the list outlives them.
    AdvRequester requester_;
};

}  // namespace dv
