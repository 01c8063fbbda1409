/*
 * Builds the start screen and runs it until the game's home scene is loaded. Build stacks the
 * backdrop, the start button, the language popup, the overlay and the notices under the scene's
 * root, then stores references to the nodes the controller needs later. Start sets the endless
 * pulse and coin tweens going and, on a first launch, opens the language popup through the
 * overlay. The start button and Return both call StartGame, which starts the game, stops the
 * tweens and changes the scene.
 */
#include "shell/StartSceneController.h"

#include "core/DateTimeText.h"
#include "core/GameDataController.h"
#include "core/Scenes.h"
#include "market/CryptaData.h"
#include "platform/Clock.h"
#include "platform/ui/Node.h"
#include "platform/ui/UiRuntime.h"

#include <string>
#include "kit/Look.h"
#include "kit/NodeLookups.h"
#include "kit/OverlayController.h"
#include "kit/ScreenContext.h"
#include "shell/CrashNotice.h"
#include "shell/SaveNoticeController.h"
#include "shell/TranslatePopupController.h"
#include "sounds/GameSoundsController.h"
#include "start/GameStart.h"

namespace dv {

namespace {

constexpr float kButtonWidth = 330;
// The button stands on the ground in front of the house.
constexpr float kButtonTop = 600;
constexpr float kTitleTop = 36;
constexpr float kTitleHeight = 120;
constexpr float kTitleSize = 88;

// The title's depth: copies stepped down behind it, each darker, then a soft shadow.
struct TitleLayer {
    float drop;
    Color color;
};
// Listed from back to front: AddBackdrop creates the copies in this order, so the gold one with no
// drop comes last. With kTitleTop at 36 the shadow lies at y 48 and the front title at 36.
constexpr TitleLayer kTitleLayers[] = {
    {12, {0x05, 0x08, 0x14, 150}}, {8, {0x6B, 0x3E, 0x0C, 255}}, {6, {0x8A, 0x54, 0x12, 255}},
    {4, {0xA8, 0x6B, 0x1C, 255}},  {2, {0xC9, 0x86, 0x26, 255}}, {0, look::kGold},
};

// The coins in an arc around the house: centre and size on the canvas.
struct SceneCoin {
    const char* code;
    float x, y, size;
};
// The arc mirrors about x 640: 200 pairs with 1080 and 330 with 950, with equal sizes in each
// pair.
constexpr SceneCoin kSceneCoins[] = {
    {"ltc", 200, 330, 52}, {"xmr", 330, 220, 56}, {"btc", 640, 194, 64}, {"dash", 950, 220, 56}, {"xrp", 1080, 330, 52},
};

void AddBackdrop(Node& root) {
    Node& background = root.CreateChild("Background");
    background.Fill();
    background.SetBackground({look::kRoomBackground, 0});
    Node& scene = root.CreateChild("Scene");
    scene.Fill();
    scene.SetPicture("Images/Start/start_scene");
    scene.GetImage()->raycastTarget = false;

    int layer = 0;
    for (const TitleLayer& step : kTitleLayers) {
        const bool front = step.drop == 0;
        // The front copy is named Title and the five behind it TitleDepth1 to TitleDepth5; the
        // number grows only for those behind.
        Node& title = look::AddKeyLabel(root, front ? "Title" : "TitleDepth" + std::to_string(++layer), "GAME_TITLE",
                                        look::Style(kTitleSize, step.color, HAlign::Center, true));
        title.SetRect(0, kTitleTop + step.drop, UiRuntime::kCanvasWidth, kTitleHeight);
    }

    // TurnCoins spins every child of this node, so nothing but coins belongs in it.
    Node& coins = root.CreateChild(StartSceneController::kCoins);
    coins.Fill();
    for (const SceneCoin& spot : kSceneCoins) {
        Node& coin = coins.CreateChild(std::string("Coin_") + spot.code);
        // The table gives centres and SetRect takes the top left corner: btc at 640, 194 with size
        // 64 starts at 608, 162.
        coin.SetRect(spot.x - spot.size / 2, spot.y - spot.size / 2, spot.size, spot.size);
        coin.SetPicture(std::string("Images/Crypta/coin_") + spot.code);
        coin.GetImage()->raycastTarget = false;
    }
}

}  // namespace

void StartSceneController::Build(Node& sceneRoot, ScreenContext& context) {
    AddBackdrop(sceneRoot);
    auto& controller =
        sceneRoot.AddController<StartSceneController>(context.kit, context.gameDataController, context.gameStart);
    Node& button = look::AddButton(sceneRoot, kStartButton, "Images/btn_plain_green", "START_GAME");
    button.SetRect((UiRuntime::kCanvasWidth - kButtonWidth) / 2, kButtonTop, kButtonWidth, look::size::kHeroButton);
    Require(button, "Text").GetText()->style.size = look::kTitleSize;
    button.SetButton([&controller] { controller.StartGame(); });
    // Bound before the language popup binds its own Return, so the popup's binding answers first
    // while it is up.
    context.kit.ui.Keys().Bind(button, "Return", [&controller] { controller.StartGame(); });
    Node& language = TranslatePopupController::Build(sceneRoot, context);
    Node& overlay = OverlayController::Build(sceneRoot, context.kit.sounds).GetNode();
    SaveNoticeController::Build(sceneRoot, context);
    CrashNotice::Build(sceneRoot, context);
    // Filled last, because the popup and the overlay exist only after the builds above. Start and
    // the tween methods read these references.
    controller.nodes_ = {Require(sceneRoot, kStartButtonText), Require(sceneRoot, kCoins), language, overlay};
}

void StartSceneController::Start() {
    StartPulse();
    TurnCoins();
    // The popup's Done button calls GameAlreadyLaunched; closing it by the cross or Escape does
    // not.
    if (data_.IsFirstLaunch() != 1) return;
    Node* popup = nodes_.languagePopup.Get();
    Node* overlayNode = nodes_.overlay.Get();
    auto* overlay = overlayNode ? overlayNode->GetController<OverlayController>() : nullptr;
    // Goes straight to the overlay and not through the popup's own ShowPopup, so no click sounds
    // and no closing callback is set.
    if (popup && overlay) overlay->ShowPopup(*popup);
}

void StartSceneController::StartPulse() {
    Node* text = nodes_.startText.Get();
    if (!text) return;
    // Grows to 1.1 in 0.25 seconds and shrinks back in the same time, so a full pulse takes half a
    // second; -1 repeats it without end.
    Tween pulse = Tween::ScaleTo(*text, {kPulseScale, kPulseScale}, kPulseSeconds).SetLoops(-1, LoopType::Yoyo);
    kit_.ui.GetTweens().Play(std::move(pulse.SetEase(Ease::Linear)));
}

// Each coin spins on its upright axis, one after another round the arc; the tweens end
// with their coins.
void StartSceneController::TurnCoins() {
    Node* coins = nodes_.coins.Get();
    if (!coins) return;
    double delay = 0;
    for (Node* coin : coins->Children()) {
        // Only the width shrinks, to 0.08, while the height stays 1, which reads as a turn.
        // Narrowing takes 0.7 seconds and widening another 0.7.
        Tween turn = Tween::ScaleTo(*coin, {kTurnNarrowest, 1}, kTurnSeconds).SetLoops(-1, LoopType::Yoyo);
        kit_.ui.GetTweens().Play(std::move(turn.SetEase(Ease::InOutQuad).SetDelay(delay)));
        // The five coins start at 0, 0.3, 0.6, 0.9 and 1.2 seconds.
        delay += kTurnStagger;
    }
}

void StartSceneController::StartGame() {
    kit_.sounds.PlayBtnClickSuccess();
    start_.StartGame();
    // The pulse and the coin turns loop without end, so they are stopped here before the scene
    // with their nodes is replaced.
    kit_.ui.GetTweens().KillAll();
    kit_.ui.Scenes().LoadScene(scenes::kHome);
}

}  // namespace dv
