/*
 * Lays out the home screen between the frame's Begin and End, and wires its buttons to the frame's
 * InterfaceController. The order of building is the order of depth: room, falling coins, mining
 * zones, side panels, navigation, then the offline panel and the gift. Along the way the mining
 * zones and three navigation buttons are gathered in one TutorialControls, which goes to the
 * tutorial at the end. Taps on the zones reach the mining engine through the controller, and the
 * emitter gets that same engine along with the area where coins may fall.
 */
#include "shell/HomeScene.h"

#include "items/screens/RoomItemListController.h"
#include "kit/Look.h"
#include "kit/NodeLookups.h"
#include "kit/ScreenContext.h"
#include "lab/screens/LabShopController.h"
#include "market/screens/BankShopController.h"
#include "market/screens/CryptaListController.h"
#include "mining/screens/BoostModeController.h"
#include "mining/screens/EmitterController.h"
#include "mining/screens/OfflineMiningController.h"
#include "mining/screens/PopupResetGameController.h"
#include "platform/ui/Node.h"
#include "platform/ui/UiRuntime.h"
#include "rewards/screens/DroppingGiftController.h"
#include "rewards/screens/PopupAdGiftsController.h"
#include "rewards/screens/ReviewPopupController.h"
#include "shell/BatteryScene.h"
#include "shell/InterfaceController.h"
#include "shell/ScreenFrame.h"
#include "tutorial/screens/TutorialController.h"
#include "workers/screens/WorkersShopController.h"

namespace dv {

namespace {

// Between the top bar and the navigation.
constexpr float kAreaTop = 112;
constexpr float kAreaBottom = 616;
// 616 - 112 = 504, the height shared by the mining zones, the coin panel and the coins' area.
constexpr float kAreaHeight = kAreaBottom - kAreaTop;
constexpr float kSideWidth = 272;
constexpr float kPadSize = 144;
constexpr float kPadCentreY = 360;
constexpr float kNavButtonWidth = 232;
// One size for every label of the bar, in every language: long names take a second line.
constexpr float kNavLabelSize = 20;
constexpr float kNavIconSize = 36;
constexpr int kNavButtons = 5;
// Five buttons with a gap before, between and after them: 5 * 232 = 1160, plus six grid steps. A
// further button needs kNavButtons raised too, or it falls outside the bar.
constexpr float kNavWidth = kNavButtons * kNavButtonWidth + (kNavButtons + 1) * look::kGrid;
// The window of the room's picture with its curtains and sill (scripts/pictures/room.py):
// coins never fall across it.
constexpr RectF kRoomWindow{468, 98, 344, 202};
constexpr float kPunchScale = 0.92f;
constexpr double kPunchSeconds = 0.06;

// A layer that fills its parent. Its depth comes from when it is added, so moving a call changes
// what covers what.
Node& AddSlot(Node& root, const char* name) {
    Node& slot = root.CreateChild(name);
    slot.Fill();
    return slot;
}

// A quick squeeze of the pad, so every tap is felt.
void Punch(UiRuntime& ui, Node& pad) {
    // A tap may come in the middle of the last squeeze. Without stopping that one and restoring
    // full size, the new squeeze would start from a smaller pad and swing back to that size,
    // leaving it shrunken.
    ui.GetTweens().Kill(pad);
    pad.SetScale(1);
    // Two yoyo loops go from 1 to 0.92 and back to 1, 0.06 seconds each way, so the pad rests at
    // full size after 0.12 seconds.
    ui.GetTweens().Play(Tween::ScaleTo(pad, {kPunchScale, kPunchScale}, kPunchSeconds).SetLoops(2, LoopType::Yoyo));
}

// The whole half of the floor is the button; the pad in it shows where to tap.
Node& AddMiningButton(Node& root, ScreenContext& context, InterfaceController& controller, const char* name, float x,
                      float width, float padCentreX) {
    Node& zone = root.CreateChild(name);
    zone.SetRect(x, kAreaTop, width, kAreaHeight);
    Node& pad = zone.CreateChild("Pad");
    // The pad's centre is given in canvas coordinates but its rectangle is relative to the zone,
    // so the zone's corner is taken off. Vertically that is 360 - 112 - 72 = 176.
    pad.SetRect(padCentreX - x - kPadSize / 2, kPadCentreY - kAreaTop - kPadSize / 2, kPadSize, kPadSize);
    pad.SetBackground({Color{0x2C, 0x37, 0x63, 210}, kPadSize / 2, look::kGold, look::kBorderWidth, false});
    Node& icon = pad.CreateChild("Icon");
    icon.SetRect((kPadSize - 56) / 2, 16, 56, 56);
    icon.SetPicture("Images/Icons/tap");
    // The picture takes no touches, so a tap on it counts for the zone behind.
    icon.GetImage()->raycastTarget = false;
    // Two lines at most: some languages say it in three words.
    TextStyle style = look::Style(look::kCaptionSize, look::kText, HAlign::Center, true);
    style.wrap = true;
    Node& caption = look::AddKeyLabel(pad, "Text", "HOME_MINE", style);
    caption.SetRect(16, 74, kPadSize - 32, 48);
    UiRuntime& ui = context.kit.ui;
    // The pad is a child of the zone that holds this handler, so the reference lasts as long as
    // the button. The squeeze comes before the mining and does not depend on its result.
    zone.SetButton([&controller, &ui, &pad] {
        Punch(ui, pad);
        controller.PlayerMines(true);
    });
    return zone;
}

// The room between the side cards, under the top bar and above the navigation, less the
// window and the two pads with their labels.
CoinDropArea CoinArea(float leftX, const Node& leftZone, const Node& rightZone) {
    // Mirrors leftX: margin, side width and two grid steps, counted from the right edge. This
    // keeps the free area symmetrical, which the emitter's unmirrored layer relies on.
    const float rightX = UiRuntime::kCanvasWidth - look::kMargin - kSideWidth - look::kGrid * 2;
    CoinDropArea area{{leftX, kAreaTop, rightX - leftX, kAreaHeight}, {kRoomWindow}, {}};
    // The pads are passed as nodes and not as rectangles, and each zone must already have its
    // "Pad" child here.
    for (const Node* zone : {&leftZone, &rightZone}) area.clearNodes.emplace_back(Require(*zone, "Pad"));
    return area;
}

// Returns the scroll list inside the panel, not the panel itself, because the coin rows are built
// into the list.
Node& AddCryptaPanel(Node& root) {
    Node& panel = root.CreateChild(HomeScene::kCryptaPanel);
    panel.SetRect(look::kMargin, kAreaTop, kSideWidth, kAreaHeight);
    look::MakePanel(panel);
    Node& title = look::AddKeyLabel(panel, "Title", "HOME_COINS",
                                    look::Style(look::kCaptionSize, look::kTextMuted, HAlign::Start, true));
    title.SetRect(look::kGrid * 2, look::kGrid, kSideWidth - look::kGrid * 4, 40);
    Node& list = panel.CreateChild(HomeScene::kCryptaList);
    // The list starts at 48, where the title's strip ends if the grid step is 8 (8 + 40), and
    // stops one grid step above the panel's bottom.
    list.SetRect(look::kGrid, 48, kSideWidth - look::kGrid * 2, kAreaHeight - 48 - look::kGrid);
    list.SetScrollList({look::kGrid / 2, 0});
    return list;
}

Node& AddNavButton(Node& bar, const char* name, const char* icon, const char* key, int index) {
    Node& button = bar.CreateChild(name);
    // Index 0 starts one grid step in, and each next one lies a button and a gap further right.
    // The index must therefore stay below kNavButtons and be used once.
    button.SetRect(look::kGrid + static_cast<float>(index) * (kNavButtonWidth + look::kGrid), look::kGrid,
                   kNavButtonWidth, look::size::kPrimaryButton);
    button.SetBackground({look::kPanelRaised, look::kButtonRadius, look::kBorder, look::kBorderWidth});
    Node& picture = button.CreateChild("Icon");
    picture.SetRect(12, (look::size::kPrimaryButton - kNavIconSize) / 2, kNavIconSize, kNavIconSize);
    picture.SetPicture(icon);
    picture.GetImage()->raycastTarget = false;
    TextStyle style = look::Style(kNavLabelSize, look::kText, HAlign::Left, true);
    style.wrap = true;
    Node& label = look::AddKeyLabel(button, "Text", key, style);
    // The text starts 8 after the icon, 12 + 36 + 8 = 56, and ends 8 before the button's edge: 56
    // + 168 = 224 of 232.
    label.SetRect(56, 2, kNavButtonWidth - 64, look::size::kPrimaryButton - 4);
    return button;
}

void AddNavBar(Node& root, InterfaceController& controller, TutorialControls& tutorial) {
    Node& bar = root.CreateChild(HomeScene::kNavBar);
    bar.SetRect((UiRuntime::kCanvasWidth - kNavWidth) / 2, kAreaBottom + look::kGrid, kNavWidth, look::kRowHeight);
    look::MakePanel(bar);
    Node& bank = AddNavButton(bar, "BankButton", "Images/Icons/bank", "NAV_BANK", 0);
    bank.SetButton([&controller] { controller.MoveToRoom(BankShopController::kSceneName); });
    Node& upgrade = AddNavButton(bar, "UpgradeButton", "Images/Icons/shop", "NAV_UPGRADE", 1);
    upgrade.SetButton([&controller] { controller.UpgradePlayer(); });
    Node& workers = AddNavButton(bar, "WorkersButton", "Images/Icons/workers", "NAV_WORKERS", 2);
    workers.SetButton([&controller] { controller.MoveToRoom(WorkersShopController::kSceneName); });
    // The tutorial can point at these three buttons; batteries and lab are not handed to it.
    tutorial.controls[TutorialControl::BankNavigationBtn] = bank;
    tutorial.controls[TutorialControl::UpgradeNavigationBtn] = upgrade;
    tutorial.controls[TutorialControl::WorkersNavigationBtn] = workers;
    AddNavButton(bar, "BatteriesButton", "Images/Icons/batteries", "NAV_BATTERIES", 3).SetButton([&controller] {
        controller.MoveToRoom(BatteryScene::kSceneName);
    });
    Node& lab = AddNavButton(bar, "LabButton", "Images/Icons/lab", "NAV_LAB", 4);
    lab.SetButton([&controller] { controller.MoveToRoom(LabShopController::kSceneName); });
    // Shown while the lab is locked: a badge on the flask.
    Node& lock = lab.CreateChild("Lock");
    lock.SetRect(32, 26, 20, 24);
    lock.SetPicture("Images/Icons/lock");
    lock.GetImage()->raycastTarget = false;
    // The controller shows or hides the badge when it starts, so it must have the node before
    // then.
    controller.SetLabLock(lock);
}

}  // namespace

void HomeScene::Build(Node& sceneRoot, ScreenContext& context) {
    InterfaceController& controller = ScreenFrame::Begin(sceneRoot, context);
    RoomItemListController::Build(AddSlot(sceneRoot, kRoom), context.gameDataController, context.scenes);
    // The first free x beside the coin panel, where both the left mining zone and the coins' area
    // begin.
    const float leftX = look::kMargin + kSideWidth + look::kGrid * 2;
    const float middle = UiRuntime::kCanvasWidth / 2;
    // Coins fall through the room behind the pads the player taps and every panel and popup,
    // from where the finger tapped: the canvas's own left, never mirrored (the room's free
    // area is the same both ways round).
    Node& emitter = AddSlot(sceneRoot, kEmitter);
    emitter.SetKeepsLeftToRight(true);
    TutorialControls tutorial;
    // The two zones meet at the middle, with pad centres 168 to either side, which leaves 336 -
    // 144 = 192 between the pads. The right zone runs on to the margin, under the side cards;
    // those are added later and so lie in front of it.
    Node& leftZone =
        AddMiningButton(sceneRoot, context, controller, kMiningButtonLeft, leftX, middle - leftX, middle - 168);
    Node& rightZone = AddMiningButton(sceneRoot, context, controller, kMiningButtonRight, middle,
                                      UiRuntime::kCanvasWidth - look::kMargin - middle, middle + 168);
    tutorial.controls[TutorialControl::MiningBtnLeft] = leftZone;
    tutorial.controls[TutorialControl::MiningBtnRight] = rightZone;
    // Built after the zones because the coins' area needs their pads, though the layer it fills
    // was added before them and stays behind.
    EmitterController::Build(emitter, context.miningEngineController, context.random, context.cryptaData,
                             CoinArea(leftX, leftZone, rightZone));
    // Kept for the ad gifts popup below, so the list has to be built before it.
    CryptaListController* coinList =
        CryptaListController::Build(AddCryptaPanel(sceneRoot), sceneRoot, context.miningEngineController,
                                    context.miningData, {context.cryptaData, context.kit.sounds});
    Node& boost = sceneRoot.CreateChild(kBoostButton);
    boost.SetRect(UiRuntime::kCanvasWidth - look::kMargin - kSideWidth, kAreaTop, kSideWidth, 120);
    BoostModeController::Build(boost, context);
    // The rating request comes with the reset popup, in front of it.
    const NodeRef review(ReviewPopupController::Build(sceneRoot, context));
    PopupResetGameController::Build(
        sceneRoot, context,
        [review] {
            // The review popup is looked up when the callback runs, and an empty reference or a
            // missing controller just skips the request.
            if (auto* popup = review ? review->GetController<ReviewPopupController>() : nullptr) popup->ShowIfAsking();
        })
        .SetRect(UiRuntime::kCanvasWidth - look::kMargin - kSideWidth, kAreaTop + 120 + look::kGrid, kSideWidth,
                 look::size::kPrimaryButton);
    // Third in the right column: below the boost button, 120 high, and the reset button, with a
    // grid step after each. A change to either height must be carried over here.
    PopupAdGiftsController::Build(sceneRoot, context, coinList)
        .SetRect(UiRuntime::kCanvasWidth - look::kMargin - kSideWidth,
                 kAreaTop + 120 + look::size::kPrimaryButton + 2 * look::kGrid, kSideWidth, look::size::kPrimaryButton);
    AddNavBar(sceneRoot, controller, tutorial);
    Node& offline = AddSlot(sceneRoot, kOfflinePanel);
    OfflineMiningController::Build(offline, context);
    // The gift falls over the room and its panels, behind the popups.
    DroppingGiftController::Build(AddSlot(sceneRoot, kDroppingGift), context);
    // Both keys go through MineByKey, which does nothing while a popup is shown; binding
    // PlayerMines directly would lose that check.
    for (const char* key : {"Space", "Return"})
        context.kit.ui.Keys().Bind(sceneRoot, key, [&controller] { controller.MineByKey(); });
    ScreenFrame::End(sceneRoot, context, controller);
    // The collected controls are moved away here, so all of them must be entered before this call.
    TutorialController::Build(sceneRoot, context, TutorialScreen::Home, std::move(tutorial));
}

}  // namespace dv
