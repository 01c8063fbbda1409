#pragma once

#include <string>

namespace dv {

class Audio;
class GameDataController;

// The game's interface sounds and its music on the two channels, effects and music.
// Long-lived: the screen context owns the one instance for the whole run. Without an
// audio output (no channels) or without a sound's file, a play does nothing.
class GameSoundsController {
public:
    GameSoundsController(const GameDataController& data, Audio* audio);

    // Applies the stored volumes and starts the music.
    void Start();

    void PlayBtnClickSuccess();
    void PlayBtnClickFailure();
    void PlayBtnMining();
    void PlayRewardSound();
    void PlayBackgroundMusic();

    // Set a channel's volume for now; storing it is the volume control's business.
    void UpdateSoundVolume(float newVolume);
    void UpdateMusicVolume(float newVolume);
    // 0 when there is no audio output.
    float GetSoundVolume() const;
    float GetMusicVolume() const;

private:
    void PlayOnce(const std::string& resource);

    const GameDataController& data_;
    Audio* audio_;
};

}  // namespace dv
