/*
 * Lets the player pick a step of 1 or 10 and redraws the bonus list with it. Build creates both
 * choices and wires each button to CheckboxSelected, which plays the click, moves the tick and
 * passes the step to the list. The step is not stored here: the visible tick is the only trace of
 * it.
 */
#include "market/screens/MiningCheckboxController.h"

#include <utility>

#include "kit/Look.h"
#include "market/screens/BonusCryptaListController.h"
#include "platform/ui/Node.h"
#include "sounds/GameSoundsController.h"

namespace dv {

namespace {

constexpr float kChoiceWidth = 140;
constexpr float kChoiceHeight = 48;

// The choice with its tick, which it returns.
Node& AddChoice(Node& parent, const char* name, const char* text, float x) {
    Node& choice = parent.CreateChild(name);
    choice.SetRect(x, 0, kChoiceWidth, kChoiceHeight);
    Node& box = choice.CreateChild("Box");
    box.SetRect(0, 4, 40, 40);
    box.SetPicture("Images/Icons/checkbox");
    Node& tick = choice.CreateChild("Tick");
    // Same rectangle as the box, so the ticked picture covers the empty one when active.
    tick.SetRect(0, 4, 40, 40);
    tick.SetPicture("Images/Icons/checkbox_ticked");
    look::AddLabel(choice, "Text", text, look::Style(look::kCounterSize, look::kText, HAlign::Left, true))
        .SetRect(52, 0, kChoiceWidth - 52, kChoiceHeight);
    // Callers reach the choice's button as the tick's parent, so the tick must stay its direct
    // child.
    return tick;
}

}  // namespace

MiningCheckboxController& MiningCheckboxController::Build(Node& parent, BonusCryptaListController& list,
                                                          GameSoundsController& sounds) {
    Node& choice = parent.CreateChild(kNodeName);
    choice.SetRect(0, 0, 0, kChoiceHeight);
    choice.GetPlacement().anchorMax.x = 1;
    look::AddKeyLabel(choice, "Title", "MINING_STEP", look::Style(look::kBodySize, look::kTextMuted, HAlign::Left))
        .SetRect(look::kGrid * 2, 0, 300, kChoiceHeight);
    Node& tick1 = AddChoice(choice, "Step1", "x1", 320);
    // Starts after the first choice and a gap: 320 + 140 = 460, plus two grid units.
    Node& tick10 = AddChoice(choice, "Step10", "x10", 320 + kChoiceWidth + look::kGrid * 2);
    auto& controller = choice.AddController<MiningCheckboxController>(list, sounds, tick1, tick10);
    // Copied by name: clang before 16, which clang-tidy runs on, cannot capture a binding.
    for (auto [tick, step] : {std::pair{&tick1, 1}, std::pair{&tick10, 10}})
        tick->Parent()->SetButton([&controller, step = step] { controller.CheckboxSelected(step); });
    // Ticks x1 at the start without drawing the list.
    controller.ShowMarks(1);
    return controller;
}

void MiningCheckboxController::CheckboxSelected(int step) {
    sounds_.PlayBtnClickSuccess();
    ShowMarks(step);
    list_.DrawList(step);
}

// Any step other than 10 ticks x1, so the two ticks are never both on or both off.
void MiningCheckboxController::ShowMarks(int step) {
    if (Node* tick = tickleStep10_.Get()) tick->SetActive(step == 10);
    if (Node* tick = tickleStep1_.Get()) tick->SetActive(step != 10);
}

}  // namespace dv
