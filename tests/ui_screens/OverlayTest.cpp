/*
 * Opens and closes popups and a panel through one overlay and checks where their nodes end up in
 * the tree. A small scene holds two parents with one hidden popup apiece and builds the overlay
 * after them. Showing moves a popup under the overlay, and closing hands it to the remembered
 * parent.
 */
#include "ScreenFixture.h"
#include "kit/OverlayController.h"

namespace dv::test {
namespace {

class Overlay : public ScreenTest {
protected:
    Overlay() {
        ui.Scenes().Register("overlaid", [this](Node& root) {
            // holder[6] is the letter after "Holder", so HolderA gets PopupA. The overlay is built
            // after the loop and starts as the third child.
            for (const char* holder : {"HolderA", "HolderB"})
                root.CreateChild(holder).CreateChild(std::string("Popup") + holder[6]).SetActive(false);
            overlay = &OverlayController::Build(root, context.kit.sounds);
        });
        Load("overlaid");
    }
    OverlayController* overlay = nullptr;
};

TEST_F(Overlay, APopupFadesInAboveTheMembraneAndGoesBackWhereItCameFrom) {
    Node& popup = Get("PopupA");
    overlay->ShowPopup(popup);
    Node& membrane = Get("Overlay/Membrane");
    EXPECT_EQ(popup.Parent(), &Get("Overlay"));
    EXPECT_EQ(popup.SiblingIndex(), 1u) << "in front of the membrane";
    EXPECT_TRUE(popup.IsActiveInHierarchy());
    EXPECT_FLOAT_EQ(membrane.Opacity(), 0.75f);
    Frame(0.3);
    EXPECT_FLOAT_EQ(popup.Opacity(), 1);
    EXPECT_FLOAT_EQ(membrane.Opacity(), 1);

    overlay->ClosePopup(popup);
    EXPECT_EQ(popup.Parent(), &Get("HolderA"));
    EXPECT_FALSE(popup.IsActiveSelf());
    EXPECT_FALSE(membrane.IsActiveSelf());
}

TEST_F(Overlay, OnlyTheLastShownParentIsRemembered) {
    Node& first = Get("PopupA");
    Node& second = Get("PopupB");
    overlay->ShowPopup(first);
    // This second show replaces the remembered HolderA with HolderB, which is where the first
    // popup then goes.
    overlay->ShowPopupOnly(second);
    EXPECT_EQ(second.Opacity(), 1);
    overlay->ClosePopupOnly(first);
    EXPECT_EQ(first.Parent(), &Get("HolderB"));
    EXPECT_TRUE(Shown("Overlay/Membrane")) << "the popup-only close leaves the membrane";
}

TEST_F(Overlay, APanelClosesWithAClickAndItsParentJustBelowTheOverlay) {
    Node& panel = Get("PopupA");
    ui.SceneRoot()->CreateChild("Later");  // now the overlay is not the last child
    overlay->ShowPanel(panel);
    overlay->ClosePanel(panel);
    // The order was HolderA 0, HolderB 1, Overlay 2, Later 3. Closing has to move HolderA up to 1;
    // left at 0 it would fail here.
    EXPECT_EQ(Get("HolderA").SiblingIndex() + 1, Get("Overlay").SiblingIndex());
    EXPECT_EQ(panel.Parent(), &Get("HolderA"));
    EXPECT_FALSE(Shown("Overlay/Membrane"));
    EXPECT_EQ(audio.effects, std::vector<std::string>{"Audio/btn_click_success"});
}

}  // namespace
}  // namespace dv::test
