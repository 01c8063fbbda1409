/*
 * Assembles the upgrade screen between the frame's Begin and End: a filling container takes the
 * shop, whose three tab panels are then filled with items, bonus mining and coolers.
 */
#include "ui/screens/UpgradeScene.h"

#include "coolers/screens/CoolerPanel.h"
#include "items/screens/ItemListController.h"
#include "market/screens/BonusCryptaListController.h"
#include "platform/ui/Node.h"
#include "ui/GameSoundsController.h"
#include "ui/kit/ScreenContext.h"
#include "ui/screens/ScreenFrame.h"
#include "ui/screens/UpgradeShopController.h"

namespace dv {

void UpgradeScene::Build(Node& sceneRoot, ScreenContext& context) {
    InterfaceController& frame = ScreenFrame::Begin(sceneRoot, context);
    Node& shops = sceneRoot.CreateChild(kShops);
    shops.Fill();
    // The shop has to exist before its tab panels can be asked for; a panel that is not found
    // leaves its tab unfilled, and the others are still built.
    Node& shop = UpgradeShopController::Build(shops, context.kit.sounds, frame);
    auto panelOf = [&shop](const char* tab) { return UpgradeShopController::TabPanel(shop, tab); };
    if (Node* items = panelOf(UpgradeShopController::kTab1)) BuildItemShopPanel(*items, context);
    if (Node* mining = panelOf(UpgradeShopController::kTab2)) BuildBonusMiningPanel(*mining, context);
    if (Node* coolers = panelOf(UpgradeShopController::kTab3)) CoolerPanel::Build(*coolers, shops, context);
    ScreenFrame::End(sceneRoot, context, frame);
}

}  // namespace dv
