#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/ActionResult.h"
#include "kit/NodeLookups.h"
#include "platform/ui/Controller.h"
#include "platform/ui/NodeRef.h"

namespace dv {

class GameSoundsController;
class GameUpgradeControllerNew;

// The lab's rows, spread over its tabs, and the popups their buttons open.
class GameUpgradeListController : public Controller, public NodeLookups {
public:
    GameUpgradeListController(GameSoundsController& sounds, std::function<void()> crystalsChanged)
        : sounds_(sounds), crystalsChanged_(std::move(crystalsChanged)) {}

    void AddRow(GameUpgradeControllerNew& row);
    // Every row again from the catalogue: after a purchase, whose level moved.
    void DrawGameUpgrades();
    // After a row's purchase: the click, every row redrawn, the crystal counter refreshed.
    void Bought();
    // A purchase refused with no popup of its own (the save refused it, and the top bar says so).
    void Failed();
    void ShowPopupNotEnoughCrystals(const ActionResult& refused);
    void ShowPopupMaxUpgradeReached();

    std::vector<std::string> LookedUpNames() const override;

private:
    void Refuse(const char* popup, const ActionResult& refused);

    GameSoundsController& sounds_;
    std::function<void()> crystalsChanged_;
    std::vector<NodeRef> rows_;
};

}  // namespace dv
