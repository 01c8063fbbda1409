#include "shell/UpgradeScene.h"

#include "coolers/screens/CoolerPanel.h"
#include "items/screens/ItemListController.h"
#include "market/screens/BonusCryptaControllerNew.h"
#include "market/screens/BonusCryptaListController.h"
#include "platform/ui/Node.h"
#include "tutorial/screens/TutorialController.h"
#include "sounds/GameSoundsController.h"
#include "kit/OverlayController.h"
#include "kit/ScreenContext.h"
#include "kit/ShopTabs.h"
#include "shell/ScreenFrame.h"
#include "shell/UpgradeShopController.h"

namespace dv {

void UpgradeScene::Build(Node& sceneRoot, ScreenContext& context) {
    InterfaceController& frame = ScreenFrame::Begin(sceneRoot, context);
    Node& shops = sceneRoot.CreateChild(kShops);
    shops.Fill();
    Node& shop = UpgradeShopController::Build(shops, context.kit.sounds, frame);
    auto panelOf = [&shop](const char* tab) { return UpgradeShopController::TabPanel(shop, tab); };
    if (Node* items = panelOf(UpgradeShopController::kTab1)) BuildItemShopPanel(*items, context);
    TutorialControls tutorial;
    if (Node* mining = panelOf(UpgradeShopController::kTab2))
        tutorial.controls[TutorialControl::UpgradeMiningBtns] =
            *BuildBonusMiningPanel(*mining, context).GetNode().Find(BonusCryptaListController::kList);
    if (Node* coolers = panelOf(UpgradeShopController::kTab3)) CoolerPanel::Build(*coolers, shops, context);
    tutorial.controls[TutorialControl::MiningPanelTab] =
        *shop.FindPath(std::string(UpgradeShopController::kTab2) + "/" + ShopTabs::kHeader);
    tutorial.controls[TutorialControl::CloseUpgradePanelBtn] = *shop.Find(OverlayController::kCloseButton);
    tutorial.coinRowButton = [](Node& rows, int cryptaId) -> Node* {
        Node* row = rows.Find(BonusCryptaListController::kRowPrefix + std::to_string(cryptaId));
        return row ? row->Find(BonusCryptaControllerNew::kUpgradeAvailButton) : nullptr;
    };
    ScreenFrame::End(sceneRoot, context, frame);
    TutorialController::Build(sceneRoot, context, TutorialScreen::Upgrade, std::move(tutorial));
}

}  // namespace dv
