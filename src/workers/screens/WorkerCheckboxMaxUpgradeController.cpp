/*
 * Builds the max-upgrade checkbox and keeps its tick equal to the choice held by the purchase. A
 * press plays the click, switches the stored choice and reads it back through SetTickle, the same
 * path that Start uses for the first display.
 */
#include "workers/screens/WorkerCheckboxMaxUpgradeController.h"

#include "items/ItemPurchase.h"
#include "kit/Look.h"
#include "platform/ui/Node.h"
#include "sounds/GameSoundsController.h"

namespace dv {

namespace {

constexpr float kBoxSize = 40;

}  // namespace

Node& WorkerCheckboxMaxUpgradeController::Build(Node& parent, ItemPurchase& purchase, GameSoundsController& sounds) {
    Node& option = parent.CreateChild(kNodeName);
    // The whole option takes the press: box and label alike.
    option.SetBackground({Color{0, 0, 0, 0}, look::kButtonRadius});

    Node& box = option.CreateChild("Box");
    // Both anchors sit on the left edge at half height, so offsets from -20 to 20 keep the 40-unit
    // box vertically centred whatever height the caller gives the option.
    box.GetPlacement().anchorMin = {0, 0.5f};
    box.GetPlacement().anchorMax = {0, 0.5f};
    box.GetPlacement().offsetMin = {0, -kBoxSize / 2};
    box.GetPlacement().offsetMax = {kBoxSize, kBoxSize / 2};
    box.SetPicture("Images/Icons/checkbox");
    // Box and tick let presses through to the option, which holds the button.
    box.GetImage()->raycastTarget = false;
    Node& tick = box.CreateChild("Tickle");
    tick.Fill();
    tick.SetPicture("Images/Icons/tick");
    tick.GetImage()->raycastTarget = false;
    // Hidden until Start reads the stored choice.
    tick.SetActive(false);
    auto& controller = option.AddController<WorkerCheckboxMaxUpgradeController>(purchase, sounds, tick);
    option.SetButton([&controller] { controller.SwitchTickle(); });

    Node& label = look::AddKeyLabel(option, "Text", "WORKERS_MAX_UPGRADE",
                                    look::Style(look::kCaptionSize, look::kText, HAlign::Left));
    label.Fill();
    // The label fills the option, so its left side is moved past the box and a gap of two grid
    // steps.
    label.GetPlacement().offsetMin.x = kBoxSize + look::kGrid * 2;
    label.GetText()->style.wrap = true;
    return option;
}

void WorkerCheckboxMaxUpgradeController::SetTickle() { ShowTickle(purchase_.IsWorkerMaxUpgradeOn()); }

// The tick shows what is stored, so a refused save leaves the old choice ticked.
void WorkerCheckboxMaxUpgradeController::SwitchTickle() {
    sounds_.PlayBtnClickSuccess();
    purchase_.SwitchWorkerMaxUpgrade();
    SetTickle();
}

void WorkerCheckboxMaxUpgradeController::ShowTickle(bool shown) {
    if (Node* tick = tickle_.Get()) tick->SetActive(shown);
}

}  // namespace dv
