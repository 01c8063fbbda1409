/*
 * Builds the cooler grid, the payment popup and the cards, and ties them together by node
 * references. The order matters: the popup needs the grid to redraw it after a payment, each card
 * needs the popup to open it, and the list controller takes the finished cards, so it is added
 * last. The grid node is returned and also carries that controller, which is where the popup looks
 * for it.
 */
#include "coolers/screens/CoolerPanel.h"

#include <vector>

#include "coolers/CoolerData.h"
#include "coolers/screens/CoolerController.h"
#include "coolers/screens/CoolerListController.h"
#include "coolers/screens/PopupUpgradeCoolerController.h"
#include "core/GameDataController.h"
#include "kit/GridCells.h"
#include "kit/Look.h"
#include "kit/ScreenContext.h"
#include "platform/ui/Node.h"

namespace dv {

namespace {

constexpr int kColumns = 3;
constexpr int kRows = 3;
constexpr float kGap = 12;

}  // namespace

Node& CoolerPanel::Build(Node& panel, Node& popupParent, ScreenContext& context) {
    Node& grid = panel.CreateChild(kGrid);
    grid.Fill(look::kGrid * 2);
    const PopupUpgradeCoolerController::Rules popupRules{context.coolerData, context.coolerPurchase,
                                                         context.advController, context.kit.sounds};
    Node& popup = PopupUpgradeCoolerController::Build(
                      popupParent, popupRules, context.gameDataController.GetCoolerUpgradeDiscountSize(), NodeRef(grid))
                      .GetNode();
    const CoolerController::Rules rules{context.coolerData, context.coolerPurchase, context.localization,
                                        context.kit.sounds};
    std::vector<NodeRef> cards;
    int slot = 0;
    for (const auto& [id, cooler] : context.coolerData.GetCoolerList()) {
        CoolerController& row = CoolerController::Build(grid, rules, id, NodeRef(popup));
        // The slot counts list entries and ignores the cooler's id, so a gap in the ids leaves no
        // empty cell. Three by three gives slots 0 to 8.
        PlaceInGrid(row.GetNode(), slot++, kColumns, kRows, kGap);
        cards.emplace_back(row.GetNode());
    }
    grid.AddController<CoolerListController>(context.gameDataController, context.cryptaData, context.localization,
                                             std::move(cards), NodeRef(popup));
    return grid;
}

}  // namespace dv
