/*
 * Stands in for sound output by storing the names and volumes it is given, with one replaceable
 * check deciding which names count as sounds.
 */
#include "platform/audio/RecordingAudio.h"

#include <algorithm>

#include "platform/sdl/AssetPaths.h"

namespace dv {

RecordingAudio::RecordingAudio(Exists exists) : exists_(std::move(exists)) {
    // An empty function would throw when called, so the asset lookup takes its place.
    if (!exists_) {
        exists_ = [](const std::string& name) { return SoundFileFor(name).has_value(); };
    }
}

void RecordingAudio::SetVolume(AudioChannel channel, float volume) {
    const float clamped = std::clamp(volume, 0.0f, 1.0f);
    (channel == AudioChannel::Effects ? effectsVolume_ : musicVolume_) = clamped;
}

float RecordingAudio::Volume(AudioChannel channel) const {
    return channel == AudioChannel::Effects ? effectsVolume_ : musicVolume_;
}

bool RecordingAudio::HasSound(const std::string& name) const { return exists_(name); }

void RecordingAudio::PlayEffect(const std::string& name) {
    if (HasSound(name)) {
        effects.push_back(name);
    }
}

void RecordingAudio::PlayMusic(const std::string& name, bool loop) {
    // An unknown name leaves the recorded music and its loop flag as they were.
    if (!HasSound(name)) {
        return;
    }
    music = name;
    musicLoops = loop;
}

void RecordingAudio::StopMusic() { music.reset(); }

}  // namespace dv
