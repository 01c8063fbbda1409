/*
 * Checks the sound controller against a recording audio channel that notes what was played instead
 * of playing it. A predicate given to the recorder decides which sounds exist, so the same calls
 * can be tried with a sound present, with it missing and with no channel at all. Volumes come from
 * the stored game data when the controller starts, and later changes to a channel stay out of the
 * store.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "core/GameDataController.h"
#include "platform/audio/RecordingAudio.h"
#include "sounds/GameSoundsController.h"
#include "support/TestPlatform.h"

namespace dv::test {
namespace {

class Sounds : public ::testing::Test {
protected:
    // Every sound exists except the ones named missing.
    RecordingAudio AudioWithout(std::set<std::string> missing) {
        // The set is captured by copy because the predicate outlives this function's parameter.
        return RecordingAudio([missing](const std::string& name) { return !missing.count(name); });
    }

    TestPlatform tp;
    // Built from the parts of tp, so tp has to stay declared above it: members are constructed in
    // declaration order.
    Game game{tp.Parts()};
};

struct PlayCase {
    const char* resource;
    // Takes the controller as an argument so that one case can be run against three differently
    // built controllers.
    std::function<void(GameSoundsController&)> play;
};

TEST_F(Sounds, EachPlayOperationPlaysItsSoundOnceAndNothingWhenTheSoundIsMissing) {
    const PlayCase cases[] = {
        {"Audio/btn_click_success", [](GameSoundsController& s) { s.PlayBtnClickSuccess(); }},
        {"Audio/btn_click_failure", [](GameSoundsController& s) { s.PlayBtnClickFailure(); }},
        {"Audio/btn_click_mining", [](GameSoundsController& s) { s.PlayBtnMining(); }},
        {"Audio/reward", [](GameSoundsController& s) { s.PlayRewardSound(); }},
    };
    // Recorders are new for each case, so comparing with a one-element list proves that the sound
    // was played exactly once and that no other effect came with it.
    for (const PlayCase& c : cases) {
        RecordingAudio present = AudioWithout({});
        GameSoundsController withSound(game.Parts().gameDataController, &present);
        c.play(withSound);
        EXPECT_EQ(present.effects, std::vector<std::string>{c.resource});

        RecordingAudio absent = AudioWithout({c.resource});
        GameSoundsController withoutSound(game.Parts().gameDataController, &absent);
        c.play(withoutSound);
        EXPECT_TRUE(absent.effects.empty()) << c.resource;

        GameSoundsController noChannels(game.Parts().gameDataController, nullptr);
        c.play(noChannels);  // nothing to play on, nothing happens
    }
}

TEST_F(Sounds, StartAppliesTheStoredVolumesAndLoopsTheMusicWhenItExists) {
    // Stored before Start, which is what carries it over to the channel. The sound volume is left
    // alone to show its default.
    game.Parts().gameDataController.UpdateMusicVolume(0.8f);
    RecordingAudio audio = AudioWithout({});
    GameSoundsController sounds(game.Parts().gameDataController, &audio);
    sounds.Start();
    EXPECT_FLOAT_EQ(sounds.GetSoundVolume(), 0.3f);  // never stored: the default
    EXPECT_FLOAT_EQ(sounds.GetMusicVolume(), 0.8f);
    EXPECT_EQ(audio.music, "Audio/bg_music");
    EXPECT_TRUE(audio.musicLoops);

    // Setting a channel's volume does not store it.
    sounds.UpdateSoundVolume(0.6f);
    EXPECT_FLOAT_EQ(sounds.GetSoundVolume(), 0.6f);
    EXPECT_FLOAT_EQ(game.Parts().gameDataController.GetSoundVolume(), 0.3f);

    RecordingAudio silent = AudioWithout({"Audio/bg_music"});
    GameSoundsController withoutMusic(game.Parts().gameDataController, &silent);
    withoutMusic.Start();
    EXPECT_FALSE(silent.music.has_value());

    GameSoundsController noChannels(game.Parts().gameDataController, nullptr);
    noChannels.Start();
    // With no channel to ask, the volume reads as 0 even though 0.8 is stored.
    EXPECT_EQ(noChannels.GetMusicVolume(), 0);
}

}  // namespace
}  // namespace dv::test
