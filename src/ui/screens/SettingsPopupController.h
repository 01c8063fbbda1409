#pragma once

#include "platform/ui/Controller.h"
#include "ui/kit/NodeLookups.h"

namespace dv {

class OverlayController;
class GameDataController;
class GameSoundsController;
struct ScreenContext;

// The settings popup of the top bar: the sound and music volumes and the current
// language, whose button opens the language popup.
class SettingsPopupController : public Controller, public NodeLookups {
public:
    static constexpr const char* kNodeName = "SettingsPopup";
    static constexpr const char* kSoundSlider = "SoundSlider";
    static constexpr const char* kMusicSlider = "MusicSlider";
    static constexpr const char* kLanguageFlag = "ChangeLanguageButton/Flag";
    static constexpr const char* kLanguageName = "ChangeLanguageButton/Name";

    SettingsPopupController(GameSoundsController& sounds, const GameDataController& data)
        : sounds_(sounds), data_(data) {}

    // Builds the popup, hidden, under parent (where it returns when closed).
    static Node& Build(Node& parent, ScreenContext& context);

    void OnShown() override { ShowLanguage(); }

    void ShowPopup();
    void ClosePopup();
    void ChangeLanguage();

    std::vector<std::string> LookedUpNames() const override;

private:
    void ShowLanguage();
    OverlayController* Overlay() const;

    GameSoundsController& sounds_;
    const GameDataController& data_;
};

}  // namespace dv
