/*
 * Draws the opening picture, starts the ads and swaps to the start screen after a fixed delay.
 * Build lays out the nodes and attaches the controller last, Start initializes the ads and sets a
 * timer, and PreloadFinished runs when that timer fires. The delay is a plain timer: nothing here
 * waits for the ads to be ready.
 */
#include "shell/PreloadController.h"

#include "core/Scenes.h"
#include "kit/Look.h"
#include "kit/ScreenContext.h"
#include "platform/ads/AdProvider.h"
#include "platform/ui/Node.h"
#include "platform/ui/UiRuntime.h"

namespace dv {

void PreloadController::Build(Node& sceneRoot, ScreenContext& context) {
    Node& background = sceneRoot.CreateChild("Background");
    background.Fill();
    background.SetBackground({look::kRoomBackground, 0});

    Node& coin = sceneRoot.CreateChild("Coin");
    coin.SetRect((UiRuntime::kCanvasWidth - 128) / 2, 168, 128, 128);
    coin.SetPicture("Images/Crypta/coin_btc");

    Node& title =
        look::AddKeyLabel(sceneRoot, "Title", "GAME_TITLE", look::Style(80, look::kGold, HAlign::Center, true));
    title.SetRect(0, 320, UiRuntime::kCanvasWidth, 110);
    Node& loading = look::AddKeyLabel(sceneRoot, "Loading", "LOADING", look::Style(look::kBodySize, look::kTextMuted));
    loading.SetRect(0, 440, UiRuntime::kCanvasWidth, 40);

    sceneRoot.AddController<PreloadController>(context.kit.ui, context.ads);
}

void PreloadController::Start() {
    ads_.Initialize();
    Scheduler& scheduler = ui_.GetScheduler();
    // The callback holds a bare pointer to this controller, so it must not fire once the
    // controller is gone; the timer is handed to Track for that reason.
    Track(scheduler, scheduler.After(kPreloadSeconds, [this] { PreloadFinished(); }));
}

void PreloadController::PreloadFinished() {
    // Tweens are ended before the scene is changed, so none goes on moving nodes of the screen
    // being left.
    ui_.GetTweens().KillAll();
    ui_.Scenes().LoadScene(scenes::kStart);
}

}  // namespace dv
