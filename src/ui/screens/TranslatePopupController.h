#pragma once

#include <string>

#include "platform/ui/Controller.h"
#include "ui/kit/NodeLookups.h"

namespace dv {

class OverlayController;
struct ScreenContext;

// The language popup: the 33 languages with their flags and their own names, one
// selection marker each (named by its code), exactly the current language's shown.
// Choosing one switches every text at once and keeps the choice.
class TranslatePopupController : public Controller, public NodeLookups {
public:
    static constexpr const char* kNodeName = "TranslatePopup";

    explicit TranslatePopupController(ScreenContext& context) : context_(context) {}

    // Builds the popup, hidden, under parent (where it returns when closed).
    static Node& Build(Node& parent, ScreenContext& context);

    void OnShown() override { UpdateSelectedLanguage(); }

    void ShowPopup();
    void UpdateSelectedLanguage();
    void SwitchLanguage(const std::string& languageName);
    void LanguageSelectionFinished();
    void ClosePopup();

    std::vector<std::string> LookedUpNames() const override;

private:
    void ShowOnlyMarker(const std::string& code);
    OverlayController* Overlay() const;

    ScreenContext& context_;
};

}  // namespace dv
