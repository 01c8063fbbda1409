#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/ui/Controller.h"
#include "platform/ui/NodeRef.h"

namespace dv {

class OverlayController;
class GameDataController;
class GameSoundsController;
class LanguageSwitch;
struct ScreenContext;

// The language popup: the 33 languages with their flags and their own names, one
// selection marker each (named by its code), exactly the current language's shown.
// Choosing one switches every text at once and keeps the choice.
class TranslatePopupController : public Controller {
public:
    static constexpr const char* kNodeName = "TranslatePopup";

    TranslatePopupController(GameSoundsController& sounds, GameDataController& data, LanguageSwitch& language)
        : sounds_(sounds), data_(data), language_(language) {}

    // Builds the popup, hidden, under parent (where it returns when closed).
    static Node& Build(Node& parent, ScreenContext& context);

    void OnShown() override { UpdateSelectedLanguage(); }

    // `onClosed` runs once when the popup closes, however it is closed: the popup that
    // opened it comes back.
    void ShowPopup(std::function<void()> onClosed = {});
    void UpdateSelectedLanguage();
    void SwitchLanguage(const std::string& languageName);
    void LanguageSelectionFinished();
    void ClosePopup();

private:
    void ShowOnlyMarker(const std::string& code);
    void Close();
    OverlayController* Overlay() const;

    GameSoundsController& sounds_;
    GameDataController& data_;
    LanguageSwitch& language_;
    std::function<void()> onClosed_;
    // Each language's tick, by its code: the only codes a press may switch to.
    std::map<std::string, NodeRef> markers_;
};

}  // namespace dv
