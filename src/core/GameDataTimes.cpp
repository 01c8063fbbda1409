/*
 * Stores moments as date-time text, each under its own time key; a getter returns that text or the
 * key's fallback, and a setter takes a DateTime or works one out from the clock.
 */
#include "core/GameDataController.h"

#include "core/GameParams.h"

namespace dv {

namespace {
constexpr double kHour = 60 * 60;
}  // namespace

std::string GameDataController::GetLastPlayedTime() const { return GetTime(keys::lastPlayedTime); }
// With 600 seconds owed at 12:00 this stores 11:50, so a restart sees the debt as time away. With
// nothing owed it stores now.
void GameDataController::SetLastPlayedTime() { SetTime(keys::lastPlayedTime, AddSeconds(Now(), -secondsAwayUnpaid_)); }
std::string GameDataController::GetBoostEndTime() const { return GetTime(keys::boostEndTime); }
void GameDataController::SetBoostEndTime(DateTime newTime) { SetTime(keys::boostEndTime, newTime); }

std::string GameDataController::GetFreeGiftLastRequestTime() const { return GetTime(keys::freeGiftLastRequestTime); }

void GameDataController::SetFreeGiftLastRequstTime(DateTime newTime) {
    SetTime(keys::freeGiftLastRequestTime, newTime);
}

std::string GameDataController::GetTopListLastRequestTime() const { return GetTime(keys::topListLastRequestTime); }

void GameDataController::SetTopListLastRequstTime(DateTime newTime) { SetTime(keys::topListLastRequestTime, newTime); }

std::string GameDataController::GetGiftZoneUpdateTime() const { return GetTime(keys::giftZoneUpdateTime); }

// giftZoneUpdatePeriod counts hours, since it is multiplied by kHour: a period of 2 would put the
// time 7200 seconds ahead.
void GameDataController::SetNewGiftZoneUpdateTime(bool isReset) {
    // An hour in the past makes the gift zone due at once.
    const double shift = isReset ? -kHour : GameParams::giftZoneUpdatePeriod * kHour;
    SetTime(keys::giftZoneUpdateTime, AddSeconds(Now(), shift));
}

std::string GameDataController::GetGiftDropLastTime() const { return GetTime(keys::giftDroppingTime); }
void GameDataController::SetGiftDropLastTimeAsNow() { SetTime(keys::giftDroppingTime, Now()); }

}  // namespace dv
