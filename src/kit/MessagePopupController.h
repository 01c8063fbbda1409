#pragma once

#include "platform/ui/Controller.h"

namespace dv {

class GameSoundsController;
class OverlayController;

// Front popups come in front of their siblings when made visible; overlay popups put
// themselves on the overlay, without the membrane.
enum class MessagePopupKind { Front, Overlay };
enum class CloseSound { None, BeforeHiding, AfterHiding };

// A small popup that says why an action cannot be done. It has no logic of its own:
// the screen that refuses the action makes it visible, its close button hides it.
class MessagePopupController : public Controller {
public:
    MessagePopupController(GameSoundsController& sounds, MessagePopupKind kind, CloseSound closeSound)
        : sounds_(sounds), kind_(kind), closeSound_(closeSound) {}

    void OnShown() override;
    void ClosePopup();

    MessagePopupKind Kind() const { return kind_; }

private:
    OverlayController* OverlayHolding() const;
    void Hide();
    void MatchDimming();

    GameSoundsController& sounds_;
    MessagePopupKind kind_;
    CloseSound closeSound_;
};

}  // namespace dv
