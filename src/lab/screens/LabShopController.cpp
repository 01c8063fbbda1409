/*
 * Builds the lab's panel, a header with the close and new-run buttons above a body of tabs filled
 * from kTabs, and switches between those tabs. Build makes the nodes first, then the controller
 * that refers to them, and last the tab buttons, whose handlers need that controller. The rows of
 * all tabs register with one list controller on the body, which also receives the shell's
 * crystalsChanged. Start hands the panel and the tabs to the overlay, and OpenTab later goes
 * through that same overlay.
 */
#include "lab/screens/LabShopController.h"

#include "core/Scenes.h"
#include "kit/Look.h"
#include "kit/NodeLookups.h"
#include "kit/OverlayController.h"
#include "kit/RoomNavigation.h"
#include "kit/ScreenContext.h"
#include "kit/ShopTabs.h"
#include "lab/screens/GameUpgradeControllerNew.h"
#include "lab/screens/GameUpgradeListController.h"
#include "platform/ui/Node.h"
#include "platform/ui/UiRuntime.h"
#include "sounds/GameSoundsController.h"

namespace dv {

// Next run: what a reset grants; then mining, bonus finds, and the worker pace with the item prices.
const std::array<LabShopController::Tab, LabShopController::kTabCount> LabShopController::kTabs{{
    {"Tab1", "LAB_TAB_NEXT_RUN", {1, 2, 3}},
    {"Tab2", "LAB_TAB_MINING", {6, 9}},
    {"Tab3", "LAB_TAB_BONUS", {7, 8}},
    {"Tab4", "LAB_TAB_SPEED", {4, 5}},
}};

namespace {

constexpr float kTop = 112;
constexpr float kWidth = UiRuntime::kCanvasWidth - 2 * look::kMargin;
constexpr float kHeight = UiRuntime::kCanvasHeight - kTop - look::kMargin;
constexpr float kHeaderHeight = 80;
constexpr float kIconButton = 48;
constexpr float kNewRunWidth = 272;
constexpr float kBodyWidth = kWidth - 2 * look::kMargin;
constexpr float kRowsPad = 16;
constexpr float kRowGap = 12;

void AddHeader(Node& panel, const LabShopController::Shell& shell) {
    look::AddKeyLabel(panel, "Title", "NAV_LAB", look::Style(look::kTitleSize, look::kText, HAlign::Left, true))
        .SetRect(look::kMargin, look::kMargin, 440, kIconButton);
    Node& close = panel.CreateChild(OverlayController::kCloseButton);
    close.SetRect(kWidth - look::kMargin - kIconButton, look::kMargin, kIconButton, kIconButton);
    close.SetPicture("Images/Icons/close");
    // The handler captures the navigation object itself, not shell, which is only a parameter of
    // Build and may be gone when the button is clicked.
    RoomNavigation& navigation = shell.navigation;
    close.SetButton([&navigation] { navigation.MoveToRoom(scenes::kHome); });
    // Counted from the right edge: one margin, the close button's 48, another margin, then this
    // button's own 272.
    shell.newRunButton(panel).SetRect(kWidth - 2 * look::kMargin - kIconButton - kNewRunWidth, look::kMargin - 4,
                                      kNewRunWidth, look::size::kPrimaryButton);
}

void AddRows(Node& tabPanel, const LabShopController::Tab& tab, const GameUpgradeControllerNew::Rules& rules,
             GameUpgradeListController& list) {
    const float width = kBodyWidth - 2 * kRowsPad;
    float y = kRowsPad;
    for (int id : tab.upgradeIds) {
        GameUpgradeControllerNew& row = GameUpgradeControllerNew::Build(tabPanel, rules, id, width, list);
        row.GetNode().SetRect(kRowsPad, y, width, GameUpgradeControllerNew::kHeight);
        list.AddRow(row);
        // Row n, counted from 0, therefore starts at 16 + n * (row height + 12).
        y += GameUpgradeControllerNew::kHeight + kRowGap;
    }
}

}  // namespace

Node& LabShopController::Build(Node& parent, ScreenContext& context, const Shell& shell) {
    Node& panel = parent.CreateChild(kPanel);
    panel.SetRect(look::kMargin, kTop, kWidth, kHeight);
    look::MakePanel(panel);
    AddHeader(panel, shell);

    Node& body = panel.CreateChild("Tabs");
    body.SetRect(look::kMargin, kHeaderHeight, kBodyWidth, kHeight - kHeaderHeight - look::kMargin);
    // Made before the tabs because AddRows registers each row with it.
    auto& list = body.AddController<GameUpgradeListController>(context.kit.sounds, shell.crystalsChanged);
    const GameUpgradeControllerNew::Rules rules{context.gameUpgradeData, context.labPurchase,
                                                context.gameDataController, context.localization};
    std::array<NodeRef, kTabCount> tabs;
    for (int index = 0; index < kTabCount; ++index) {
        Node& tab = ShopTabs::AddTab(body, kTabs[index].name, kTabs[index].titleKey, index, index == 0);
        AddRows(Require(tab, OverlayController::kTabPanel), kTabs[index], rules, list);
        tabs[index] = tab;
    }
    // The constructor copies the array, so every tab must be in it by now; one stored later would
    // not reach the controller.
    auto& controller = panel.AddController<LabShopController>(context.kit.sounds, tabs);
    for (int index = 0; index < kTabCount; ++index)
        Require(*tabs[index].Get(), ShopTabs::kHeader).SetButton([&controller, index] { controller.OpenTab(index); });
    return panel;
}

// Fills tabList_, keyed 0 to 3, before anything is opened, since the overlay gets the whole map
// with each tab. The first tab is opened directly and not through OpenTab, so entering the lab
// plays no click sound.
void LabShopController::Start() {
    for (int index = 0; index < kTabCount; ++index) tabList_[index] = tabs_[index];
    OverlayController* overlay = OverlayController::Of(GetNode());
    if (!overlay) return;
    overlay->ShowScreenPanel(GetNode());
    if (Node* first = tabs_[0].Get()) overlay->OpenTab(*first, tabList_);
}

// The index must be 0 to kTabCount - 1, as it is used unchecked. The sound plays even when the tab
// or the overlay is gone and nothing switches.
void LabShopController::OpenTab(int index) {
    Node* tab = tabs_[index].Get();
    OverlayController* overlay = OverlayController::Of(GetNode());
    if (tab && overlay) overlay->OpenTab(*tab, tabList_);
    sounds_.PlayBtnClickSuccess();
}

}  // namespace dv
