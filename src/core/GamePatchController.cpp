#include "core/GamePatchController.h"

#include "core/GameDataController.h"
#include "core/SavedKeys.h"
#include "platform/Clock.h"
#include "platform/PreferenceStore.h"

namespace dv {

// "Now" is read afresh for every time, as each would be set by its own feature.
void GamePatchController::ApplyTimePatch() {
    PreferenceStore& prefs = data_.Prefs();
    if (prefs.GetInt(keys::applyPatchTime.name, keys::applyPatchTime.defaultValue) != 0) return;
    GameDataController& data = data_;
    const Clock& clock = clock_;
    data.SetBoostEndTime(clock.Now());
    data.SetLastPlayedTime();
    data.SetNewGiftZoneUpdateTime(true);
    data.SetTopListLastRequstTime(clock.Now());
    data.SetFreeGiftLastRequstTime(clock.Now());
    data.SetGiftDropLastTimeAsNow();
    prefs.SetInt(keys::applyPatchTime.name, 1);
}

}  // namespace dv
