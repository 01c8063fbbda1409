/*
 * Stores the interval of 60 at start if the game data's remote-config fetch value is 0.
 */
#include "rewards/TestABController.h"

#include "core/GameDataController.h"

namespace dv {

void TestABController::Start() {
    if (data_.GetRemoteConfigFetch() == 0) SetDropGiftRepeatInterval();
}

void TestABController::SetDropGiftRepeatInterval() { data_.SetDropGiftRepeatInterval(dropGiftRepeatInterval); }

}  // namespace dv
