/*
 * Collects the lab rows and answers the outcome of their purchases. A success plays its sound,
 * redraws the rows and then reports the crystal change; a refusal plays the failure sound and may
 * open a popup on this controller's node.
 */
#include "lab/screens/GameUpgradeListController.h"

#include "kit/MessagePopups.h"
#include "lab/screens/GameUpgradeControllerNew.h"
#include "platform/ui/Node.h"
#include "sounds/GameSoundsController.h"

namespace dv {

// Keeps a reference to the row's node, not to the controller, so DrawGameUpgrades can look it up
// anew and skip a row that no longer resolves.
void GameUpgradeListController::AddRow(GameUpgradeControllerNew& row) { rows_.emplace_back(row.GetNode()); }

void GameUpgradeListController::DrawGameUpgrades() {
    for (const NodeRef& ref : rows_) {
        Node* node = ref.Get();
        if (auto* row = node ? node->GetController<GameUpgradeControllerNew>() : nullptr) row->Draw();
    }
}

void GameUpgradeListController::Bought() {
    sounds_.PlayBtnClickSuccess();
    DrawGameUpgrades();
    // The callback is optional, and calling an empty std::function would throw.
    if (crystalsChanged_) crystalsChanged_();
}

void GameUpgradeListController::Failed() { sounds_.PlayBtnClickFailure(); }

void GameUpgradeListController::ShowPopupNotEnoughCrystals(const ActionResult& refused) {
    Refuse(MessagePopups::kNotEnoughCrystals, refused);
}

void GameUpgradeListController::ShowPopupMaxUpgradeReached() { Refuse(MessagePopups::kMaxUpgradeReached, {}); }

void GameUpgradeListController::Refuse(const char* popup, const ActionResult& refused) {
    sounds_.PlayBtnClickFailure();
    MessagePopups::ShowRefusal(GetNode(), popup, refused);
}

// Names the same two popups that the refusals above open; a new popup belongs in both places.
std::vector<std::string> GameUpgradeListController::LookedUpNames() const {
    return {MessagePopups::kNotEnoughCrystals, MessagePopups::kMaxUpgradeReached};
}

}  // namespace dv
