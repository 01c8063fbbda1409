/*
 * Builds a shop panel with three tabs and connects its close, help and tab buttons. Build lays out
 * the nodes and attaches the controller; Start then shows the panel and its active tab through the
 * overlay, and later header presses go through OpenTab. The overlay is looked up at each use, and
 * the tab calls are skipped when there is none. Names and text keys come from ShopTexts, so one
 * layout serves different shops.
 */
#include "shell/UpgradeShopController.h"

#include <string>

#include "kit/Look.h"
#include "kit/NodeLookups.h"
#include "kit/OverlayController.h"
#include "kit/ShopTabs.h"
#include "platform/ui/Node.h"
#include "platform/ui/UiRuntime.h"
#include "shell/HelpPopupController.h"
#include "shell/InterfaceController.h"
#include "sounds/GameSoundsController.h"

namespace dv {

namespace {

constexpr float kTop = 112;
constexpr float kHeaderHeight = 80;
constexpr float kIconButton = 48;

Node& AddIconButton(Node& shop, const char* name, const char* icon, float x) {
    Node& button = shop.CreateChild(name);
    button.SetRect(x, look::kMargin, kIconButton, kIconButton);
    button.SetPicture(icon);
    return button;
}

void AddHeader(Node& shop, float width, InterfaceController& frame, const char* titleKey) {
    Node& title =
        look::AddKeyLabel(shop, "Title", titleKey, look::Style(look::kTitleSize, look::kText, HAlign::Left, true));
    title.SetRect(look::kMargin, look::kMargin, 480, kIconButton);
    // The button's right edge lies one margin inside the panel's. Closing is a move to the home
    // room, so the frame must outlive this button.
    AddIconButton(shop, OverlayController::kCloseButton, "Images/Icons/close", width - look::kMargin - kIconButton)
        .SetButton([&frame] { frame.MoveToRoom("home"); });
}

void AddHelp(Node& shop, float width, GameSoundsController& sounds, const ShopTexts& texts) {
    // The popup becomes a sibling of the shop, not a part of it; a shop without a parent holds the
    // popup itself.
    Node& help = HelpPopupController::Build(shop.Parent() ? *shop.Parent() : shop, sounds, texts.helpPopup,
                                            texts.helpTitleKey, texts.helpTextKey);
    auto* controller = help.GetController<HelpPopupController>();
    Node& button = shop.CreateChild("HelpButton");
    // Leaves a gap of two grid steps to the close button: this button ends at width - margin - 48
    // - 2 steps, and the other starts at width - margin - 48.
    button.SetRect(width - look::kMargin - 2 * kIconButton - look::kGrid * 2, look::kMargin, kIconButton, kIconButton);
    button.SetBackground({look::kPanelRaised, kIconButton / 2, look::kBorder, look::kBorderWidth});
    button.SetButton([controller] { controller->ShowPopup(); });
    Node& sign =
        look::AddLabel(button, "Sign", "?", look::Style(look::kCounterSize, look::kGold, HAlign::Center, true));
    sign.Fill();
}

}  // namespace

Node& UpgradeShopController::Build(Node& parent, GameSoundsController& sounds, InterfaceController& frame,
                                   const ShopTexts& texts) {
    const float width = UiRuntime::kCanvasWidth - 2 * look::kMargin;
    const float height = UiRuntime::kCanvasHeight - kTop - look::kMargin;
    Node& shop = parent.CreateChild(texts.nodeName);
    shop.SetRect(look::kMargin, kTop, width, height);
    look::MakePanel(shop);
    AddHeader(shop, width, frame, texts.titleKey);
    AddHelp(shop, width, sounds, texts);

    Node& body = shop.CreateChild("Tabs");
    // Relative to the shop: it starts under the 80 high header and ends one margin above the
    // bottom, since 80 + (height - 80 - margin) = height - margin.
    body.SetRect(look::kMargin, kHeaderHeight, width - 2 * look::kMargin, height - kHeaderHeight - look::kMargin);
    Node& tab1 = ShopTabs::AddTab(body, kTab1, texts.tabKeys[0], 0, true);
    Node& tab2 = ShopTabs::AddTab(body, kTab2, texts.tabKeys[1], 1, false);
    Node& tab3 = ShopTabs::AddTab(body, kTab3, texts.tabKeys[2], 2, false);
    auto& controller = shop.AddController<UpgradeShopController>(sounds, tab1, tab2, tab3);
    // The tab pointer is captured by value, so each header keeps its own tab after the loop
    // variable has moved on.
    for (Node* tab : {&tab1, &tab2, &tab3})
        Require(*tab, ShopTabs::kHeader).SetButton([&controller, tab] { controller.OpenTab(*tab); });
    return shop;
}

Node& UpgradeShopController::TabPanel(Node& shop, const char* tab) {
    return Require(shop, std::string(tab) + "/" + OverlayController::kTabPanel);
}

// The list is filled before the overlay receives it, with keys 0 to 2 matching the positions given
// to AddTab. The first tab is opened directly on the overlay, not through OpenTab, which would
// play a click nobody made.
void UpgradeShopController::Start() {
    tabList_ = {{0, tab1_}, {1, tab2_}, {2, tab3_}};
    if (OverlayController* overlay = Overlay()) overlay->ShowScreenPanel(GetNode());
    if (Node* tab = activeTab_.Get()) {
        if (OverlayController* overlay = Overlay()) overlay->OpenTab(*tab, tabList_);
    }
}

void UpgradeShopController::OpenTab(Node& tab) {
    if (OverlayController* overlay = Overlay()) overlay->OpenTab(tab, tabList_);
    sounds_.PlayBtnClickSuccess();
}

OverlayController* UpgradeShopController::Overlay() const { return OverlayController::Of(GetNode()); }

}  // namespace dv
