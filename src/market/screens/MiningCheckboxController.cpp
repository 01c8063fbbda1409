#include "market/screens/MiningCheckboxController.h"

#include "market/screens/BonusCryptaListController.h"
#include "platform/ui/Node.h"
#include "ui/GameSoundsController.h"
#include "ui/kit/Look.h"

namespace dv {

namespace {

constexpr float kChoiceWidth = 140;
constexpr float kChoiceHeight = 48;

void AddChoice(Node& parent, const char* name, const char* text, float x, MiningCheckboxController& controller, int step) {
    Node& choice = parent.CreateChild(name);
    choice.SetRect(x, 0, kChoiceWidth, kChoiceHeight);
    choice.SetButton([&controller, step] { controller.CheckboxSelected(step); });
    Node& box = choice.CreateChild("Box");
    box.SetRect(0, 4, 40, 40);
    box.SetPicture("Images/Icons/checkbox");
    Node& tick = choice.CreateChild("Tick");
    tick.SetRect(0, 4, 40, 40);
    tick.SetPicture("Images/Icons/checkbox_ticked");
    look::AddLabel(choice, "Text", text, look::Style(look::kCounterSize, look::kText, HAlign::Left, true))
        .SetRect(52, 0, kChoiceWidth - 52, kChoiceHeight);
}

}  // namespace

MiningCheckboxController& MiningCheckboxController::Build(Node& parent, BonusCryptaListController& list,
                                                          GameSoundsController& sounds) {
    Node& choice = parent.CreateChild(kNodeName);
    choice.SetRect(0, 0, 0, kChoiceHeight);
    choice.GetPlacement().anchorMax.x = 1;
    look::AddKeyLabel(choice, "Title", "MINING_STEP", look::Style(look::kBodySize, look::kTextMuted, HAlign::Left))
        .SetRect(look::kGrid * 2, 0, 300, kChoiceHeight);
    auto& controller = choice.AddController<MiningCheckboxController>(list, sounds);
    AddChoice(choice, "Step1", "x1", 320, controller, 1);
    AddChoice(choice, "Step10", "x10", 320 + kChoiceWidth + look::kGrid * 2, controller, 10);
    controller.ShowMarks(1);
    return controller;
}

void MiningCheckboxController::CheckboxSelected(int step) {
    sounds_.PlayBtnClickSuccess();
    ShowMarks(step);
    list_.DrawList(step);
}

void MiningCheckboxController::ShowMarks(int step) {
    if (Node* tick = GetNode().FindPath(kTickleStep10)) tick->SetActive(step == 10);
    if (Node* tick = GetNode().FindPath(kTickleStep1)) tick->SetActive(step != 10);
}

}  // namespace dv
