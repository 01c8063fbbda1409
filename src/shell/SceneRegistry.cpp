/*
 * Hands the scene manager a builder function under each screen's name, to be run later with that
 * screen's root node. The preload, start, home, upgrade and battery screens go straight to their
 * own Build, while the bank, workers and lab rooms pass through RegisterRoom, which wraps their
 * content in the shared frame. The builders keep the context by reference, so it must outlive the
 * scene manager's use of them.
 */
#include "shell/SceneRegistry.h"

#include <functional>

#include "items/screens/ItemListController.h"
#include "kit/NodeLookups.h"
#include "kit/OverlayController.h"
#include "kit/ScreenContext.h"
#include "lab/screens/LabShopController.h"
#include "market/screens/BankCryptaListController.h"
#include "market/screens/BankShopController.h"
#include "mining/screens/PopupResetGameController.h"
#include "platform/ads/SponsorAdProvider.h"
#include "platform/ui/Node.h"
#include "platform/ui/SceneManager.h"
#include "shell/BatteryScene.h"
#include "shell/HomeScene.h"
#include "shell/InterfaceController.h"
#include "shell/PreloadController.h"
#include "shell/ScreenFrame.h"
#include "shell/SponsorScreenController.h"
#include "shell/StartSceneController.h"
#include "shell/UpgradeScene.h"
#include "tutorial/screens/TutorialController.h"
#include "workers/screens/WorkersShopController.h"

namespace dv {

namespace {

// A room of the main frame: the backdrop, the room's own content, the frame above it, and
// what the room keeps above even the frame.
using RoomContent = std::function<void(Node& root, InterfaceController& frame)>;

// The stored builder runs after this call has returned, so content and above are captured by copy
// and only the context by reference. On each build the order is Begin, content, End, above: the
// content needs the frame's controller from Begin, and what above adds comes after the top bar and
// popups made by End. A room without such a part leaves above empty, and it is tested before the
// call.
void RegisterRoom(SceneManager& sceneManager, const char* name, ScreenContext& context, RoomContent content,
                  RoomContent above = {}) {
    sceneManager.Register(name, [&context, content, above](Node& root) {
        InterfaceController& frame = ScreenFrame::Begin(root, context);
        content(root, frame);
        ScreenFrame::End(root, context, frame);
        if (above) above(root, frame);
    });
}

// The bank's controls the tutorial lifts: the coin rows with their sell buttons, and the close button.
TutorialControls BankTutorial(Node& root) {
    // Needs the bank panel to be in the tree already, since each control is looked up by name.
    // That holds because it is called from the room's above step, which runs after the content
    // step has built the panel.
    TutorialControls tutorial;
    Node& panel = Require(root, BankShopController::kNodeName);
    tutorial.controls[TutorialControl::SellingBtns] = Require(panel, BankCryptaListController::kNodeName);
    tutorial.controls[TutorialControl::BankPanelCloseBtn] = Require(panel, OverlayController::kCloseButton);
    // Finds the sell button at the moment it is asked for, by crypta id, instead of keeping a node
    // from build time. The result is null when the rows carry no list controller, so the caller
    // has to allow for that.
    tutorial.coinRowButton = [](Node& rows, int cryptaId) -> Node* {
        const auto* list = rows.GetController<BankCryptaListController>();
        return list ? list->SellButtonOf(cryptaId) : nullptr;
    };
    return tutorial;
}

}  // namespace

void RegisterScenes(SceneManager& sceneManager, ScreenContext& context) {
    sceneManager.Register(scenes::kPreload, [&context](Node& root) { PreloadController::Build(root, context); });
    sceneManager.Register(scenes::kStart, [&context](Node& root) { StartSceneController::Build(root, context); });
    // Both home names share one builder, so a change to HomeScene::Build reaches both scenes.
    for (const char* home : {scenes::kHome, scenes::kHomeCapital})
        sceneManager.Register(home, [&context](Node& root) { HomeScene::Build(root, context); });
    sceneManager.Register(scenes::kUpgrade, [&context](Node& root) { UpgradeScene::Build(root, context); });
    sceneManager.Register(BatteryScene::kSceneName, [&context](Node& root) { BatteryScene::Build(root, context); });
    RegisterRoom(
        sceneManager, BankShopController::kSceneName, context,
        [&context](Node& root, RoomNavigation& frame) {
            Node& panels = root.CreateChild(BankShopController::kPanels);
            panels.Fill();
            BankShopController::Build(panels, context, frame);
        },
        [&context](Node& root, RoomNavigation&) {
            TutorialController::Build(root, context, TutorialScreen::Bank, BankTutorial(root));
        });
    RegisterRoom(
        sceneManager, WorkersShopController::kSceneName, context,
        [&context](Node& root, RoomNavigation&) { WorkersShopController::Build(root, context); },
        [&context](Node& root, RoomNavigation&) {
            // The workers' popups get a function that builds the item list, so that the list is
            // made under whatever parent they choose. It passes the bought callback on to the list
            // and returns the list's node.
            WorkersShopController::BuildPopups(root, context,
                                               [&context](Node& parent, std::function<void()> onBought) -> Node& {
                                                   auto& shop = ItemListController::Build(parent, context);
                                                   shop.SetOnWorkerItemBought(std::move(onBought));
                                                   return shop.GetNode();
                                               });
            TutorialController::Build(root, context, TutorialScreen::Workers);
        });
    RegisterRoom(
        sceneManager, LabShopController::kSceneName, context, [&context](Node& root, InterfaceController& frame) {
            // The shell gives the lab what it needs from outside: the frame, a way to build the
            // reset popup inside its panel, and a call that redraws the crystals in the top bar.
            // Its last function refers to the frame, which sits on the same scene root as the lab.
            const LabShopController::Shell shell{
                frame, [&context](Node& panel) -> Node& { return PopupResetGameController::Build(panel, context); },
                [&frame] { frame.UpdateCrystalsAmount(); }};
            LabShopController::Build(root, context, shell);
        });
    // Scripted ads (tests, headless runs) have no screen; the desktop's own ads draw theirs.
    if (auto* sponsor = dynamic_cast<SponsorAdProvider*>(&context.ads))
        SponsorScreenController::Bind(*sponsor, context.kit.ui);
}

}  // namespace dv
