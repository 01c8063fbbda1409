/*
 * Builds the battery shop over the main frame and fills its three tab panels. ScreenFrame::Begin
 * supplies the frame controller that the shop and the sets tab work with, and ScreenFrame::End
 * closes the build once the tabs are filled. The slots tab and its insertion popup call each
 * other, so they are joined after both exist.
 */
#include "shell/BatteryScene.h"

#include "batteries/screens/BatteryListController.h"
#include "batteries/screens/BatterySetListController.h"
#include "batteries/screens/PopupInsertBatteryController.h"
#include "batteries/screens/PopupNoBatteryAvailBtnController.h"
#include "items/screens/InsertedItemListController.h"
#include "kit/ScreenContext.h"
#include "platform/ui/Node.h"
#include "shell/InterfaceController.h"
#include "shell/ScreenFrame.h"
#include "shell/UpgradeShopController.h"

namespace dv {

namespace {

// The tab texts stand in the order of the panels filled in Build: upgrades in kTab1, sets in
// kTab2, slots in kTab3. Reordering one without the other puts a title over the wrong list.
constexpr ShopTexts kBatteryShop{
    BatteryScene::kShopNode,  "BATTERIES_TITLE",
    BatteryScene::kHelpPopup, "BATTERIES_HELP_TITLE",
    "BATTERIES_HELP_TEXT",    {"BATTERIES_TAB_UPGRADE", "BATTERIES_TAB_SETS", "BATTERIES_TAB_SLOTS"}};

// The slots of the player's items and the batteries' popups they open; an insertion
// redraws the slots. Popups and slots are of one scene and go together.
void BuildSlotsPanel(Node& panel, Node& popups, ScreenContext& context) {
    // The slots come first because the insertion popup's callback refers to them; their own way to
    // the popups is set last, once both popups are built.
    auto& slots = InsertedItemListController::Build(panel, context, {});
    auto& noBattery = PopupNoBatteryAvailBtnController::Build(popups, context.kit.sounds);
    auto& insert = PopupInsertBatteryController::Build(popups, context, [&slots] { slots.DrawInsertedItemList(); });
    slots.SetPopups({[&insert](int itemLevel) { insert.ShowInsertBatteryPopup(itemLevel); },
                     [&noBattery] { noBattery.ShowPopup(); }});
}

}  // namespace

void BatteryScene::Build(Node& sceneRoot, ScreenContext& context) {
    InterfaceController& frame = ScreenFrame::Begin(sceneRoot, context);
    Node& shops = sceneRoot.CreateChild(kShops);
    shops.Fill();
    Node& shop = UpgradeShopController::Build(shops, context.kit.sounds, frame, kBatteryShop);
    auto panelOf = [&shop](const char* tab) -> Node& { return UpgradeShopController::TabPanel(shop, tab); };
    BatteryListController::Build(panelOf(UpgradeShopController::kTab1), context);
    // Sets are paid for in crystals, so the list gets a callback that redraws the top bar's
    // amount.
    BatterySetListController::Build(panelOf(UpgradeShopController::kTab2), context,
                                    [&frame] { frame.UpdateCrystalsAmount(); });
    // The popups hang under the shops node, beside the shop, and not inside the tab's panel.
    BuildSlotsPanel(panelOf(UpgradeShopController::kTab3), shops, context);
    ScreenFrame::End(sceneRoot, context, frame);
}

}  // namespace dv
