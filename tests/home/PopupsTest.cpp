/*
 * Checks the popups of several screens: how they come forward and close, how much they dim and
 * what they tell. Messages belong to a layer of their own; depending on their kind they come to
 * the front of it or are handed to the overlay, and on closing they are back in the layer. What
 * lies behind is darkened either by the overlay's membrane or by the message's own background, and
 * the tests make sure that the two do not add up. Popups are reused from one showing to the next,
 * so several tests show the same one again to catch leftovers.
 */
#include "HomeFixture.h"
#include "kit/Look.h"
#include "kit/MessagePopups.h"
#include "kit/PopupNextLevelNotEnoughMoneyController.h"
#include "shell/HelpPopupController.h"
#include "shell/UpgradeShopController.h"

namespace dv::test {
namespace {

TEST_F(HomeTest, EveryMessagePopupComesForwardWhenShownAndItsCloseButtonHidesIt) {
    Load("home");
    Node& layer = Get(MessagePopups::kLayerName);
    // Walking the table means that a message added to it is tested without a change here.
    for (std::size_t i = 0; i < MessagePopups::kCount; ++i) {
        const MessagePopups::Entry& entry = MessagePopups::kTable[i];
        SCOPED_TRACE(entry.name);
        audio.effects.clear();
        ASSERT_TRUE(MessagePopups::Show(layer, entry.name));
        Node& popup = *MessagePopups::Find(layer, entry.name);
        // A Front message stays a child of the layer and becomes its last one, drawn over the
        // others. The other kind goes to the overlay, which must then name it as its top popup.
        if (entry.kind == MessagePopupKind::Front) {
            EXPECT_EQ(popup.Parent(), &layer);
            EXPECT_EQ(layer.Children().back(), &popup);
        } else {
            EXPECT_EQ(Overlay().TopPopup(), &popup);
        }
        EXPECT_FALSE(Shown("Overlay/Membrane"));
        EXPECT_TRUE(popup.IsActiveInHierarchy());

        ui.Click(*popup.Find("CloseButton"));
        EXPECT_FALSE(popup.IsActiveSelf());
        EXPECT_EQ(popup.Parent(), &layer) << "back in its place";
        // The list was cleared before the message was shown, so this also proves that showing it
        // makes no sound: one sound at closing, or none where the entry says so.
        EXPECT_EQ(audio.effects.size(), entry.closeSound == CloseSound::None ? 0u : 1u);
    }
    EXPECT_FALSE(MessagePopups::Show(layer, "NoSuchPopup"));
}

// Over an open panel a message adds no darkness of its own: the room behind looks the same
// behind a message as behind a panel. On the bare room it dims it itself.
TEST_F(HomeTest, AMessageDimsTheRoomAsMuchAsAPanelDoes) {
    const struct {
        const char* scene;
        // The alpha expected of the message's own background: the full membrane's on the bare
        // room, and 0 where a panel's membrane already darkens it.
        unsigned char ownDimming;
    } cases[] = {{"home", look::kMembrane.a}, {"bank", 0}, {"upgrade", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        Load(c.scene);
        Frame(1);
        Node& layer = Get(MessagePopups::kLayerName);
        for (const char* name : {MessagePopups::kNotEnoughMoney, MessagePopups::kMaxUpgradeReached}) {
            SCOPED_TRACE(name);
            ASSERT_TRUE(MessagePopups::Show(layer, name));
            Node& popup = *MessagePopups::Find(layer, name);
            EXPECT_EQ(popup.GetBackground()->color.a, c.ownDimming);
            // Closed before the next one is shown, so that the second message meets the same
            // screen as the first.
            ui.Click(*popup.Find("CloseButton"));
        }
    }
}

// A refusal tells under the popup's text what is lacking with its icon or unit; a popup
// shown for no refusal, or for one that lacks nothing, tells no stale shortfall.
TEST_F(HomeTest, ARefusedActionsPopupShowsWhatIsLackingAndHowMuch) {
    Load("home");
    Node& layer = Get(MessagePopups::kLayerName);
    const struct {
        Currency lacking;
        // Given as a positive number and shown with a minus, shortened like other amounts: 12500
        // becomes "-12.5K $". Only money carries a unit, and half a Bitcoin keeps its fraction.
        double shortBy;
        const char* icon;
        const char* amount;
    } cases[] = {
        {Currency::Money, 12500, "Images/Icons/money", "-12.5K $"},
        {Currency::Crystals, 25, "Images/crystal_icon", "-25"},
        {Currency::Batteries, 3, "Images/Icons/batteries", "-3"},
        {Currency::Bitcoin, 0.5, "Images/Crypta/coin_btc", "-0.5"},
        {Currency::WatchPoints, 2, "Images/Icons/ad_watch_point", "-2"},
    };
    // Showing and closing do not rebuild the popup, so references taken once serve all the rounds.
    Node& popup = *MessagePopups::Find(layer, MessagePopups::kNotEnoughResources);
    Node& shortfall = *popup.FindPath(MessagePopups::kShortfall);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.amount);
        const ActionResult refused{ActionOutcome::NotEnough, 0, c.lacking, c.shortBy};
        ASSERT_TRUE(MessagePopups::ShowRefusal(layer, MessagePopups::kNotEnoughResources, refused));
        EXPECT_TRUE(shortfall.IsActiveInHierarchy());
        EXPECT_EQ(shortfall.Find("Icon")->GetImage()->resource, c.icon);
        EXPECT_EQ(shortfall.Find("Amount")->GetText()->text, c.amount);
        ui.Click(*popup.Find("CloseButton"));
    }
    // The popup was last filled with "-2" for the watch points. A refusal that lacks nothing has
    // to hide that figure, and so does a plain Show after it.
    ASSERT_TRUE(MessagePopups::ShowRefusal(layer, MessagePopups::kNotEnoughResources, {ActionOutcome::MaximumReached}));
    EXPECT_FALSE(shortfall.IsActiveSelf());
    ui.Click(*popup.Find("CloseButton"));
    ASSERT_TRUE(MessagePopups::Show(layer, MessagePopups::kNotEnoughResources));
    EXPECT_FALSE(shortfall.IsActiveSelf());
}

TEST_F(HomeTest, TheNextLevelPopupNamesThePriceItWasGivenEachTimeItIsShown) {
    Load("home");
    Node& popup = *MessagePopups::Find(Get("TopBar"), MessagePopups::kNextLevelNotEnoughMoney);
    auto& controller = *popup.GetController<PopupNextLevelNotEnoughMoneyController>();
    for (const auto& [price, shown] : {std::pair{12500.0, "12.5K"}, std::pair{3.0, "3"}}) {
        // The price goes in before the popup is made active, because that is when its text is
        // filled in. The second round, 3 after 12500, shows that the first price does not stick.
        controller.nextLevelPrice = price;
        popup.SetActive(true);
        EXPECT_EQ(popup.Find("Text")->GetText()->params.at("nextlevelprice"), shown);
        controller.ClosePopup();
    }
}

TEST_F(HomeTest, TheHelpPopupShowsOverTheMembraneWithAClickAndClosesTheSameWay) {
    Load("upgrade");
    Node& help = Get(UpgradeShopController::kHelpPopup);
    // Kept before the click, because showing the help moves it to another parent and closing must
    // bring it back to this one.
    Node* home = help.Parent();
    audio.effects.clear();
    ui.Click(Get("HelpButton"));
    EXPECT_EQ(Overlay().TopPopup(), &help);
    // The one membrane moves with the front popup: it steps up to just beneath the help, over the
    // shop, and goes back beneath the shop when the help closes.
    Node& membrane = Get("Overlay/Membrane");
    EXPECT_TRUE(membrane.IsActiveInHierarchy());
    EXPECT_EQ(membrane.SiblingIndex() + 1, help.SiblingIndex()) << "the shop under it is dimmed too";
    ui.Click(*help.Find("CloseButton"));
    EXPECT_FALSE(help.IsActiveSelf());
    EXPECT_EQ(help.Parent(), home);
    // One sound for opening and one for closing, as the list was cleared after the scene had
    // loaded.
    EXPECT_EQ(Played("Audio/btn_click_success"), 2);

    // The shop it explained stays behind its membrane.
    EXPECT_TRUE(membrane.IsActiveInHierarchy());
    EXPECT_EQ(membrane.SiblingIndex() + 1, Get("UpgradeShop").SiblingIndex());
}

// The money earned on a panel screen is read at once; a popup over the panel dims it all.
TEST_F(HomeTest, AScreensPanelLeavesTheTopBarBrightAndAPopupOverItDimsEverything) {
    for (const char* scene : {"bank", "upgrade", "workers"}) {
        SCOPED_TRACE(scene);
        Load(scene);
        Frame(1);
        Node& membrane = Get("Overlay/Membrane");
        const RectF bar = Get("TopBar").CanvasRect();
        ASSERT_TRUE(membrane.IsActiveInHierarchy());
        // The membrane begins no higher than the bar's lower edge and reaches down to 720, the
        // bottom of the canvas. With a bar 80 high from the top it could be at most 640 high.
        EXPECT_GE(membrane.CanvasRect().y, bar.y + bar.h);
        EXPECT_EQ(membrane.CanvasRect().y + membrane.CanvasRect().h, 720);

        ui.Click(Get("SettingsButton"));
        ASSERT_TRUE(Shown("SettingsPopup")) << "the top bar is pressed, not the membrane";
        // The membrane's rectangle changes with the popup, but the new one can be read only after
        // a layout; the same goes for the way back below.
        ui.LayoutNow();
        EXPECT_EQ(membrane.CanvasRect(), (RectF{0, 0, 1280, 720}));
        ui.Click(Get("SettingsPopup/CloseButton"));
        ui.LayoutNow();
        EXPECT_TRUE(membrane.IsActiveInHierarchy());
        EXPECT_EQ(membrane.CanvasRect().y, bar.y + bar.h) << "back under the panel alone";
    }
    // A panel over the main screen is a message: it dims it all.
    Load("home");
    Node& panel = Get("OfflineMiningPanel");
    // The way of showing does not alone decide the size: on the main screen the membrane of a
    // panel covers the top bar as well.
    Overlay().ShowPanel(panel);
    ui.LayoutNow();
    EXPECT_EQ(Get("Overlay/Membrane").CanvasRect(), (RectF{0, 0, 1280, 720}));
}

}  // namespace
}  // namespace dv::test
