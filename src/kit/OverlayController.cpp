#include "kit/OverlayController.h"

#include "kit/Look.h"
#include "platform/ui/Node.h"
#include "platform/ui/UiRuntime.h"
#include "sounds/GameSoundsController.h"

namespace dv {

namespace {

// Under a screen's own panel the top bar stays bright, so the money it earns is read at once.
constexpr float kPanelMembraneTop = look::kMargin + look::kTopBarHeight;

// A tab's own "Membrane" and "Panel", never a namesake deeper in its content.
Node* OwnChild(const Node& parent, std::string_view name) {
    for (Node* child : parent.Children())
        if (child->Name() == name) return child;
    return nullptr;
}

}  // namespace

OverlayController& OverlayController::Build(Node& sceneRoot, GameSoundsController& sounds) {
    Node& overlay = sceneRoot.CreateChild(kNodeName);
    overlay.Fill();
    Node& membrane = overlay.CreateChild(kMembrane);
    membrane.Fill();
    // Catches every press outside the popup, so nothing below reacts.
    membrane.SetBackground({look::kMembrane, 0});
    membrane.SetActive(false);
    return overlay.AddController<OverlayController>(sounds, membrane);
}

OverlayController* OverlayController::Of(Node& anyNode) {
    // The overlay is a child of the screen's root: climb to the root, just under the canvas,
    // and take the child that carries one, whatever it is called.
    Node* top = &anyNode;
    while (top->Parent() && top->Parent()->Parent()) top = top->Parent();
    for (Node* child : top->Children())
        if (auto* overlay = child->GetController<OverlayController>()) return overlay;
    return nullptr;
}

// Its own, never a tab's membrane inside a panel it shows.
Node* OverlayController::Membrane() const { return membrane_.Get(); }

bool OverlayController::IsDimming() const {
    const Node* membrane = Membrane();
    return membrane && membrane->IsActiveSelf();
}

void OverlayController::ShowPopup(Node& popup) {
    TakeIn(popup);
    if (Node* membrane = Membrane()) FadeIn(*membrane);
    FadeIn(popup);
    popup.MoveToFront();
    DimBelow(popup);
}

void OverlayController::ShowPopupOnly(Node& popup) {
    TakeIn(popup);
    popup.SetOpacity(1);
    popup.SetActive(true);
    popup.MoveToFront();
}

void OverlayController::ClosePopup(Node& popup) {
    GiveBack(popup);
    popup.SetActive(false);
    LowerMembrane();
}

void OverlayController::ClosePopupOnly(Node& popup) {
    GiveBack(popup);
    popup.SetActive(false);
}

void OverlayController::ShowPanel(Node& panel) {
    TakeIn(panel);
    if (Node* membrane = Membrane()) FadeIn(*membrane);
    FadeIn(panel);
    DimBelow(panel);
}

void OverlayController::ShowScreenPanel(Node& panel) {
    screenPanel_ = NodeRef(panel);
    ShowPanel(panel);
}

void OverlayController::ClosePanel(Node& panel) {
    PlaceParentBelowOverlay();
    GiveBack(panel);
    panel.SetActive(false);
    if (&panel == screenPanel_.Get()) screenPanel_ = NodeRef();
    LowerMembrane();
    sounds_.PlayBtnClickSuccess();
}

void OverlayController::DimBelow(Node& shown) {
    Node* membrane = Membrane();
    if (!membrane || shown.Parent() != &GetNode()) return;
    const std::size_t at = shown.SiblingIndex();
    // Counted without the membrane itself, which leaves its place first.
    membrane->SetSiblingIndex(membrane->SiblingIndex() < at ? at - 1 : at);
    // A popup dims everything, a screen's own panel all but the top bar.
    if (&shown == screenPanel_.Get())
        membrane->SetRect(0, kPanelMembraneTop, UiRuntime::kCanvasWidth, UiRuntime::kCanvasHeight - kPanelMembraneTop);
    else
        membrane->Fill();
}

void OverlayController::LowerMembrane() {
    Node* membrane = Membrane();
    if (!membrane) return;
    // Closing a popup shown over a panel leaves the panel dimmed from the screen as before.
    if (Node* rest = TopPopup()) {
        DimBelow(*rest);
        return;
    }
    membrane->SetActive(false);
}

void OverlayController::OpenTab(Node& activeTab, const std::map<int, NodeRef>& tabs) {
    for (const auto& [key, ref] : tabs) {
        Node* tab = ref.Get();
        if (!tab) continue;
        const bool active = tab == &activeTab;
        if (Node* membrane = OwnChild(*tab, kMembrane)) membrane->SetActive(!active);
        if (Node* panel = OwnChild(*tab, kTabPanel)) panel->SetActive(active);
        if (active) tab->MoveToFront();
    }
}

Node* OverlayController::TopPopup() const {
    const std::vector<Node*> shown = GetNode().Children();
    for (auto it = shown.rbegin(); it != shown.rend(); ++it)
        if (*it != membrane_.Get() && (*it)->IsActiveSelf()) return *it;
    return nullptr;
}

bool OverlayController::CloseTopPopup() {
    Node* popup = TopPopup();
    if (!popup) return false;
    // Its own close button first; a message popup keeps its inside its window.
    Node* close = OwnChild(*popup, kCloseButton);
    if (!close) close = popup->Find(kCloseButton);
    if (close && close->GetButton() && close->GetButton()->action) {
        // A copy: closing may rebuild the button.
        const auto action = close->GetButton()->action;
        action();
    } else {
        ClosePopup(*popup);
    }
    return true;
}

void OverlayController::PlaceParentBelowOverlay() {
    Node* parent = originalParent_.Get();
    if (!parent || parent->Parent() != GetNode().Parent()) return;
    // Counted without the parent itself, which leaves its place first.
    const std::size_t overlay = GetNode().SiblingIndex();
    parent->SetSiblingIndex(parent->SiblingIndex() < overlay ? overlay - 1 : overlay);
}

void OverlayController::TakeIn(Node& popup) {
    if (popup.Parent() != &GetNode()) {
        if (Node* parent = popup.Parent()) originalParent_ = NodeRef(*parent);
        popup.MoveUnder(GetNode());
    }
}

void OverlayController::GiveBack(Node& popup) {
    if (UiRuntime* runtime = popup.Runtime()) runtime->GetTweens().Kill(popup);
    // With its place gone (or never known) the popup stays hidden on the overlay.
    Node* parent = originalParent_.Get();
    if (parent && parent != &GetNode() && popup.Parent() == &GetNode()) popup.MoveUnder(*parent);
}

void OverlayController::FadeIn(Node& node) {
    if (UiRuntime* runtime = node.Runtime()) runtime->GetTweens().Kill(node);
    PopupFadeIn(node, kFadeFrom, 1, kFadeSeconds);
}

}  // namespace dv
