/*
 * Builds the lab panel from plain nodes in one pass: a header with title, note and close button, a
 * grid of upgrade cards, and the new-run button at the bottom. Build creates the panel first and
 * the helpers hang their parts under it. Levels are read from the upgrade data once, while the
 * cards are made, so a later change shows only after another Build.
 */
#include "lab/screens/LabScene.h"

#include <string>

#include "core/Scenes.h"
#include "lab/GameUpgradeData.h"
#include "lab/GameUpgradeTable.h"
#include "platform/ui/Node.h"
#include "platform/ui/UiRuntime.h"
#include "ui/kit/Look.h"
#include "ui/kit/OverlayController.h"
#include "ui/kit/RoomNavigation.h"

namespace dv {

namespace {

constexpr float kPanelY = 104;
constexpr float kWidth = UiRuntime::kCanvasWidth - 2 * look::kMargin;
constexpr float kHeight = UiRuntime::kCanvasHeight - kPanelY - 16;
constexpr float kCloseSize = 48;
constexpr float kGridY = 148;
constexpr int kColumns = 3;
constexpr float kCardGap = 16;
// Three cards and the two gaps between them fill the grid's width exactly.
constexpr float kCardWidth = (kWidth - 2 * look::kMargin - (kColumns - 1) * kCardGap) / kColumns;
constexpr float kCardHeight = 104;
constexpr float kPictureSize = 80;
constexpr float kResetWidth = 272;

void AddHeader(Node& panel, RoomNavigation& navigation) {
    look::AddKeyLabel(panel, "Title", "NAV_LAB", look::Style(look::kTitleSize, look::kText, HAlign::Left, true))
        .SetRect(look::kMargin, 12, 440, 44);
    TextStyle note = look::Style(look::kCaptionSize, look::kTextMuted, HAlign::Start);
    note.wrap = true;
    // Three margins come off the width: one left of the note, one before the close button and one
    // after it.
    look::AddKeyLabel(panel, "Text", "LAB_SOON", note)
        .SetRect(look::kMargin, 60, kWidth - 3 * look::kMargin - kCloseSize, 72);
    Node& close = panel.CreateChild(OverlayController::kCloseButton);
    close.SetRect(kWidth - look::kMargin - kCloseSize, 28, kCloseSize, kCloseSize);
    close.SetPicture("Images/Icons/close");
    // The button keeps a reference, so navigation must outlive the panel.
    close.SetButton([&navigation] { navigation.MoveToRoom(scenes::kHome); });
}

void AddCard(Node& grid, const GameUpgrade& upgrade, int slot) {
    Node& card = grid.CreateChild("LabUpgrade_" + std::to_string(upgrade.GetIndex()));
    // Slots run left to right, then down: slot 4 is column 1, row 1, so it sits one card and gap
    // in and 120 down.
    card.SetRect(static_cast<float>(slot % kColumns) * (kCardWidth + kCardGap),
                 static_cast<float>(slot / kColumns) * (kCardHeight + kCardGap), kCardWidth, kCardHeight);
    card.SetBackground({look::kPanelRaised, look::kButtonRadius, look::kBorder, look::kBorderWidth, false});
    Node& picture = card.CreateChild("Icon");
    picture.SetRect(look::kGrid * 2, (kCardHeight - kPictureSize) / 2, kPictureSize, kPictureSize);
    // Picture and node name follow the upgrade's index, not its slot: index 4 gives upgrade_4_new
    // wherever the card lands.
    picture.SetPicture("Images/upgrade_" + std::to_string(upgrade.GetIndex()) + "_new");
    picture.GetImage()->raycastTarget = false;
    const float textX = look::kGrid * 4 + kPictureSize;
    const float textWidth = kCardWidth - textX - look::kGrid * 2;
    const GameUpgradeTable::Names& names = GameUpgradeTable::GetNames(upgrade.GetIndex());
    TextStyle title = look::Style(look::kBodySize, look::kText, HAlign::Left, true);
    title.wrap = true;
    look::AddKeyLabel(card, "Title", std::string(names.textKey), title).SetRect(textX, 12, textWidth, 52);
    Node& level = look::AddKeyLabel(card, "Level", "LAB_LEVEL",
                                    look::Style(look::kCaptionSize, look::kActiveCrystal, HAlign::Left));
    level.SetRect(textX, 66, textWidth, 26);
    level.SetTextParam(LabScene::kLevelParam, std::to_string(upgrade.GetLevel()));
}

void AddUpgrades(Node& panel, const GameUpgradeData& lab) {
    Node& grid = panel.CreateChild(LabScene::kUpgrades);
    // Three rows need 3 * 104 + 2 * 16 = 344, which holds slots 0 to 8; a tenth card would start
    // at 360, below the grid.
    grid.SetRect(look::kMargin, kGridY, kWidth - 2 * look::kMargin, 3 * kCardHeight + 2 * kCardGap);
    int slot = 0;
    for (const auto& [id, upgrade] : lab.GetDefaultGameUpgradeList()) AddCard(grid, upgrade, slot++);
}

}  // namespace

void LabScene::Build(Node& parent, const GameUpgradeData& lab, RoomNavigation& navigation,
                     const NewRunButton& newRunButton) {
    Node& panel = parent.CreateChild(kPanel);
    panel.SetRect(look::kMargin, kPanelY, kWidth, kHeight);
    look::MakePanel(panel);
    AddHeader(panel, navigation);
    AddUpgrades(panel, lab);
    // newRunButton must hold a function, as calling an empty one throws; its node is placed one
    // margin from the right and bottom edges.
    newRunButton(panel).SetRect(kWidth - look::kMargin - kResetWidth, kHeight - look::kMargin - look::kButtonHeight, kResetWidth,
                 look::kButtonHeight);
}

}  // namespace dv
