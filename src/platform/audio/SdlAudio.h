/*
 * Declares an audio output whose volumes and wanted music are held apart from the device, so
 * closing and reopening it loses neither.
 */
#pragma once

#include <optional>
#include <set>
#include <string>
#include <unordered_map>

#include "platform/Audio.h"
#include "platform/sdl/MediaLog.h"

// Declared here so that users of this header need not include SDL_mixer; both must match the
// library's own declarations.
struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace dv {

// The real output through SDL2_mixer. Without a device it keeps the volumes and plays
// nothing; each missing file is reported once.
class SdlAudio : public Audio {
public:
    explicit SdlAudio(LogSink log = StderrLog());
    ~SdlAudio() override;
    // The object owns raw mixer handles, which a copy would free a second time.
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    bool HasDevice() const { return open_; }

    void SetVolume(AudioChannel channel, float volume) override;
    float Volume(AudioChannel channel) const override;
    bool HasSound(const std::string& name) const override;
    void PlayEffect(const std::string& name) override;
    void PlayMusic(const std::string& name, bool loop) override;
    void StopMusic() override;
    void Restart() override;

private:
    void Open();
    void Close();
    void ApplyVolumes();
    Mix_Chunk* Effect(const std::string& name);
    void StartMusic();
    void ReportMissing(const std::string& name);

    LogSink log_;
    bool open_ = false;
    float effectsVolume_ = 1;
    float musicVolume_ = 1;
    // Owned, freed in Close; null marks a name that could not be loaded.
    std::unordered_map<std::string, Mix_Chunk*> effects_;
    // Not cleared by Close, so a name is logged once even across restarts.
    std::set<std::string> reported_;
    Mix_Music* music_ = nullptr;
    // Can be set while music_ is null, when there is no device or the file did not load.
    std::optional<std::string> musicName_;
    bool musicLoops_ = false;
};

}  // namespace dv
