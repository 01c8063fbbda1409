/*
 * Keeps the player's name, language, volumes, tutorial state, reminders and number notation as
 * single values in the save. The bool getters count a stored int as on only when it equals 1.
 * Language works in two steps: a setter stores the code, and SwitchLanguage hands the resolved
 * code to the localization.
 */
#include "core/GameDataController.h"

#include "core/GameParams.h"
#include "platform/Device.h"
#include "platform/Localization.h"

namespace dv {

std::string GameDataController::GetPlayerName() const {
    return prefs_.GetString(keys::playerName.name, keys::playerName.defaultValue);
}

void GameDataController::SetPlayerName(const std::string& newName) { Put(keys::playerName.name, newName); }

// A detected language is not stored, so until a known code is saved the answer follows the device
// on each call.
std::string GameDataController::GetUserLanguage() const {
    const std::string stored = prefs_.GetString(keys::userLanguage.name, "");
    // Only codes of the language table are ever stored; anything else is detected afresh.
    return GameParams::IsKnownLanguage(stored) ? stored : DetectUserLocale();
}

// Stores only; the localization hears of it when SwitchLanguage runs. A code outside the language
// table is written too, but reads as if none were set.
void GameDataController::SetUserLanguage(const std::string& language) { Put(keys::userLanguage.name, language); }

void GameDataController::SwitchLanguage() { localization_.SetLanguage(GetUserLanguage()); }

// A system language of exactly ru gives ru; every other answer gives en.
std::string GameDataController::DetectUserLocale() const { return device_.SystemLanguage() == "ru" ? "ru" : "en"; }

float GameDataController::GetSoundVolume() const { return prefs_.GetFloat(keys::sound.name, keys::sound.defaultValue); }

void GameDataController::UpdateSoundVolume(float newVolume) { Put(keys::sound.name, newVolume); }

float GameDataController::GetMusicVolume() const { return prefs_.GetFloat(keys::music.name, keys::music.defaultValue); }

void GameDataController::UpdateMusicVolume(float newVolume) { Put(keys::music.name, newVolume); }

int GameDataController::IsFirstLaunch() const { return GetInt(keys::isFirstLaunch); }
// ResetGame does not delete this key, so a reset does not bring the first launch back.
void GameDataController::GameAlreadyLaunched() { SetInt(keys::isFirstLaunch, 0); }
bool GameDataController::AskPlayerForReview() const { return GetInt(keys::reviewStatus) == 1; }
void GameDataController::SetReviewStatus(bool reviewStatus) { SetInt(keys::reviewStatus, reviewStatus ? 1 : 0); }
int GameDataController::GetTutorialDialogId() const { return GetInt(keys::tutorialDialogId); }
void GameDataController::SetTutorialDialogId(int newId) { SetInt(keys::tutorialDialogId, newId); }
bool GameDataController::IsNotificationTutorialVisible() const { return GetInt(keys::notificationTutorial) == 1; }

void GameDataController::SetNotificationTutorialVisibility(int status) { SetInt(keys::notificationTutorial, status); }

bool GameDataController::IsOfflineMiningReminderOn() const { return GetInt(keys::offlineMiningReminder) == 1; }
void GameDataController::SetOfflineMiningReminder(int status) { SetInt(keys::offlineMiningReminder, status); }
bool GameDataController::IsMorningReminderOn() const { return GetInt(keys::morningReminder) == 1; }
void GameDataController::SetMorningReminder(int status) { SetInt(keys::morningReminder, status); }
bool GameDataController::IsAfternoonReminderOn() const { return GetInt(keys::afternoonReminder) == 1; }
void GameDataController::SetAfternoonReminder(int status) { SetInt(keys::afternoonReminder, status); }
bool GameDataController::IsEveningReminderOn() const { return GetInt(keys::eveningReminder) == 1; }
void GameDataController::SetEveningReminder(int status) { SetInt(keys::eveningReminder, status); }

// Each call is a save of its own unless the caller wraps this in a Commit, so a refusal midway can
// leave some reminders on and others unchanged.
void GameDataController::TempNotificationAmount() {
    SetOfflineMiningReminder(1);
    SetMorningReminder(1);
    SetAfternoonReminder(1);
    SetEveningReminder(1);
}

Notation GameDataController::GetNumberNotation() const {
    const int stored = GetInt(keys::numberNotation);
    // The range is checked before the cast, so -1 or kNotations itself gives Short rather than an
    // enum value that names no notation.
    return stored >= 0 && stored < Util::kNotations ? static_cast<Notation>(stored) : Notation::Short;
}

void GameDataController::SetNumberNotation(Notation notation) {
    SetInt(keys::numberNotation, static_cast<int>(notation));
}

}  // namespace dv
