#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/DateTimeText.h"
#include "core/GameDataController.h"
#include "core/JsonHelper.h"
#include "game/Game.h"
#include "game/GameScreens.h"
#include "kit/ScreenContext.h"
#include "market/CryptaData.h"
#include "mining/MiningData.h"
#include "mining/MiningEngineController.h"
#include "platform/ads/ScriptedAdProvider.h"
#include "platform/ads/SponsorAdProvider.h"
#include "platform/audio/RecordingAudio.h"
#include "platform/ui/Node.h"
#include "platform/ui/UiRuntime.h"
#include "shell/SceneRegistry.h"
#include "support/SceneDriver.h"
#include "support/TestPlatform.h"
#include "workers/WorkerData.h"

namespace dv::test {

// The main screen over test parts, with the save written before the game starts, so the
// store's start-up sees it the way a returning player's does.
class PanelsTest : public ::testing::Test {
protected:
    // Before StartGame: the player left this many seconds ago.
    void AwayFor(double seconds) {
        tp.prefs.SetString("lastplayedtime", ToDateTimeText(AddSeconds(tp.clock.Now(), -seconds)));
    }
    // Before StartGame: hired workers, each mining with item 1.
    void SaveWorkers(int count) {
        tp.prefs.SetString("workerminingdatalist", JsonHelper::ToJson(std::vector<double>(count, 0)));
        tp.prefs.SetString("itemselectedbyworkerslist", JsonHelper::ToJson(std::vector<int>(count + 1, 1)));
    }

    // A second start replaces the screens first: their controllers hold the game.
    void StartGame() {
        ui.reset();
        AdProvider& videos = withSponsorScreen ? static_cast<AdProvider&>(sponsor) : ads;
        game = std::make_unique<Game>(tp.Parts(&audio, &videos));
        game->Parts().miningEngineController.Start();
        ads.Initialize();
        sponsor.Initialize();
        ui = std::make_unique<UiRuntime>(tp.clock, tp.scheduler, tp.localization);
        context = std::make_unique<ScreenContext>(MakeScreenContext(*game, *ui, videos));
        RegisterScenes(ui->Scenes(), *context);
    }
    Node& LoadHome() { return SceneDriver::Load(*ui, tp.clock, scenes::kHome); }
    void Frame(double seconds = 0) { SceneDriver::Frame(*ui, tp.clock, seconds); }
    // Frames of at most half a second each, so per-frame countdowns see the time pass.
    void Play(double seconds) {
        for (; seconds > 0.5; seconds -= 0.5) Frame(0.5);
        Frame(seconds);
    }

    Node& Get(const std::string& path) { return SceneDriver::Get(*ui, path); }
    bool Shown(const std::string& path) { return Get(path).IsActiveInHierarchy(); }
    void Press(const std::string& path) {
        Node& node = Get(path);
        ASSERT_TRUE(node.GetButton() && node.GetButton()->action) << path << " does nothing";
        node.GetButton()->action();
    }
    bool Inert(const std::string& path) {
        const ButtonPart* button = Get(path).GetButton();
        return !button || !button->action;
    }
    std::string Param(const std::string& path, const std::string& name) {
        const TextPart* text = Get(path).GetText();
        if (!text || !text->params.count(name)) return "<unset>";
        return text->params.at(name);
    }
    std::string Label(const std::string& path) { return Get(path).GetText()->text; }

    GameDataController& Data() { return game->Parts().gameDataController; }
    double Held(int coinId) { return game->Parts().cryptaData.GetCoinData(coinId).GetAmount(); }

    TestPlatform tp;
    std::unique_ptr<Game> game;
    RecordingAudio audio;
    ScriptedAdProvider ads{tp.scheduler, AdMode::Complete};
    // Before StartGame: the desktop's own sponsor screen instead of scripted videos.
    bool withSponsorScreen = false;
    SponsorAdProvider sponsor;
    std::unique_ptr<ScreenContext> context;
    // Last, so it goes first: the screens' controllers hold the context.
    std::unique_ptr<UiRuntime> ui;
};

}  // namespace dv::test
