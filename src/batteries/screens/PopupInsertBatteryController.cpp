/*
 * Builds the insert popup around its scrolling list of offers and opens and closes it through the
 * overlay found from its node. Showing it sets the item level, draws the offers and only then
 * brings the popup up. Closing by the cross plays a sound, whereas an insertion closes it through
 * HidePopup alone and then runs the caller's callback.
 */
#include "batteries/screens/PopupInsertBatteryController.h"

#include "kit/Look.h"
#include "kit/OverlayController.h"
#include "kit/PopupLook.h"
#include "kit/ScreenContext.h"
#include "platform/ui/Node.h"
#include "platform/ui/NodeRef.h"
#include "sounds/GameSoundsController.h"

namespace dv {

namespace {

constexpr float kListTop = 96;

}  // namespace

PopupInsertBatteryController& PopupInsertBatteryController::Build(Node& parent, ScreenContext& context,
                                                                  std::function<void()> inserted) {
    Node& popup = parent.CreateChild(kNodeName);
    popup.SetCentered(kWidth, kHeight);
    look::MakePanel(popup);
    Node& list = popup.CreateChild(InsertBatteryListController::kNodeName);
    // The list takes what is left below the title: it starts at 96 and keeps one margin at the
    // sides and the bottom.
    list.SetRect(look::kMargin, kListTop, kWidth - 2 * look::kMargin, kHeight - kListTop - look::kMargin);
    list.SetBackground({look::kRoomBackground, look::kButtonRadius, look::kBorder, look::kBorderWidth});
    list.SetScrollList({.spacing = look::kGrid, .padding = look::kGrid});
    const InsertBatteryListController::Rules rules{context.batteryInsertion, context.cryptaData, context.kit.sounds};
    // The popup goes before the slots are redrawn behind it.
    auto& offers =
        list.AddController<InsertBatteryListController>(rules, [ref = NodeRef(popup), inserted = std::move(inserted)] {
            // The popup's controller is looked up when the callback runs, because it is added only
            // after the list's controller, which it takes by reference.
            if (Node* node = ref.Get())
                if (auto* shown = node->GetController<PopupInsertBatteryController>()) shown->HidePopup();
            if (inserted) inserted();
        });
    auto& controller = popup.AddController<PopupInsertBatteryController>(context.kit.sounds, offers);
    popup_look::AddTitleAndCross(popup, kWidth, "INSERT_BATTERY_TITLE", [&controller] { controller.ClosePopup(); });
    popup.SetActive(false);
    return controller;
}

void PopupInsertBatteryController::ShowInsertBatteryPopup(int itemLevel) {
    // The level goes in first: both the offers and the look of their buttons are worked out from
    // it during the draw.
    list_.SetItemLevel(itemLevel);
    list_.DrawInsertBatteryList();
    // With no overlay found the offers are still drawn, but the popup is not shown.
    if (OverlayController* overlay = OverlayController::Of(GetNode())) overlay->ShowPopup(GetNode());
}

void PopupInsertBatteryController::ClosePopup() {
    sounds_.PlayBtnClickSuccess();
    HidePopup();
}

void PopupInsertBatteryController::HidePopup() {
    if (OverlayController* overlay = OverlayController::Of(GetNode())) overlay->ClosePopup(GetNode());
}

}  // namespace dv
