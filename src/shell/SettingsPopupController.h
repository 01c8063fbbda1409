#pragma once

#include <map>
#include <string>

#include "platform/ui/Controller.h"
#include "platform/ui/NodeRef.h"

namespace dv {

class OverlayController;
class Device;
class GameDataController;
class GameSoundsController;
class LeaderboardController;
class TextFieldController;
struct ScreenContext;

// The settings popup of the top bar: the sound and music volumes, the current
// language, whose button opens the language popup, the four reminder switches and the
// player's name on the top list, how amounts are written, and the rating button when there
// is a store page.
class SettingsPopupController : public Controller {
public:
    static constexpr const char* kNodeName = "SettingsPopup";
    static constexpr const char* kSoundSlider = "SoundSlider";
    static constexpr const char* kMusicSlider = "MusicSlider";
    static constexpr const char* kLanguageFlag = "ChangeLanguageButton/Flag";
    static constexpr const char* kLanguageName = "ChangeLanguageButton/Name";
    static constexpr const char* kNameField = "NameField";
    static constexpr const char* kRenameButton = "RenameButton";
    static constexpr const char* kRateButton = "RateButton";
    static constexpr const char* kNotationButton = "NotationButton";
    static constexpr const char* kNotationName = "NotationButton/Name";
    static constexpr const char* kNotationExample = "NotationButton/Example";
    // Names as long as the top list keeps them.
    static constexpr size_t kNameLength = 24;
    // Followed by the switch's id, 1 to 4.
    static constexpr const char* kReminderToggle = "ReminderToggle";

    // The rating button leads to `storePage`, and is hidden while that is empty.
    SettingsPopupController(GameSoundsController& sounds, GameDataController& data, LeaderboardController& leaderboard,
                            Device& device, const std::string& storePage)
        : sounds_(sounds), data_(data), leaderboard_(leaderboard), device_(device), storePage_(storePage) {}

    // Builds the popup, hidden, under parent (where it returns when closed).
    static Node& Build(Node& parent, ScreenContext& context);

    void OnShown() override {
        ShowLanguage();
        ShowPlayerName();
        ShowNotificationsToggles();
        ShowNotation();
        ShowRateButton();
    }

    void ShowPopup();
    void ClosePopup();
    void ChangeLanguage();
    void ShowPlayerName();
    // Sends the typed name to the top list and stores it, whatever comes of the sending.
    void UpdatePlayerName();
    void ShowNotificationsToggles();
    // Flips reminder switch `id` and stores it at once.
    void SwitchNotificationToggle(int id);
    // The next way of writing amounts, stored at once; the screen is built anew on closing.
    void ChangeNotation();
    // Opens the game's store page for a rating.
    void GiveUsRate();

    // The language popup beside it, built after it in the same frame.
    void SetLanguagePopup(Node& popup) { languagePopup_ = popup; }

private:
    // What the popup redraws, found once it is built.
    struct Nodes {
        NodeRef languageFlag, languageName, nameField, rate, notationName, notationExample;
        std::map<int, NodeRef> toggleChecks;
    };

    void ShowLanguage();
    TextFieldController* NameField() const;
    void ShowRateButton();
    void ShowNotation();
    OverlayController* Overlay() const;

    GameSoundsController& sounds_;
    GameDataController& data_;
    LeaderboardController& leaderboard_;
    Device& device_;
    const std::string& storePage_;
    bool notationChanged_ = false;
    Nodes nodes_;
    NodeRef languagePopup_;
};

}  // namespace dv
