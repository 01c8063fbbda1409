/*
 * Puts the upgrade screen together: the frame first, then the shop, the contents of its three
 * tabs, and finally the tutorial layer. The tutorial steps lift real controls out of these panels,
 * so each control is looked up after the panel that holds it is built. What the tutorial can't
 * look up yet, the button of one coin's row, is handed over as a function.
 */
#include "shell/UpgradeScene.h"

#include "coolers/screens/CoolerPanel.h"
#include "items/screens/ItemListController.h"
#include "kit/NodeLookups.h"
#include "kit/OverlayController.h"
#include "kit/ScreenContext.h"
#include "kit/ShopTabs.h"
#include "market/screens/BonusCryptaListController.h"
#include "platform/ui/Node.h"
#include "shell/ScreenFrame.h"
#include "shell/UpgradeShopController.h"
#include "sounds/GameSoundsController.h"
#include "tutorial/screens/TutorialController.h"

namespace dv {

void UpgradeScene::Build(Node& sceneRoot, ScreenContext& context) {
    InterfaceController& frame = ScreenFrame::Begin(sceneRoot, context);
    Node& shops = sceneRoot.CreateChild(kShops);
    shops.Fill();
    Node& shop = UpgradeShopController::Build(shops, context.kit.sounds, frame);
    auto panelOf = [&shop](const char* tab) -> Node& { return UpgradeShopController::TabPanel(shop, tab); };
    BuildItemShopPanel(panelOf(UpgradeShopController::kTab1), context);
    TutorialControls tutorial;
    // Held as a NodeRef because the function below keeps it beyond Build and must be able to find
    // the panel gone.
    const NodeRef bonus(BuildBonusMiningPanel(panelOf(UpgradeShopController::kTab2), context).GetNode());
    tutorial.controls[TutorialControl::UpgradeMiningBtns] = Require(*bonus.Get(), BonusCryptaListController::kList);
    CoolerPanel::Build(panelOf(UpgradeShopController::kTab3), shops, context);
    tutorial.controls[TutorialControl::MiningPanelTab] =
        Require(shop, std::string(UpgradeShopController::kTab2) + "/" + ShopTabs::kHeader);
    tutorial.controls[TutorialControl::CloseUpgradePanelBtn] = Require(shop, OverlayController::kCloseButton);
    // Asks the list's controller at the time of the call. The group argument is unused because the
    // captured panel already leads to that controller; a missing panel or controller gives null.
    tutorial.coinRowButton = [bonus](Node&, int cryptaId) -> Node* {
        const auto* list = bonus ? bonus->GetController<BonusCryptaListController>() : nullptr;
        return list ? list->UpgradeButtonOf(cryptaId) : nullptr;
    };
    ScreenFrame::End(sceneRoot, context, frame);
    // Built last so that its layer, added to the scene root, comes after everything it has to
    // cover.
    TutorialController::Build(sceneRoot, context, TutorialScreen::Upgrade, std::move(tutorial));
}

}  // namespace dv
