/*
 * Checks the two audio back ends: one that only records what it was asked to play, and one that
 * plays through SDL. Both skip names without a sound and keep a volume per channel. The SDL tests
 * choose the driver through the environment, which must be set before the audio object opens its
 * device, and they read the log to see how often a problem is reported.
 */
#include <gtest/gtest.h>

#include "media/MediaTestSupport.h"
#include "platform/audio/RecordingAudio.h"
#include "platform/audio/SdlAudio.h"

namespace dv {
namespace {

TEST(RecordingAudio, RecordsWhatPlaysAndIgnoresNamesWithoutSound) {
    // The predicate stands in for the sound files and decides which names count as having a sound.
    RecordingAudio audio([](const std::string& name) { return name != "Audio/none"; });
    audio.PlayEffect("Audio/reward");
    audio.PlayEffect("Audio/none");
    audio.PlayEffect("Audio/btn_click_mining");
    EXPECT_EQ(audio.effects, (std::vector<std::string>{"Audio/reward", "Audio/btn_click_mining"}));

    audio.PlayMusic("Audio/none", true);
    EXPECT_FALSE(audio.music);
    audio.PlayMusic("Audio/bg_music", true);
    EXPECT_EQ(audio.music, "Audio/bg_music");
    EXPECT_TRUE(audio.musicLoops);
    audio.StopMusic();
    EXPECT_FALSE(audio.music);
}

TEST(RecordingAudio, VolumesArePerChannelAndClamped) {
    RecordingAudio audio([](const std::string&) { return true; });
    audio.SetVolume(AudioChannel::Effects, 0.3f);
    // Volumes are held to 0..1, so 1.7 becomes 1 and -0.2 becomes 0.
    audio.SetVolume(AudioChannel::Music, 1.7f);
    EXPECT_FLOAT_EQ(audio.Volume(AudioChannel::Effects), 0.3f);
    EXPECT_FLOAT_EQ(audio.Volume(AudioChannel::Music), 1.0f);
    audio.SetVolume(AudioChannel::Music, -0.2f);
    EXPECT_FLOAT_EQ(audio.Volume(AudioChannel::Music), 0.0f);
}

TEST(RecordingAudio, ByDefaultKnowsTheGamesSoundFiles) {
    RecordingAudio audio;
    for (const char* name : {"Audio/btn_click_success", "Audio/btn_click_failure", "Audio/btn_click_mining",
                             "Audio/reward", "Audio/bg_music"}) {
        EXPECT_TRUE(audio.HasSound(name)) << name;
    }
    EXPECT_FALSE(audio.HasSound("Audio/no_such_sound"));
}

// "dummy" plays into nothing; an unknown driver opens no device.
class AudioDriver : public test::EnvOverride {
public:
    explicit AudioDriver(const char* name) : EnvOverride("SDL_AUDIODRIVER", name) {}
};

TEST(SdlAudio, PlaysOnADeviceAndAMissingFileIsSilentWithOneNotice) {
    AudioDriver driver("dummy");
    test::LogLines log;
    // Built last and so destroyed first: the sink points into log, and the driver setting stays in
    // place for as long as the audio lives.
    SdlAudio audio(log.Sink());
    ASSERT_TRUE(audio.HasDevice());
    audio.SetVolume(AudioChannel::Effects, 0.5f);
    audio.PlayEffect("Audio/btn_click_mining");
    audio.PlayMusic("Audio/bg_music", true);
    EXPECT_TRUE(log.lines.empty());

    audio.PlayEffect("Audio/no_such_sound");
    audio.PlayEffect("Audio/no_such_sound");
    // The missing name is remembered after the first try, so a repeated effect does not flood the
    // log.
    EXPECT_EQ(log.lines.size(), 1u);
    EXPECT_FALSE(audio.HasSound("Audio/no_such_sound"));

    audio.Restart();
    EXPECT_TRUE(audio.HasDevice());
    EXPECT_FLOAT_EQ(audio.Volume(AudioChannel::Effects), 0.5f);
}

TEST(SdlAudio, WithoutADeviceEverythingIsSilent) {
    AudioDriver driver("no-such-driver");
    test::LogLines log;
    SdlAudio audio(log.Sink());
    EXPECT_FALSE(audio.HasDevice());
    // The one line comes from the failed opening of the device; the calls below must simply do
    // nothing.
    EXPECT_EQ(log.lines.size(), 1u);
    audio.SetVolume(AudioChannel::Music, 0.3f);
    audio.PlayEffect("Audio/reward");
    audio.PlayMusic("Audio/bg_music", true);
    audio.StopMusic();
    audio.Restart();
    // The volume is stored even with no device to apply it to.
    EXPECT_FLOAT_EQ(audio.Volume(AudioChannel::Music), 0.3f);
}

}  // namespace
}  // namespace dv
