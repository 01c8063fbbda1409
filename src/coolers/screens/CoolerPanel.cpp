#include "coolers/screens/CoolerPanel.h"

#include <vector>

#include "coolers/CoolerData.h"
#include "coolers/screens/CoolerController.h"
#include "coolers/screens/CoolerListController.h"
#include "coolers/screens/PopupUpgradeCoolerController.h"
#include "core/GameDataController.h"
#include "platform/ui/Node.h"
#include "ui/kit/Look.h"
#include "ui/kit/ScreenContext.h"

namespace dv {

namespace {

constexpr int kColumns = 3;
constexpr int kRows = 3;
constexpr float kGap = 12;

// One cell of the grid; the cells share the gaps so all are the same size.
void PlaceInGrid(Node& card, int slot) {
    const auto x = static_cast<float>(slot % kColumns);
    const auto y = static_cast<float>(slot / kColumns);
    const float columns = kColumns;
    const float rows = kRows;
    Placement& place = card.GetPlacement();
    place.anchorMin = {x / columns, y / rows};
    place.anchorMax = {(x + 1) / columns, (y + 1) / rows};
    place.offsetMin = {x * kGap / columns, y * kGap / rows};
    place.offsetMax = {(x - columns + 1) * kGap / columns, (y - rows + 1) * kGap / rows};
}

}  // namespace

Node& CoolerPanel::Build(Node& panel, Node& popupParent, ScreenContext& context) {
    Node& grid = panel.CreateChild(kGrid);
    grid.Fill(look::kGrid * 2);
    const PopupUpgradeCoolerController::Rules popupRules{context.coolers, context.coolerPurchase, context.adv,
                                                         context.kit.sounds};
    Node& popup =
        PopupUpgradeCoolerController::Build(popupParent, popupRules, context.data.GetCoolerUpgradeDiscountSize(),
                                            NodeRef(grid))
            .GetNode();
    const CoolerController::Rules rules{context.coolers, context.coolerPurchase, context.localization,
                                        context.kit.sounds};
    std::vector<NodeRef> cards;
    int slot = 0;
    for (const auto& [id, cooler] : context.coolers.GetCoolerList()) {
        CoolerController& row = CoolerController::Build(grid, rules, id, NodeRef(popup));
        PlaceInGrid(row.GetNode(), slot++);
        cards.emplace_back(row.GetNode());
    }
    grid.AddController<CoolerListController>(context.data, context.crypta, context.localization, std::move(cards),
                                            NodeRef(popup));
    return grid;
}

}  // namespace dv
