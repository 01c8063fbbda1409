#pragma once

#include <string>

#include "platform/ui/Controller.h"

namespace dv {

class GameSoundsController;
class OverlayController;

// A popup that explains a screen, shown over the membrane like any popup of the overlay.
class HelpPopupController : public Controller {
public:
    explicit HelpPopupController(GameSoundsController& sounds) : sounds_(sounds) {}

    // Builds the popup, hidden, under parent (where it returns when closed).
    static Node& Build(Node& parent, GameSoundsController& sounds, std::string name, std::string titleKey,
                       std::string textKey);

    void ShowPopup();
    void ClosePopup();

private:
    OverlayController* Overlay() const;

    GameSoundsController& sounds_;
};

}  // namespace dv
