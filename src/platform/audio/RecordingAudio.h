#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/Audio.h"

namespace dv {

// Plays nothing and remembers what it was asked to play, for tests and headless runs.
// A name without a sound is ignored as the real output ignores it.
class RecordingAudio : public Audio {
public:
    using Exists = std::function<bool(const std::string&)>;
    // By default a sound exists when its file is in the assets folder.
    explicit RecordingAudio(Exists exists = {});

    void SetVolume(AudioChannel channel, float volume) override;
    float Volume(AudioChannel channel) const override;
    bool HasSound(const std::string& name) const override;
    void PlayEffect(const std::string& name) override;
    void PlayMusic(const std::string& name, bool loop) override;
    void StopMusic() override;
    void Restart() override { ++restarts; }

    std::vector<std::string> effects;  // in the order played
    std::optional<std::string> music;  // what plays now
    bool musicLoops = false;
    int restarts = 0;

private:
    Exists exists_;
    float effectsVolume_ = 1;
    float musicVolume_ = 1;
};

}  // namespace dv
