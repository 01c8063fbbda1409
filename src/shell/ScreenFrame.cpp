/*
 * Builds what the rooms have in common around their own content. Begin adds the backdrop and the
 * interface controller; End adds the top bar, popups, overlay, messages, notices and key bindings,
 * then gives the controller the nodes it works with. Nodes are created from back to front, so the
 * order of the calls in End also decides what lies over what.
 */
#include "shell/ScreenFrame.h"

#include "kit/Look.h"
#include "kit/MessagePopups.h"
#include "kit/NodeLookups.h"
#include "kit/OverlayController.h"
#include "kit/ScreenContext.h"
#include "leaderboard/screens/LeaderPopupController.h"
#include "platform/ui/Node.h"
#include "platform/ui/UiRuntime.h"
#include "rewards/screens/GiftPopupController.h"
#include "rewards/screens/PopupAdvRewardController.h"
#include "rewards/screens/PopupMoreEnergyController.h"
#include "rewards/screens/PopupMoreMoneyController.h"
#include "shell/CrashNotice.h"
#include "shell/HelpPopupController.h"
#include "shell/InterfaceController.h"
#include "shell/SaveNoticeController.h"
#include "shell/SettingsPopupController.h"
#include "shell/TopBar.h"
#include "shell/TranslatePopupController.h"
#include "sounds/GameSoundsController.h"

namespace dv {

namespace {

// Every key the game answers, listed on F1 or "?" in every room.
void AddKeysHelp(Node& popups, Node& sceneRoot, ScreenContext& context) {
    // The window sits among the other popups, but its keys are bound to the scene root, so it can
    // be opened from anywhere in the room.
    Node& help = HelpPopupController::Build(popups, context.kit.sounds, ScreenFrame::kShortcutHelp, "KEYS_HELP_TITLE",
                                            "KEYS_HELP_TEXT");
    auto* controller = help.GetController<HelpPopupController>();
    // "?" shares its key with "/" on most keyboards, which the window reports as "/".
    for (const char* key : {"F1", "?", "/"})
        context.kit.ui.Keys().Bind(sceneRoot, key, [controller] { controller->ShowPopup(); });
}

}  // namespace

InterfaceController& ScreenFrame::Begin(Node& sceneRoot, ScreenContext& context) {
    Node& background = sceneRoot.CreateChild("Background");
    background.Fill();
    background.SetBackground({look::kRoomBackground, 0});
    Node& wall = sceneRoot.CreateChild("RoomBackground");
    wall.Fill();
    wall.SetPicture("Images/Room/room_bg");
    // The picture fills the whole screen and is only scenery, so it is kept from being a target
    // for the pointer.
    wall.GetImage()->raycastTarget = false;
    // The controller is made before the room's content because the content is handed a reference
    // to it. The nodes it displays do not exist yet; End supplies them through SetNodes.
    return sceneRoot.AddController<InterfaceController>(context.kit, context.gameDataController,
                                                        context.miningEngineController, context.localization);
}

void ScreenFrame::End(Node& sceneRoot, ScreenContext& context, InterfaceController& controller) {
    Node& bar = TopBar::Build(sceneRoot, controller);
    Node& popups = sceneRoot.CreateChild(kPopups);
    popups.Fill();
    Node& settings = SettingsPopupController::Build(popups, context);
    // The settings popup opens the language popup, but each is built on its own, so they are
    // linked here once both exist.
    settings.GetController<SettingsPopupController>()->SetLanguagePopup(
        TranslatePopupController::Build(popups, context));
    LeaderPopupController::Build(popups, context.leaderboardController, context.kit.sounds);
    GiftPopupController::Build(popups, context);
    PopupMoreMoneyController::Build(popups, context.advController, context.kit.sounds);
    PopupMoreEnergyController::Build(popups, context.advController, context.kit.sounds);
    // Where every video of the screen lists what it paid.
    PopupAdvRewardController::Build(popups, context);
    // The bar is built before the popups and connected only now, when the popups it is given have
    // all been added.
    TopBar::Connect(bar, popups);
    // Made after the popups holder, so the overlay comes in front of the popups resting there.
    // Popups such as the settings therefore cannot take a pointer to it while they are being
    // built.
    Node& overlay = OverlayController::Build(sceneRoot, context.kit.sounds).GetNode();
    Node& messages = MessagePopups::Build(sceneRoot, context.kit.sounds);
    SaveNoticeController::Build(sceneRoot, context);
    CrashNotice::Build(sceneRoot, context);
    context.kit.ui.Keys().Bind(sceneRoot, "Escape", [&controller] { controller.CloseTopPopup(); });
    AddKeysHelp(popups, sceneRoot, context);
    // Comes last because Require looks the nodes up by name in the finished bar and messages. The
    // list is matched by position, so its order must follow the fields of the type SetNodes takes.
    controller.SetNodes(
        {Require(bar, InterfaceController::kMoneyText), Require(bar, InterfaceController::kCrystalsText),
         Require(bar, InterfaceController::kLevelText), Require(bar, InterfaceController::kNextLevelText),
         Require(bar, InterfaceController::kGiftIcon), Require(bar, InterfaceController::kLanguageFlag),
         Require(bar, TopBar::kSaveWarning), messages, Require(messages, MessagePopups::kLabNotAvail), overlay});
}

}  // namespace dv
