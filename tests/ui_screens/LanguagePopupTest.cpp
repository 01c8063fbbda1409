/*
 * Clicks through the language popup of the start scene and checks what follows in the node tree,
 * the preferences, the translated texts and the sounds. A language code does several jobs here: it
 * ends the name of the language's cell, names its marker node and is the value stored under
 * "userlanguage". GameParams::languages is the list that the cells and markers are compared with.
 */
#include <map>

#include "ScreenFixture.h"
#include "core/GameDataController.h"
#include "core/GameParams.h"
#include "market/CryptaData.h"
#include "shell/TranslatePopupController.h"

namespace dv::test {
namespace {

using LanguagePopup = ScreenTest;

// Returns codes in the order of the language list. A code without a marker node is passed over,
// and markers inside a hidden popup don't count.
std::vector<std::string> VisibleMarkers(Node& popup) {
    std::vector<std::string> visible;
    for (const Language& language : GameParams::languages)
        if (Node* marker = popup.Find(language.code); marker && marker->IsActiveInHierarchy())
            visible.emplace_back(language.code);
    return visible;
}

TEST_F(LanguagePopup, AppearsOnEveryStartUntilFinishedWithItsFinishButton) {
    Load("start");
    EXPECT_TRUE(Shown("Overlay/TranslatePopup"));
    EXPECT_TRUE(Shown("Overlay/Membrane"));

    // Closed without finishing: it comes back on the next start.
    ui.Click(Get("TranslatePopup/CloseButton"));
    EXPECT_FALSE(Shown("TranslatePopup"));
    EXPECT_FALSE(Shown("Overlay/Membrane"));
    // The popup sits under Overlay just while it is open; closing hands it back to the scene root.
    EXPECT_EQ(Get("TranslatePopup").Parent(), ui.SceneRoot());
    Load("start");
    EXPECT_TRUE(Shown("Overlay/TranslatePopup"));

    ui.Click(Get("TranslatePopup/DoneButton"));
    // The finish button clears the first-launch flag, which the close button left set. That is why
    // the load after this one shows no popup.
    EXPECT_EQ(game.Parts().gameDataController.IsFirstLaunch(), 0);
    EXPECT_FALSE(Shown("TranslatePopup"));
    EXPECT_FALSE(Shown("Overlay/Membrane"));
    Load("start");
    EXPECT_FALSE(Shown("TranslatePopup"));
    EXPECT_EQ(audio.effects.size(), 2u) << "a click for each close";
}

TEST_F(LanguagePopup, ListsEveryLanguageWithItsFlagAndOwnNameAndMarksTheCurrentOne) {
    // Set before Load, so the popup finds the stored choice when it opens.
    tp.prefs.SetString("userlanguage", "kk");
    Load("start");
    Node& popup = Get("TranslatePopup");
    for (const Language& language : GameParams::languages) {
        const std::string code(language.code);
        Node& cell = Get("Languages/Language_" + code);
        EXPECT_EQ(cell.Find("Flag")->GetImage()->resource, "Images/Flags/flag_" + code);
        EXPECT_EQ(cell.Find("Name")->GetText()->text, language.name);
        EXPECT_EQ(cell.Find("Name")->GetText()->language, code) << "drawn with its own script's fonts";
    }
    // Comparing the whole list also proves that no second marker is lit.
    EXPECT_EQ(VisibleMarkers(popup), std::vector<std::string>{"kk"});
}

// Each language under the name its speakers use for it, not a word for its people.
TEST_F(LanguagePopup, CallsEachLanguageByItsOwnName) {
    // Spelled out here instead of taken from the game's table, so a wrong name in that table is
    // caught.
    const std::map<std::string, std::string> ownNames{
        {"en", "English"},    {"de", "Deutsch"},    {"fr", "Français"},
        {"pl", "Polski"},     {"nl", "Nederlands"}, {"cz", "Čeština"},
        {"uk", "Українська"}, {"es", "Español"},    {"ja", "日本語"},
        {"ko", "한국어"},     {"cn", "中文"},       {"ar", "العربية"},
        {"br", "Português"},  {"tr", "Türkçe"},     {"ru", "Русский"},
        {"be", "Беларуская"}, {"bg", "Български"},  {"no", "Norsk"},
        {"fi", "Suomi"},      {"hr", "Hrvatski"},   {"ms", "Bahasa Melayu"},
        {"hu", "Magyar"},     {"sv", "Svenska"},    {"kk", "Қазақша"},
        {"tl", "Filipino"},   {"el", "Ελληνικά"},   {"sk", "Slovenčina"},
        {"vi", "Tiếng Việt"}, {"it", "Italiano"},   {"id", "Bahasa Indonesia"},
        {"ro", "Română"},     {"da", "Dansk"},      {"hi", "हिन्दी"},
    };
    Load("start");
    // The loop below goes through this map alone, so a language added to the game but not here
    // would slip by without the size check.
    ASSERT_EQ(ownNames.size(), GameParams::languages.size());
    for (const auto& [code, name] : ownNames) {
        SCOPED_TRACE(code);
        EXPECT_EQ(Get("Languages/Language_" + code).Find("Name")->GetText()->text, name);
    }
}

TEST_F(LanguagePopup, ChoosingALanguageSwitchesEveryTextAtOnceAndKeepsIt) {
    Load("start");
    Node& popup = Get("TranslatePopup");
    // The test texts come back as the language code, a colon and the key, so the prefix tells
    // which language a label was drawn in.
    EXPECT_EQ(ShownTextOf("TranslatePopup/Title"), "en:LANGUAGE_TITLE");
    // Leaves just the sound of the choice itself for the comparison below.
    audio.effects.clear();

    ui.Click(Get("Language_ar"));

    EXPECT_EQ(tp.prefs.GetString("userlanguage", ""), "ar");
    EXPECT_EQ(VisibleMarkers(popup), std::vector<std::string>{"ar"});
    EXPECT_EQ(ShownTextOf("TranslatePopup/Title"), "ar:LANGUAGE_TITLE");
    // This label lies outside the popup, so the switch reaches the rest of the screen too.
    EXPECT_EQ(ShownTextOf("StartButton/Text"), "ar:START_GAME");
    EXPECT_EQ(game.Parts().cryptaData.GetCoinData(1).GetName(), "ar:Bitcoin") << "the catalogues are translated again";
    EXPECT_EQ(audio.effects, std::vector<std::string>{"Audio/btn_click_success"});

    // No marker carries a name that is not a language: nothing else changes.
    popup.GetController<TranslatePopupController>()->SwitchLanguage("Flag");
    // The old marker goes out even though no new one lights up, while the stored choice and the
    // active language stay on Arabic.
    EXPECT_TRUE(VisibleMarkers(popup).empty());
    EXPECT_EQ(tp.prefs.GetString("userlanguage", ""), "ar");
    EXPECT_EQ(texts.Language(), "ar");

    // Shown again, the popup marks the stored language.
    ui.Click(Get("TranslatePopup/CloseButton"));
    // No marker was lit before this, so the lit one must come from the stored preference.
    popup.GetController<TranslatePopupController>()->ShowPopup();
    EXPECT_EQ(VisibleMarkers(popup), std::vector<std::string>{"ar"});
}

}  // namespace
}  // namespace dv::test
