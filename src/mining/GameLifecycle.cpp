#include "mining/GameLifecycle.h"

#include "core/DateTimeText.h"
#include "core/GameDataController.h"
#include "core/GamePatchController.h"
#include "mining/MiningEngineController.h"
#include "platform/Clock.h"

namespace dv {

void GameLifecycle::StartUp() {
    // The store answers an absent or unreadable time with now.
    const auto lastPlayed = ParseDateTimeText(data_.GetLastPlayedTime());
    secondsAwayAtStart_ = lastPlayed ? SecondsBetween(*lastPlayed, clock_.Now()) : 0;
    engine_.Start();
    GamePatchController{data_, clock_}.ApplyTimePatch();
}

void GameLifecycle::OnFocusLost() { data_.LocalSaveGame(); }

void GameLifecycle::OnQuit() { data_.LocalSaveGame(); }

void GameLifecycle::OnFocusGained() {
    if (engine_.IsStarted()) engine_.GetOfflineMining().CalculateOfflineMining();
}

}  // namespace dv
