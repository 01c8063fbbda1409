#pragma once

#include "game/Game.h"
#include "platform/ManualTime.h"
#include "platform/Random.h"
#include "platform/Scheduler.h"
#include "platform/ads/ScriptedAdProvider.h"
#include "support/FillingStore.h"
#include "support/TestPlatform.h"

namespace dv::test {

// The platform parts the rules' tests build a game over: a save whose disk can fill up, so
// that an action's refused save shows, a clock that moves when told, and videos that play
// to their end.
struct FillingGameParts {
    FillingStore prefs;
    ManualClock clock{TestNow()};
    Mt19937Random random{1};
    Scheduler scheduler{clock};
    TestDevice device;
    KeyLocalization localization;
    ScriptedAdProvider ads{scheduler, AdMode::Complete};

    Platform Parts(bool withAds = true) {
        return Platform{prefs, clock, random, scheduler, device, localization, nullptr, withAds ? &ads : nullptr};
    }
};

}  // namespace dv::test
