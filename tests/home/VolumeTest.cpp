/*
 * Drives the settings popup through real clicks and compares three places that must agree: the
 * slider's fill, the audio channel and the saved volume. The later tests follow the way from the
 * settings to the language popup and back. The fixture loads the home screen once, and each test
 * opens the popups itself.
 */
#include "HomeFixture.h"
#include "kit/SliderController.h"
#include "shell/TranslatePopupController.h"

namespace dv::test {
namespace {

class Volume : public HomeTest {
protected:
    Volume() { Load("home"); }
    // Opens the settings over a channel at that volume.
    SliderController& SoundSlider(float channelVolume) {
        audio.SetVolume(AudioChannel::Effects, channelVolume);
        // Called in a loop, this finds the settings still open from the last case. They are closed
        // first so that the slider is opened afresh over the new channel volume.
        if (Shown("SettingsPopup")) ui.Keys().Dispatch("Escape");
        EXPECT_TRUE(ui.Click(Get("SettingsButton")));
        return *Get("SoundSlider").GetController<SliderController>();
    }
};

TEST_F(Volume, TheBarShowsTheChannelSnappedToTheEnds) {
    // The ends are exclusive: 0.95 shows as full and 0.05 as empty, while exactly 0.1 and 0.9 are
    // shown as they are.
    for (const auto& [channel, shown] :
         {std::pair{0.95f, 1.0f}, {0.05f, 0.0f}, {0.5f, 0.5f}, {0.1f, 0.1f}, {0.9f, 0.9f}})
        EXPECT_FLOAT_EQ(SoundSlider(channel).ShownVolume(), shown) << channel;
}

TEST_F(Volume, AStepStartsFromTheShownFillAndStoresWhatItShows) {
    struct Case {
        float channel;
        bool up;
        float after;
    };
    const Case cases[] = {
        {0.95f, false, 0.9f},                         // shown full: minus stores 0.9, not 0.85
        {0.85f, true, 1.0f},                          // 0.95 snaps up
        {1.0f, true, 1.0f},   {0.05f, false, 0.0f},   // shown empty stays empty
        {0.0f, true, 0.1f},   {0.15f, false, 0.05f},  // on the way down only 0 is a floor: 0.05 stays
    };
    for (const Case& step : cases) {
        SliderController& slider = SoundSlider(step.channel);
        // Cleared after the settings were opened, so the count below holds the sound of the step
        // alone.
        audio.effects.clear();
        ui.Click(Get(std::string("SoundSlider/") + (step.up ? "Plus" : "Minus")));
        SCOPED_TRACE(step.channel);
        EXPECT_NEAR(slider.ShownVolume(), step.after, 1e-6);
        EXPECT_NEAR(audio.Volume(AudioChannel::Effects), step.after, 1e-6);
        EXPECT_NEAR(game.Parts().gameDataController.GetSoundVolume(), step.after, 1e-6);
        EXPECT_EQ(audio.effects.size(), 1u) << "a click";
    }
}

TEST_F(Volume, TheMusicControlMovesOnlyTheMusic) {
    // Both channels start at the same volume, so a step that reached the wrong one would show.
    audio.SetVolume(AudioChannel::Music, 0.3f);
    audio.SetVolume(AudioChannel::Effects, 0.3f);
    ui.Click(Get("SettingsButton"));
    ui.Click(Get("MusicSlider/Plus"));
    EXPECT_NEAR(game.Parts().gameDataController.GetMusicVolume(), 0.4f, 1e-6);
    EXPECT_NEAR(audio.Volume(AudioChannel::Music), 0.4f, 1e-6);
    EXPECT_FLOAT_EQ(audio.Volume(AudioChannel::Effects), 0.3f);
}

TEST_F(Volume, TheLanguageButtonClosesTheSettingsAndOpensTheLanguagePopup) {
    // Written before the settings open, because the button's flag and name are checked as soon as
    // they appear.
    tp.prefs.SetString("userlanguage", "cz");
    ui.Click(Get("SettingsButton"));
    EXPECT_EQ(Get("ChangeLanguageButton/Flag").GetImage()->resource, "Images/Flags/flag_cz");
    EXPECT_EQ(Get("ChangeLanguageButton/Name").GetText()->text, "Čeština");
    ui.Click(Get("ChangeLanguageButton"));
    EXPECT_FALSE(Shown("SettingsPopup"));
    EXPECT_TRUE(Shown("Overlay/TranslatePopup"));
    EXPECT_TRUE(Shown("Overlay/Membrane"));
}

// However the language popup is left, the settings it was opened from come back, showing
// the language chosen; opened on its own it leads nowhere.
TEST_F(Volume, TheLanguagePopupOpenedFromTheSettingsReturnsToThem) {
    // Both ways out are tried in one session, so the second round also shows that the first left
    // the popups ready to be opened again.
    for (const char* leave : {"TranslatePopup/CloseButton", "TranslatePopup/DoneButton"}) {
        SCOPED_TRACE(leave);
        ui.Click(Get("SettingsButton"));
        ui.Click(Get("ChangeLanguageButton"));
        ui.Click(Get("Languages/Language_de"));
        ui.Click(Get(leave));
        EXPECT_FALSE(Shown("TranslatePopup"));
        EXPECT_TRUE(Shown("Overlay/SettingsPopup"));
        EXPECT_EQ(Get("ChangeLanguageButton/Name").GetText()->text, "Deutsch");
        ui.Click(Get("SettingsPopup/CloseButton"));
        EXPECT_FALSE(Shown("Overlay/Membrane"));
    }
    // Shown directly, without the settings behind it, so closing it must not bring them up, even
    // after the two round trips above.
    Get("TranslatePopup").GetController<TranslatePopupController>()->ShowPopup();
    ui.Click(Get("TranslatePopup/CloseButton"));
    EXPECT_FALSE(Shown("SettingsPopup"));
}

}  // namespace
}  // namespace dv::test
