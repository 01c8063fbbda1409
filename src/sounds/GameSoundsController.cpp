/*
 * Plays the interface sounds and the music through an audio output that may be absent. Start
 * copies the stored volumes to the two channels and then begins the music. The effect methods all
 * go through PlayOnce, which tests for the output and the sound before playing.
 */
#include "sounds/GameSoundsController.h"

#include "core/GameDataController.h"
#include "platform/Audio.h"

namespace dv {

namespace {
const std::string kClickSuccess = "Audio/btn_click_success";
const std::string kClickFailure = "Audio/btn_click_failure";
const std::string kClickMining = "Audio/btn_click_mining";
const std::string kReward = "Audio/reward";
const std::string kBackgroundMusic = "Audio/bg_music";
}  // namespace

GameSoundsController::GameSoundsController(const GameDataController& data, Audio* audio) : data_(data), audio_(audio) {}

// The volumes go first, so the music begins at the stored level and not at whatever the channel
// had before.
void GameSoundsController::Start() {
    UpdateSoundVolume(data_.GetSoundVolume());
    UpdateMusicVolume(data_.GetMusicVolume());
    PlayBackgroundMusic();
}

void GameSoundsController::PlayBtnClickSuccess() { PlayOnce(kClickSuccess); }
void GameSoundsController::PlayBtnClickFailure() { PlayOnce(kClickFailure); }
void GameSoundsController::PlayBtnMining() { PlayOnce(kClickMining); }
void GameSoundsController::PlayRewardSound() { PlayOnce(kReward); }

void GameSoundsController::PlayBackgroundMusic() {
    if (!audio_ || !audio_->HasSound(kBackgroundMusic)) return;
    audio_->PlayMusic(kBackgroundMusic, true);
}

// No copy of the value is kept here: without an output it is dropped, and the getter still returns
// 0.
void GameSoundsController::UpdateSoundVolume(float newVolume) {
    if (audio_) audio_->SetVolume(AudioChannel::Effects, newVolume);
}

void GameSoundsController::UpdateMusicVolume(float newVolume) {
    if (audio_) audio_->SetVolume(AudioChannel::Music, newVolume);
}

// Read from the channel and not from the game data, so a volume that was applied but not stored is
// what comes back.
float GameSoundsController::GetSoundVolume() const { return audio_ ? audio_->Volume(AudioChannel::Effects) : 0; }
float GameSoundsController::GetMusicVolume() const { return audio_ ? audio_->Volume(AudioChannel::Music) : 0; }

void GameSoundsController::PlayOnce(const std::string& resource) {
    if (!audio_ || !audio_->HasSound(resource)) return;
    audio_->PlayEffect(resource);
}

}  // namespace dv
