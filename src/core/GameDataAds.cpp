/*
 * Reads and writes the stored advertising values: watch points, the gift list and two integer
 * settings. Nothing is cached here, so a change to the points reads the stored number first and
 * writes back the result.
 */
#include "core/GameDataController.h"

namespace dv {

int GameDataController::GetAdWatchPoints() const { return GetInt(keys::adWatchPoints); }
void GameDataController::IncreaseAdWatchPointsBy(int amount) {
    SetInt(keys::adWatchPoints, GetAdWatchPoints() + amount);
}
// No lower limit is applied here: 2 points less 5 passes -3 to SetInt.
void GameDataController::DecreaseAdWatchPointsBy(int amount) {
    SetInt(keys::adWatchPoints, GetAdWatchPoints() - amount);
}

// The list travels as plain text, neither parsed nor checked here.
std::string GameDataController::GetAdGiftList() const {
    return prefs_.GetString(keys::adGiftList.name, keys::adGiftList.defaultValue);
}

void GameDataController::SaveAdGiftList(const std::string& adGiftList) { Put(keys::adGiftList.name, adGiftList); }

int GameDataController::GetDropGiftRepeatInterval() const { return GetInt(keys::dropGiftRepeatInterval); }
void GameDataController::SetDropGiftRepeatInterval(int interval) { SetInt(keys::dropGiftRepeatInterval, interval); }
int GameDataController::GetRemoteConfigFetch() const { return GetInt(keys::isRemoteConfigFetch); }
void GameDataController::SetRemoteConfigFetch(int isFetch) { SetInt(keys::isRemoteConfigFetch, isFetch); }

}  // namespace dv
