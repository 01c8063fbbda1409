#pragma once

#include <map>

#include "platform/ui/Controller.h"
#include "platform/ui/NodeRef.h"

namespace dv {

class GameSoundsController;

// Puts popups and panels above a dimming membrane and takes them down again; every
// popup of a screen goes through its overlay. One remembered parent: the overlay
// tracks one popup or panel at a time, so closing the first of two shown returns it
// to the second one's place.
class OverlayController : public Controller {
public:
    static constexpr const char* kNodeName = "Overlay";
    static constexpr const char* kMembrane = "Membrane";
    static constexpr const char* kTabPanel = "Panel";
    // The child of a popup that closes it, by the game's naming.
    static constexpr const char* kCloseButton = "CloseButton";
    static constexpr float kFadeFrom = 0.75f;
    static constexpr float kFadeSeconds = 0.3f;

    OverlayController(GameSoundsController& sounds, Node& membrane) : sounds_(sounds), membrane_(membrane) {}

    // Builds the overlay (with its hidden membrane) as the last child of the scene root,
    // so what it shows lies above the whole scene.
    static OverlayController& Build(Node& sceneRoot, GameSoundsController& sounds);
    // The overlay of the screen the node is on, or null.
    static OverlayController* Of(Node& anyNode);

    void ShowPopup(Node& popup);
    void ShowPopupOnly(Node& popup);
    void ClosePopup(Node& popup);
    void ClosePopupOnly(Node& popup);
    void ShowPanel(Node& panel);
    // The panel that is the whole screen (bank, upgrades, workers): its membrane leaves
    // the top bar bright.
    void ShowScreenPanel(Node& panel);
    void ClosePanel(Node& panel);
    // Tabs keyed 0, 1, 2 …: the active one shows its "Panel" and comes to the front, the
    // others show their "Membrane" instead.
    void OpenTab(Node& activeTab, const std::map<int, NodeRef>& tabs);

    // The front-most popup or panel shown on the overlay, or null.
    Node* TopPopup() const;
    // Closes the top popup the way its own close button would (its sounds and steps
    // included), or through ClosePopup when it has none. False when nothing is shown.
    bool CloseTopPopup();
    // Whether the membrane is up, dimming what lies under the front-most thing shown.
    bool IsDimming() const;

private:
    Node* Membrane() const;
    void PlaceParentBelowOverlay();
    // The membrane lies just under the front-most thing shown, so a popup over a panel
    // dims the panel too.
    void DimBelow(Node& shown);
    // Hidden once nothing is left on the overlay; else under what is left.
    void LowerMembrane();
    void TakeIn(Node& popup);
    void GiveBack(Node& popup);
    void FadeIn(Node& node);

    GameSoundsController& sounds_;
    NodeRef membrane_;
    NodeRef originalParent_;
    NodeRef screenPanel_;
};

}  // namespace dv
