#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "game/Game.h"
#include "game/GameScreens.h"
#include "kit/ScreenContext.h"
#include "mining/GameLifecycle.h"
#include "mining/MiningEngineController.h"
#include "platform/ads/ScriptedAdProvider.h"
#include "platform/audio/RecordingAudio.h"
#include "platform/http/ScriptedHttp.h"
#include "platform/ui/Node.h"
#include "platform/ui/UiRuntime.h"
#include "shell/SceneRegistry.h"
#include "support/SceneDriver.h"
#include "support/TaggedLocalization.h"
#include "support/TestPlatform.h"
#include "tutorial/TutorialSteps.h"

namespace dv::test {

// The game's screens over test platform parts, with every scene registered.
class ScreenTest : public ::testing::Test {
protected:
    ScreenTest() {
        // Past the first-run tutorial, which has tests of its own and would cover every screen.
        game.Parts().gameDataController.SetTutorialDialogId(TutorialSteps::kFinished);
        RegisterScenes(ui.Scenes(), context);
    }

    void Frame(double seconds = 0) { SceneDriver::Frame(ui, tp.clock, seconds); }
    // The game has started up before any screen shows, as in the app, unless a test turns
    // the engine's own work off.
    Node& Load(const std::string& scene) {
        if (startsUp && !game.Parts().miningEngineController.IsStarted()) game.Parts().gameLifecycle.StartUp();
        return SceneDriver::Load(ui, tp.clock, scene);
    }
    Node& Get(const std::string& path) { return SceneDriver::Get(ui, path); }
    bool Shown(const std::string& path) { return Get(path).IsActiveInHierarchy(); }
    std::string ShownTextOf(const std::string& path) { return ShownText(*Get(path).GetText(), texts); }

    bool startsUp = true;
    TestPlatform tp;
    TaggedLocalization texts;
    RecordingAudio audio;
    ScriptedAdProvider ads{tp.scheduler, AdMode::Complete};
    // Nothing is answered until a test says so.
    ScriptedHttp http;
    Game game{Platform{tp.prefs, tp.clock, tp.random, tp.scheduler, tp.device, texts, &audio, &ads, &http},
              LeaderboardSettings{"https://top.test", 60}};
    UiRuntime ui{tp.clock, tp.scheduler, texts};
    ScreenContext context = MakeScreenContext(game, ui, ads);
};

}  // namespace dv::test
