/*
 * Builds the start screen and leads from it into the game. Build draws the backdrop, adds the
 * controller, wires the start button and the Return key to it, and then adds the language popup,
 * the overlay and the save and crash notices. When the scene starts, the button text begins to
 * pulse, and on a first launch the language popup opens through the overlay. StartGame starts the
 * game before it loads the home scene.
 */
#include "ui/screens/StartSceneController.h"

#include "core/DateTimeText.h"
#include "core/GameDataController.h"
#include "core/Scenes.h"
#include "market/CryptaData.h"
#include "platform/Clock.h"
#include "platform/ui/Node.h"
#include "platform/ui/UiRuntime.h"
#include "ui/GameSoundsController.h"
#include "ui/GameStart.h"
#include "ui/kit/Look.h"
#include "ui/kit/OverlayController.h"
#include "ui/kit/ScreenContext.h"
#include "ui/screens/CrashNotice.h"
#include "ui/screens/SaveNoticeController.h"
#include "ui/screens/TranslatePopupController.h"

namespace dv {

namespace {

constexpr float kButtonWidth = 330;
constexpr float kButtonHeight = 88;

void AddBackdrop(Node& root) {
    Node& background = root.CreateChild("Background");
    background.Fill();
    background.SetBackground({look::kRoomBackground, 0});

    Node& title = look::AddKeyLabel(root, "Title", "GAME_TITLE", look::Style(80, look::kGold, HAlign::Center, true));
    title.SetRect(0, 120, UiRuntime::kCanvasWidth, 110);

    // A row of coins under the title: what the game is about, at a glance.
    static constexpr const char* kCoins[] = {"ltc", "xmr", "btc", "dash", "xrp"};
    Node& coins = root.CreateChild("Coins");
    // Five cells of 72 give a row 360 wide, centred on the canvas.
    coins.SetRect((UiRuntime::kCanvasWidth - 5 * 72) / 2, 250, 5 * 72, 64);
    for (int i = 0; i < 5; ++i) {
        Node& coin = coins.CreateChild(std::string("Coin_") + kCoins[i]);
        const float size = i == 2 ? 64 : 48;
        // Every coin is centred in its cell whatever its size. The first, 48 wide, gets x = 0 + 8
        // + 4 = 12 and its middle at 36; the third, 64 wide, gets x = 144 + 0 + 4 = 148 and its
        // middle at 180, which is 2.5 cells.
        coin.SetRect(static_cast<float>(i) * 72 + (64 - size) / 2 + 4, (64 - size) / 2, size, size);
        coin.SetPicture(std::string("Images/Crypta/coin_") + kCoins[i]);
    }
}

}  // namespace

void StartSceneController::Build(Node& sceneRoot, ScreenContext& context) {
    AddBackdrop(sceneRoot);
    auto& controller = sceneRoot.AddController<StartSceneController>(context.kit, context.data, context.start);
    Node& button = look::AddButton(sceneRoot, kStartButton, "Images/btn_plain_green", "START_GAME");
    button.SetRect((UiRuntime::kCanvasWidth - kButtonWidth) / 2, 420, kButtonWidth, kButtonHeight);
    button.Find("Text")->GetText()->style.size = look::kTitleSize;
    button.SetButton([&controller] { controller.StartGame(); });
    // The key is bound to the button's node and calls the same method as a press.
    context.kit.ui.Keys().Bind(button, "Return", [&controller] { controller.StartGame(); });
    TranslatePopupController::Build(sceneRoot, context);
    OverlayController::Build(sceneRoot, context.kit.sounds);
    SaveNoticeController::Build(sceneRoot, context);
    CrashNotice::Build(sceneRoot, context);
}

std::vector<std::string> StartSceneController::LookedUpNames() const {
    return {kStartButtonText, TranslatePopupController::kNodeName, OverlayController::kNodeName};
}

void StartSceneController::Start() {
    StartPulse();
    if (data_.IsFirstLaunch() != 1) return;
    Node* popup = GetNode().Find(TranslatePopupController::kNodeName);
    OverlayController* overlay = OverlayController::Of(GetNode());
    // Both nodes are needed: the popup is shown through the overlay, so if either is missing the
    // screen simply starts without it.
    if (popup && overlay) overlay->ShowPopup(*popup);
}

void StartSceneController::StartPulse() {
    Node* text = GetNode().FindPath(kStartButtonText);
    if (!text) return;
    // The text grows and shrinks without end, since a loop count of minus one never finishes; only
    // killing the tween stops it.
    Tween pulse = Tween::ScaleTo(*text, {kPulseScale, kPulseScale}, kPulseSeconds).SetLoops(-1, LoopType::Yoyo);
    kit_.ui.GetTweens().Play(std::move(pulse.SetEase(Ease::Linear)));
}

void StartSceneController::StartGame() {
    kit_.sounds.PlayBtnClickSuccess();
    start_.StartGame();
    // Ends the pulse on this scene's button text before the scene is replaced.
    kit_.ui.GetTweens().KillAll();
    kit_.ui.Scenes().LoadScene(scenes::kHome);
}

}  // namespace dv
