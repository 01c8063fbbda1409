/*
 * Turns application events into saves, engine start-up and time away, so that a long gap goes to
 * offline mining instead of live play.
 */
#include "mining/GameLifecycle.h"

#include <algorithm>

#include "core/DateTimeText.h"
#include "core/GameDataController.h"
#include "core/GamePatchController.h"
#include "mining/BoostMode.h"
#include "mining/MiningEngineController.h"
#include "platform/Clock.h"

namespace dv {

void GameLifecycle::StartUp() {
    // The store answers an absent or unreadable time with now.
    const auto lastPlayed = ParseDateTimeText(data_.GetLastPlayedTime());
    // Taken before the engine starts, because its periodic save can move the last played time.
    secondsAwayAtStart_ = lastPlayed ? SecondsBetween(*lastPlayed, clock_.Now()) : 0;
    engine_.Start();
    boost_.ResumeBoostMode();
    GamePatchController{data_, clock_}.ApplyTimePatch();
}

void GameLifecycle::OnFocusLost() { data_.LocalSaveGame(); }

void GameLifecycle::OnQuit() { data_.LocalSaveGame(); }

double GameLifecycle::OnFrame(double frameSeconds, double wallSeconds) {
    // The longer measure decides: 0.1 frame seconds against 40 wall seconds counts as 40 away.
    const double length = std::max(frameSeconds, wallSeconds);
    if (length <= kTimeAwayFrameSeconds) return frameSeconds;
    OnTimeAway(length);
    return 0;
}

void GameLifecycle::OnTimeAway(double seconds) {
    // Without a started engine or a hired worker the time is dropped.
    if (!engine_.IsStarted() || data_.GetWorkersAmount() < 1) return;
    data_.AddTimeAway(seconds);
    engine_.GetOfflineMining().CalculateOfflineMining();
}

}  // namespace dv
