/*
 * Checks the overlay, which holds popups in front of a dimming membrane, and the upgrade shop, a
 * panel on that overlay with three tabs. Showing a popup moves its node under the overlay and
 * closing it moves the node to a remembered parent, so the tests look at parents and sibling order
 * as well as at visibility. The shop tests share a fixture that loads the upgrade scene before
 * each of them. A tab counts as open when its panel is active and its own membrane is not.
 */
#include "HomeFixture.h"
#include "coolers/CoolerData.h"
#include "kit/MessagePopups.h"
#include "shell/UpgradeShopController.h"

namespace dv::test {
namespace {

TEST_F(HomeTest, TheOverlayRemembersOneParentSoTheFirstOfTwoPopupsReturnsToTheSecondOnesPlace) {
    Load("home");
    Node& settings = Get("SettingsPopup");
    Node& help = *MessagePopups::Find(settings, MessagePopups::kMaxUpgradeReached);
    // The order decides the outcome: showing the settings stores "Popups" as the parent, showing
    // the help overwrites it with the message layer, and closing the settings then hands out that
    // last one.
    Overlay().ShowPopup(settings);
    Overlay().ShowPopup(help);
    EXPECT_EQ(Overlay().TopPopup(), &help);

    Overlay().ClosePopup(settings);
    EXPECT_EQ(settings.Parent()->Name(), MessagePopups::kLayerName) << "the second popup's place";
    EXPECT_FALSE(settings.IsActiveSelf());
    // The membrane sits directly beneath the popup that remains, so everything behind that popup
    // stays dimmed.
    EXPECT_EQ(Get("Overlay/Membrane").SiblingIndex() + 1, help.SiblingIndex()) << "still dimming what is left";
    Overlay().ClosePopup(help);
    EXPECT_FALSE(Shown("Overlay/Membrane"));

    // One shown alone goes back where it came from.
    Overlay().ShowPopup(Get("TranslatePopup"));
    Overlay().ClosePopup(Get("TranslatePopup"));
    EXPECT_EQ(Get("TranslatePopup").Parent()->Name(), "Popups");
}

TEST_F(HomeTest, ThePopupFadesInWithTheMembraneFromThreeQuartersOverAThirdOfASecond) {
    Load("home");
    Node& popup = Get("SettingsPopup");
    Overlay().ShowPopup(popup);
    EXPECT_FLOAT_EQ(popup.Opacity(), 0.75f);
    EXPECT_FLOAT_EQ(Get("Overlay/Membrane").Opacity(), 0.75f);
    // Two frames of 0.15 must complete the fade. Half-way between 0.75 and 1 is 0.875, which a
    // steady fade would just reach after the first frame; one that slows down is already above it.
    Frame(0.15);
    EXPECT_GT(popup.Opacity(), 0.875f) << "decelerating: past half-way at half time";
    Frame(0.15);
    EXPECT_FLOAT_EQ(popup.Opacity(), 1);
    // The last child is drawn last, so the popup lies over the membrane and whatever else the
    // overlay holds.
    EXPECT_EQ(popup.SiblingIndex(), Get("Overlay").ChildCount() - 1);
}

class UpgradeShop : public HomeTest {
protected:
    UpgradeShop() { Load("upgrade"); }
    // Asks for the two nodes' own flags, so the answer does not depend on whether the shop around
    // them is visible.
    bool IsOpen(const std::string& tab) {
        return Get(tab + "/Panel").IsActiveSelf() && !Get(tab + "/Membrane").IsActiveSelf();
    }
    std::vector<bool> OpenTabs() { return {IsOpen("Tab1"), IsOpen("Tab2"), IsOpen("Tab3")}; }
};

TEST_F(UpgradeShop, ShowsItsPanelOnTheOverlayAndOpensTheFirstTab) {
    EXPECT_TRUE(Shown("Overlay/UpgradeShop"));
    EXPECT_TRUE(Shown("Overlay/Membrane"));
    EXPECT_EQ(OpenTabs(), (std::vector<bool>{true, false, false}));
    // Being the last child puts the open tab in front of the other two.
    EXPECT_EQ(Get("Tabs").Children().back(), &Get("Tab1"));
    EXPECT_EQ(Get("UpgradeShop").GetController<UpgradeShopController>()->TabList().size(), 3u);
}

TEST_F(UpgradeShop, ATabsHeaderOpensItBringsItToTheFrontAndClosesTheOthers) {
    audio.effects.clear();
    // Tab2 is pressed twice: the header of an open tab must leave it open, not toggle it, and
    // still plays its sound, hence four sounds for four clicks.
    for (const char* tab : {"Tab3", "Tab2", "Tab2", "Tab1"}) {
        ui.Click(Get(std::string(tab) + "/Header"));
        EXPECT_TRUE(IsOpen(tab)) << tab;
        EXPECT_EQ(Get("Tabs").Children().back(), &Get(tab)) << tab;
        const std::vector<bool> open = OpenTabs();
        EXPECT_EQ(std::count(open.begin(), open.end(), true), 1) << tab;
    }
    EXPECT_EQ(Played("Audio/btn_click_success"), 4);
}

TEST_F(UpgradeShop, ANamesakeInsideATabsContentIsLeftAlone) {
    // The extra node has the same name as the tab's own panel but lies deeper. Opening Tab1 closes
    // Tab2, and a search by name through the whole content could switch this one off as well.
    Node& inner = Get("Tab2/Panel").CreateChild("Panel");
    ui.Click(Get("Tab2/Header"));
    ui.Click(Get("Tab1/Header"));
    EXPECT_TRUE(inner.IsActiveSelf());
}

TEST_F(UpgradeShop, TheCoolersTabListsTheNineCoolersWithTheirLevelsAndValues) {
    // The fixture has already built a shop with the old level. So the new level is saved, carried
    // over into the cooler data, and the scene loaded again to build the cards from it.
    game.Parts().gameDataController.SetCoolerUpgradeLevel(4, 12);
    game.Parts().coolerData.UpdateCoolerUpgradeListLevel();
    Load("upgrade");
    ui.Click(Get("Tab3/Header"));
    const Node& grid = Get("Tab3/Panel/CoolerList");
    ASSERT_EQ(grid.Children().size(), 9u);
    const Node& card = Get("CoolerList/Cooler_4");
    EXPECT_EQ(card.Find("Icon")->GetImage()->resource, "Images/power_station_4");
    EXPECT_EQ(card.Find("Title")->GetText()->key, "4_BITCOIN_MINING");
    EXPECT_EQ(card.Find("Level")->GetText()->params.at("powerlevel"), "12");
    EXPECT_EQ(card.Find("Level")->GetText()->params.at("maxlevel"), "80");
    EXPECT_EQ(card.Find("UpgradeAmount")->GetText()->text, "1250% >>> 1500%");
    // Three by three, inside the panel, none over another.
    ui.LayoutNow();
    const RectF panel = Get("Tab3/Panel").CanvasRect();
    for (const Node* a : grid.Children()) {
        const RectF r = a->CanvasRect();
        EXPECT_TRUE(r.x >= panel.x && r.y >= panel.y && r.x + r.w <= panel.x + panel.w &&
                    r.y + r.h <= panel.y + panel.h)
            << a->Name();
        EXPECT_FLOAT_EQ(r.h, grid.Children().front()->CanvasRect().h) << a->Name();
        for (const Node* b : grid.Children()) {
            const RectF o = b->CanvasRect();
            // The strict comparisons let cards touch: one that ends at 100 does not overlap one
            // that begins at 100. A card does overlap itself, which is why a == b is let through
            // below.
            const bool overlap = r.x < o.x + o.w && o.x < r.x + r.w && r.y < o.y + o.h && o.y < r.y + r.h;
            EXPECT_TRUE(a == b || !overlap) << a->Name() << " over " << b->Name();
        }
    }
}

TEST_F(UpgradeShop, ItsCloseButtonAndEscapeLeadHome) {
    // Each way out starts from a freshly loaded shop, as the first one has already left the scene.
    ui.Keys().Dispatch("Escape");
    Frame();
    EXPECT_EQ(ui.Scenes().ActiveScene(), "home");
    Load("upgrade");
    ui.Click(Get("UpgradeShop/CloseButton"));
    Frame();
    EXPECT_EQ(ui.Scenes().ActiveScene(), "home");
}

}  // namespace
}  // namespace dv::test
