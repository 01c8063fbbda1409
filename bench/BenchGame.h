/*
 * Builds a whole game and its UI on a hand-driven clock and a fixed random seed, so that neither
 * varies from run to run. A benchmark derives from RealGame, sets up the player's state, loads a
 * scene and then advances the clock and steps the UI itself.
 */
#pragma once

// The real game over an in-memory save and the real texts, with every scene registered,
// as the screen benchmarks run it.
#include <chrono>
#include <string>

#include "game/Game.h"
#include "game/GameScreens.h"
#include "kit/ScreenContext.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/JsonLocalization.h"
#include "platform/MemoryPreferenceStore.h"
#include "platform/Random.h"
#include "platform/Scheduler.h"
#include "platform/ads/ScriptedAdProvider.h"
#include "platform/audio/RecordingAudio.h"
#include "platform/ui/UiRuntime.h"
#include "shell/SceneRegistry.h"

namespace bench {

class BenchDevice : public dv::Device {
public:
    std::string SystemLanguage() const override { return "en"; }
    std::string DeviceId() const override { return "bench"; }
    void OpenUrl(const std::string&) override {}
};

class RealGame {
protected:
    dv::MemoryPreferenceStore prefs_;
    dv::ManualClock clock_{dv::DateTime{std::chrono::local_days{std::chrono::year{2024} / 3 / 12}}};
    dv::Mt19937Random random_{1};
    dv::Scheduler scheduler_{clock_};
    BenchDevice device_;
    dv::JsonLocalization localization_;
    dv::RecordingAudio audio_;
    dv::ScriptedAdProvider ads_{scheduler_, dv::AdMode::None};
    dv::Game game_{dv::Platform{prefs_, clock_, random_, scheduler_, device_, localization_, &audio_, &ads_}};
    dv::UiRuntime ui_{clock_, scheduler_, localization_};
    dv::ScreenContext context_ = dv::MakeScreenContext(game_, ui_, ads_);
    // The comma expression registers the scenes during member initialization and stores true. It
    // must stay last, because it uses ui_ and context_, which are built from the members above.
    const bool registered_ = (dv::RegisterScenes(ui_.Scenes(), context_), true);
};

}  // namespace bench
