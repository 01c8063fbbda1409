/*
 * Plays effects and music through SDL_mixer and goes on silently, after a log line, when no device
 * opens. Effects are loaded on first use and cached until Close, while music is one track loaded
 * at each start. The volumes and the music's name live apart from the mixer, so they can be set
 * while it is closed and Restart can apply them to the reopened one.
 */
#include "platform/audio/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "platform/sdl/AssetPaths.h"

namespace dv {

namespace {

// The added half rounds to the nearest step: with a maximum of 128, 0.7 gives 89.6 and becomes 90.
int MixerVolume(float volume) { return static_cast<int>(volume * MIX_MAX_VOLUME + 0.5f); }

}  // namespace

SdlAudio::SdlAudio(LogSink log) : log_(std::move(log)) { Open(); }

SdlAudio::~SdlAudio() { Close(); }

void SdlAudio::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log_(std::string("no sound: ") + SDL_GetError());
        return;
    }
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        log_(std::string("no sound: ") + Mix_GetError());
        // Undone here because Close skips a mixer that never opened.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    open_ = true;
    ApplyVolumes();
}

void SdlAudio::Close() {
    if (!open_) {
        return;
    }
    // Playback stops before the sounds it reads are freed, and the sounds go before the mixer
    // does.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& [name, chunk] : effects_) {
        Mix_FreeChunk(chunk);
    }
    effects_.clear();
    if (music_ != nullptr) {
        Mix_FreeMusic(music_);
        music_ = nullptr;
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    open_ = false;
}

void SdlAudio::ApplyVolumes() {
    if (!open_) {
        return;
    }
    Mix_Volume(-1, MixerVolume(effectsVolume_));
    Mix_VolumeMusic(MixerVolume(musicVolume_));
}

void SdlAudio::SetVolume(AudioChannel channel, float volume) {
    (channel == AudioChannel::Effects ? effectsVolume_ : musicVolume_) = std::clamp(volume, 0.0f, 1.0f);
    ApplyVolumes();
}

float SdlAudio::Volume(AudioChannel channel) const {
    return channel == AudioChannel::Effects ? effectsVolume_ : musicVolume_;
}

bool SdlAudio::HasSound(const std::string& name) const { return SoundFileFor(name).has_value(); }

void SdlAudio::ReportMissing(const std::string& name) {
    // The insert tells whether the name is new, so each missing sound is logged once, even across
    // restarts.
    if (reported_.insert(name).second) {
        log_("no sound for \"" + name + "\"");
    }
}

Mix_Chunk* SdlAudio::Effect(const std::string& name) {
    if (auto found = effects_.find(name); found != effects_.end()) {
        return found->second;
    }
    Mix_Chunk* chunk = nullptr;
    if (auto file = SoundFileFor(name)) {
        chunk = Mix_LoadWAV(file->c_str());
    }
    if (chunk == nullptr) {
        ReportMissing(name);
    }
    // A missing sound is remembered too, so it is looked for only once.
    effects_[name] = chunk;
    return chunk;
}

void SdlAudio::PlayEffect(const std::string& name) {
    if (!open_) {
        return;
    }
    if (Mix_Chunk* chunk = Effect(name)) {
        // Every channel busy just drops this one; effects are short.
        Mix_PlayChannel(-1, chunk, 0);
    }
}

void SdlAudio::PlayMusic(const std::string& name, bool loop) {
    // Must come first: it clears the name that the next line sets.
    StopMusic();
    musicName_ = name;
    musicLoops_ = loop;
    StartMusic();
}

// Expects no loaded track, as music_ would be overwritten: PlayMusic frees it through StopMusic,
// Restart through Close.
void SdlAudio::StartMusic() {
    if (!open_ || !musicName_) {
        return;
    }
    if (auto file = SoundFileFor(*musicName_)) {
        music_ = Mix_LoadMUS(file->c_str());
    }
    if (music_ == nullptr) {
        ReportMissing(*musicName_);
        return;
    }
    // The mixer takes -1 as endless and 1 as a single play.
    Mix_PlayMusic(music_, musicLoops_ ? -1 : 1);
}

void SdlAudio::StopMusic() {
    musicName_.reset();
    if (music_ == nullptr) {
        return;
    }
    Mix_HaltMusic();
    Mix_FreeMusic(music_);
    music_ = nullptr;
}

void SdlAudio::Restart() {
    const std::optional<std::string> music = musicName_;
    Close();
    Open();
    musicName_ = music;
    StartMusic();
}

}  // namespace dv
