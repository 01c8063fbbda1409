#pragma once

namespace dv {

class InterfaceController;
class Node;
struct ScreenContext;

// The frame that the main screen and the screens opened from it ("bank", "upgrade",
// "workers") share. A builder calls Begin, adds its own content, then End:
//
//   InterfaceController& frame = ScreenFrame::Begin(root, context);
//   ... the screen's own nodes ...
//   ScreenFrame::End(root, context, frame);
class ScreenFrame {
public:
    static constexpr const char* kPopups = "Popups";
    static constexpr const char* kShortcutHelp = "KeysHelpPopup";

    // The room's backdrop and the frame's controller on the scene root.
    static InterfaceController& Begin(Node& sceneRoot, ScreenContext& context);
    // The top bar, the hidden popups (settings, language), the overlay, the message
    // popups and the save's notice, in that order above what the screen added; Escape
    // closes the top popup.
    static void End(Node& sceneRoot, ScreenContext& context, InterfaceController& controller);
};

}  // namespace dv
