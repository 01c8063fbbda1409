/*
 * Drives the popups reached from the main screen's top bar: the leaderboard, the settings and the
 * list of keys. Tests click nodes and feed key or text events, then look at what is shown, stored
 * or requested. Nothing arrives from the network until a test queues an answer and polls. Opening
 * the leaderboard sends an upload and then a download, so answers must be queued in that order,
 * and the upload made at start-up is answered before a test begins.
 */
#include "ScreenFixture.h"
#include "core/GameDataController.h"
#include "kit/Look.h"
#include "leaderboard/screens/LeaderPopupController.h"
#include "shell/SettingsPopupController.h"

namespace dv::test {
namespace {

class TopBarPopups : public ScreenTest {
protected:
    TopBarPopups() {
        game.Parts().gameDataController.GameAlreadyLaunched();
        // Load also starts the game up, which sends the upload answered below. Left waiting, it
        // would take the first answer meant for a test's own request.
        Load("home");
        // The start-up's upload, answered so that each test's requests come first.
        http.AnswerBody("");
        http.Poll();
    }

    void Open() {
        ui.Click(Get("LeaderboardButton"));
        Frame();
    }
    // Answers the upload and then the download.
    void Answer(const std::string& body) {
        // Answers go to requests in the order they were sent. Poll delivers them and the frame
        // draws the result.
        http.AnswerBody("");
        http.AnswerBody(body);
        http.Poll();
        Frame();
    }
};

TEST_F(TopBarPopups, WaitsThenDrawsEveryReadableEntryWithItsFlag) {
    Open();
    EXPECT_TRUE(Shown("Overlay/LeaderPopup"));
    // While the download is pending neither the list nor the error message may show.
    EXPECT_FALSE(Shown("LeaderPopup/LeaderList"));
    EXPECT_FALSE(Shown("LeaderPopup/NoInternet"));
    Answer(R"({"count":3,"leaderPlayers":[
        {"rank":"1","name":"Ann","country":"de","money":"1500000"},
        {"rank":"2","name":"Bad","country":"de","money":"abc"},
        {"rank":"3","name":"Cy","country":"xx","money":"12"}]})");
    EXPECT_TRUE(Shown("LeaderPopup/LeaderList"));
    EXPECT_FALSE(Shown("LeaderPopup/NoInternet"));
    EXPECT_EQ(Get("LeaderRow_1/Rank").GetText()->text, "#1.");
    EXPECT_EQ(Get("LeaderRow_1/Name").GetText()->text, "Ann");
    EXPECT_EQ(Get("LeaderRow_1/Money").GetText()->text, "1.5M$");
    EXPECT_EQ(Get("LeaderRow_1/Flag").GetImage()->resource, "Images/Flags/flag_de");
    // Rows are numbered as they are drawn, but the rank is the one received. The second entry has
    // unreadable money and is dropped, so the third becomes LeaderRow_2 and still says #3. Its
    // unknown country "xx" falls back to flag_zz.
    EXPECT_EQ(Get("LeaderRow_2/Rank").GetText()->text, "#3.");
    EXPECT_EQ(Get("LeaderRow_2/Name").GetText()->text, "Cy");
    EXPECT_EQ(Get("LeaderRow_2/Flag").GetImage()->resource, "Images/Flags/flag_zz");
    EXPECT_EQ(Get("LeaderList").Children().size(), 2u);
}

TEST_F(TopBarPopups, ThePlayersOwnRowIsFramedInGold) {
    game.Parts().gameDataController.SetPlayerName("Ann");
    // Adds the difference to reach exactly 1500, whatever the player has at this point.
    game.Parts().gameDataController.UpdatePlayerMoneyBy(1500 - game.Parts().gameDataController.GetPlayerMoney());
    Open();
    Answer(R"({"count":3,"leaderPlayers":[
        {"rank":"1","name":"Ann","country":"us","money":"9000"},
        {"rank":"2","name":"Ann","country":"us","money":"1500"},
        {"rank":"3","name":"Bob","country":"us","money":"1400"}]})");
    // The name alone does not make a row the player's own: both first rows say Ann, but only the
    // one with 1500 matches the stored money. Border and name colour have to agree.
    for (const auto& [row, own] : std::vector<std::pair<std::string, bool>>{
             {"LeaderRow_1", false}, {"LeaderRow_2", true}, {"LeaderRow_3", false}}) {
        SCOPED_TRACE(row);
        EXPECT_EQ(Get(row).GetBackground()->border == look::kGold, own);
        EXPECT_EQ(Get(row + "/Name").GetText()->style.color == look::kGold, own);
    }
}

TEST_F(TopBarPopups, AFailedDownloadShowsTheNoInternetMessage) {
    Open();
    // The upload succeeds and the download fails, so the message comes from the second request
    // alone.
    http.AnswerBody("");
    http.AnswerStatus(500);
    http.Poll();
    Frame();
    EXPECT_TRUE(Shown("LeaderPopup/NoInternet"));
    EXPECT_FALSE(Shown("LeaderPopup/LeaderList"));
    EXPECT_EQ(ShownTextOf("LeaderPopup/NoInternet"), "en:TOPLIST_NO_INTERNET");
}

TEST_F(TopBarPopups, ReopenedWithinAMinuteItDrawsTheCacheWithoutADownload) {
    Open();
    Answer(R"({"count":1,"leaderPlayers":[{"rank":"1","name":"Ann","country":"de","money":"5"}]})");
    ui.Click(Get("LeaderPopup/CloseButton"));
    Frame();
    EXPECT_FALSE(Shown("LeaderPopup"));
    // 30 s is inside the minute for which the downloaded list is kept.
    tp.clock.Advance(30);
    const size_t before = http.Urls().size();
    Open();
    EXPECT_TRUE(Shown("LeaderPopup/LeaderList"));
    EXPECT_EQ(Get("LeaderRow_1/Name").GetText()->text, "Ann");
    // Asserted before the last address is read. A download would have made this before + 2.
    ASSERT_EQ(http.Urls().size(), before + 1) << "only the upload";
    EXPECT_NE(http.Urls().back().find("op=updateplayer"), std::string::npos);
}

TEST_F(TopBarPopups, TheReminderSwitchesShowAndStoreTheirStateAtOnce) {
    game.Parts().gameDataController.SetMorningReminder(0);
    ui.Click(Get("SettingsButton"));
    Frame();
    // In toggle order 1 to 4. The second is the morning reminder switched off above; the others
    // are still on.
    const char* pictures[] = {"Images/Icons/checkbox_ticked", "Images/Icons/checkbox", "Images/Icons/checkbox_ticked",
                              "Images/Icons/checkbox_ticked"};
    for (int id = 1; id <= 4; ++id) {
        SCOPED_TRACE(id);
        EXPECT_EQ(Get("ReminderToggle" + std::to_string(id) + "/Check").GetImage()->resource, pictures[id - 1]);
    }
    ui.Click(Get("ReminderToggle4"));
    // The default passed here is 1, so reading 0 proves that the click stored a value. The morning
    // check below works the other way round, with a default of 0.
    EXPECT_EQ(tp.prefs.GetInt("eveningreminder", 1), 0);
    EXPECT_EQ(Get("ReminderToggle4/Check").GetImage()->resource, "Images/Icons/checkbox");
    ui.Click(Get("ReminderToggle2"));
    EXPECT_EQ(tp.prefs.GetInt("morningreminder", 0), 1);
    EXPECT_EQ(tp.prefs.GetInt("offlineminingreminder", 1), 1);
}

// Chosen in the settings, stored, and every amount of the screen built again in it.
TEST_F(TopBarPopups, TheNotationIsStoredAndAppliedToTheScreenOnClosing) {
    // Large enough for the notations to differ, which small amounts might not show. The scene is
    // loaded again so that the amount is drawn from the start.
    game.Parts().gameDataController.UpdatePlayerMoneyBy(1.5e15);
    Load("home");
    EXPECT_EQ(ShownTextOf("MoneyText"), "1.5e+15 $");
    ui.Click(Get("SettingsButton"));
    Frame();
    EXPECT_EQ(ShownTextOf("NotationButton/Name"), "en:SETTINGS_NOTATION_SHORT");
    // The order in which the button steps through the notations, beginning after the short one
    // that is set at first. Scientific and engineering look alike here because the exponent 15 is
    // a multiple of three.
    const struct {
        const char* name;
        const char* example;
        const char* money;
    } rounds[] = {
        {"en:SETTINGS_NOTATION_SCIENTIFIC", "1.50e15", "1.50e15 $"},
        {"en:SETTINGS_NOTATION_ENGINEERING", "1.50e15", "1.50e15 $"},
        {"en:SETTINGS_NOTATION_LETTERS", "1.50aa", "1.50aa $"},
        {"en:SETTINGS_NOTATION_SHORT", "1.5e+15", "1.5e+15 $"},
    };
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(rounds[i].name);
        ui.Click(Get("NotationButton"));
        // Four rounds store 1, 2, 3 and then 0, so the last one also checks the step from the end
        // back to the start.
        EXPECT_EQ(tp.prefs.GetInt("numbernotation", -1), (i + 1) % 4);
        EXPECT_EQ(ShownTextOf("NotationButton/Name"), rounds[i].name);
        EXPECT_EQ(ShownTextOf("NotationButton/Example"), rounds[i].example);
        ui.Click(Get("SettingsPopup/CloseButton"));
        // The frames let the popup close and the screen be rebuilt. MoneyText is looked up again
        // afterwards, since the old node may be gone.
        Frame();
        Frame();
        EXPECT_EQ(ShownTextOf("MoneyText"), rounds[i].money) << "the screen is built again in the new notation";
        ui.Click(Get("SettingsButton"));
        Frame();
    }
}

// In every room: F1 or "?" (which the window reports as "/" on most keyboards) lists the keys.
TEST_F(TopBarPopups, TheKeysAreListedOnF1OrAQuestionMarkInEveryRoom) {
    for (const char* room : {"home", "bank", "upgrade"}) {
        for (const char* key : {"F1", "?", "/"}) {
            SCOPED_TRACE(::testing::Message() << room << " " << key);
            // A fresh load for each key, so that a popup left open by one round cannot make the
            // next one pass.
            Load(room);
            ui.HandleInput(InputEvent{InputEvent::Kind::Key, 0, 0, 0, key, ""});
            Frame();
            EXPECT_TRUE(Shown("Overlay/KeysHelpPopup"));
            ui.HandleInput(InputEvent{InputEvent::Kind::Key, 0, 0, 0, "Escape", ""});
            Frame();
            EXPECT_FALSE(Shown("KeysHelpPopup"));
        }
    }
}

TEST_F(TopBarPopups, RenamingSendsTheTypedNameAndShowsItAsThePlaceholder) {
    ui.Click(Get("SettingsButton"));
    Frame();
    EXPECT_EQ(Get("NameField/Text").GetText()->text, "Player");
    ui.Click(Get("NameField"));
    // Typed with a wrong last letter so that Backspace is tested too: "Jerrx" loses its x, then
    // gains the y. The newline sent with it must not end up in the name.
    ui.HandleInput(InputEvent{InputEvent::Kind::Text, 0, 0, 0, "", "Tom & Jerrx"});
    ui.HandleInput(InputEvent{InputEvent::Kind::Key, 0, 0, 0, "Backspace", ""});
    ui.HandleInput(InputEvent{InputEvent::Kind::Text, 0, 0, 0, "", "y\n"});
    Frame();
    EXPECT_EQ(Get("NameField/Text").GetText()->text, "Tom & Jerry");
    ui.Click(Get("RenameButton"));
    EXPECT_EQ(game.Parts().gameDataController.GetPlayerName(), "Tom & Jerry");
    ASSERT_FALSE(http.Urls().empty());
    // The name is percent-encoded: a space becomes %20 and the ampersand %26. Sent as it is, the
    // ampersand would end the parameter and cut the name to "Tom ".
    EXPECT_EQ(http.Urls().back(),
              "https://top.test/digvault/toplist.php?op=changename&android=test-device&newname=Tom%20%26%20Jerry");
    EXPECT_EQ(Get("NameField/Text").GetText()->text, "Tom & Jerry");
    ui.Click(Get("NameField"));
    // Thirty letters are cut to 24. None of the earlier name is left in front of them, so clicking
    // the field starts an empty entry and the old name was just a placeholder.
    ui.HandleInput(InputEvent{InputEvent::Kind::Text, 0, 0, 0, "", std::string(30, 'x')});
    Frame();
    EXPECT_EQ(Get("NameField/Text").GetText()->text, std::string(24, 'x'));
}

TEST_F(TopBarPopups, TheRatingButtonOpensTheStorePageAndIsHiddenWithoutOne) {
    ui.Click(Get("SettingsButton"));
    Frame();
    EXPECT_FALSE(Shown("SettingsPopup/RateButton"));
    ui.Click(Get("SettingsPopup/CloseButton"));
    // Set while the popup is closed, because the button's visibility is checked after opening it
    // again. The first opening had no page and hid the button.
    context.session.storePage = "https://store.test/digvault";
    ui.Click(Get("SettingsButton"));
    Frame();
    ui.Click(Get("SettingsPopup/RateButton"));
    EXPECT_EQ(tp.device.lastOpenedUrl, "https://store.test/digvault");
}

}  // namespace
}  // namespace dv::test
