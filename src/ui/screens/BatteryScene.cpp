/*
 * Builds the battery shop scene: the common screen frame opens it, a tabbed shop goes under its
 * own parent node, two of the shop's tab panels receive the battery list and the battery set list,
 * and the frame is ended last. The frame's controller ties these together, since the shop is built
 * with it and the set list refreshes its crystal label through a callback.
 */
#include "ui/screens/BatteryScene.h"

#include "batteries/screens/BatteryListController.h"
#include "batteries/screens/BatterySetListController.h"
#include "platform/ui/Node.h"
#include "ui/kit/ScreenContext.h"
#include "ui/screens/InterfaceController.h"
#include "ui/screens/ScreenFrame.h"
#include "ui/screens/UpgradeShopController.h"

namespace dv {

namespace {

constexpr ShopTexts kBatteryShop{BatteryScene::kShopNode,  "BATTERIES_TITLE",    BatteryScene::kHelpPopup,
                                 "BATTERIES_HELP_TITLE", "BATTERIES_HELP_TEXT",
                                 {"BATTERIES_TAB_UPGRADE", "BATTERIES_TAB_SETS", "BATTERIES_TAB_SLOTS"}};

}  // namespace

void BatteryScene::Build(Node& sceneRoot, ScreenContext& context) {
    InterfaceController& frame = ScreenFrame::Begin(sceneRoot, context);
    Node& shops = sceneRoot.CreateChild(kShops);
    shops.Fill();
    Node& shop = UpgradeShopController::Build(shops, context.kit.sounds, frame, kBatteryShop);
    auto panelOf = [&shop](const char* tab) { return UpgradeShopController::TabPanel(shop, tab); };
    // A panel that can't be found is skipped, so the rest of the screen is still built.
    if (Node* upgrades = panelOf(UpgradeShopController::kTab1)) BatteryListController::Build(*upgrades, context);
    if (Node* sets = panelOf(UpgradeShopController::kTab2))
        BatterySetListController::Build(*sets, context, [&frame] { frame.UpdateCrystalsAmount(); });
    // The same frame that Begin returned has to be passed back here, after the shop nodes exist.
    ScreenFrame::End(sceneRoot, context, frame);
}

}  // namespace dv
