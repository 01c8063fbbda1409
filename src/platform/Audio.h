#pragma once

#include <string>

namespace dv {

enum class AudioChannel { Effects, Music };

// Sound on two channels: effects, each played once over whatever is playing, and one
// music clip. Names are resource names ("Audio/reward"). A missing file or a machine
// without sound is silent, never an error.
class Audio {
public:
    virtual ~Audio() = default;

    // 0..1; values outside are clamped.
    virtual void SetVolume(AudioChannel channel, float volume) = 0;
    virtual float Volume(AudioChannel channel) const = 0;

    // Whether name has a sound to play.
    virtual bool HasSound(const std::string& name) const = 0;
    virtual void PlayEffect(const std::string& name) = 0;
    virtual void PlayMusic(const std::string& name, bool loop) = 0;
    virtual void StopMusic() = 0;
    // Reopens the output (e.g. after the device changed); the music goes on where it was.
    virtual void Restart() = 0;
};

}  // namespace dv
