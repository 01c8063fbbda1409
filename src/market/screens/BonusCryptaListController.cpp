#include "market/screens/BonusCryptaListController.h"

#include "market/CryptaData.h"
#include "market/screens/BonusCryptaControllerNew.h"
#include "market/screens/MiningCheckboxController.h"
#include "mining/MiningData.h"
#include "platform/ui/Node.h"
#include "platform/ui/UiRuntime.h"
#include "ui/GameSoundsController.h"
#include "ui/kit/Look.h"
#include "ui/kit/ScreenContext.h"

namespace dv {

namespace {

constexpr float kChoiceHeight = 56;

}  // namespace

BonusCryptaListController& BonusCryptaListController::Build(Node& parent, ScreenContext& context) {
    Node& panel = parent.CreateChild(kNodeName);
    panel.Fill(look::kGrid * 2);
    auto& controller = panel.AddController<BonusCryptaListController>(context);
    MiningCheckboxController::Build(panel, controller, context.kit.sounds);
    Node& list = panel.CreateChild(kList);
    list.Fill();
    list.GetPlacement().offsetMin.y = kChoiceHeight;
    list.SetBackground({look::kPanel, look::kPanelRadius, look::kBorder, look::kBorderWidth});
    list.SetScrollList({.spacing = look::kGrid, .padding = look::kGrid * 2});
    return controller;
}

BonusCryptaListController& BuildBonusMiningPanel(Node& parent, ScreenContext& context) {
    return BonusCryptaListController::Build(parent, context);
}

std::vector<std::string> BonusCryptaListController::LookedUpNames() const {
    return {kList, MiningCheckboxController::kNodeName};
}

void BonusCryptaListController::OnShown() {
    auto draw = [ref = NodeRef(GetNode())] {
        Node* node = ref.Get();
        if (!node) return;
        if (Node* choice = node->Find(MiningCheckboxController::kNodeName))
            if (auto* checkbox = choice->GetController<MiningCheckboxController>()) checkbox->ShowMarks(1);
        if (auto* list = node->GetController<BonusCryptaListController>()) list->DrawList(1);
    };
    // Shown while being attached: the frame's deferred step draws it.
    if (UiRuntime* runtime = Runtime(); runtime && runtime->IsBusy()) {
        runtime->Defer(draw);
        return;
    }
    draw();
}

void BonusCryptaListController::DrawList(int step) {
    step_ = step;
    Node* list = GetNode().Find(kList);
    if (!list) return;
    for (Node* row : list->Children()) row->Destroy();
    for (const auto& [cryptaId, mined] : context_.mining.GetMiningCoinsList()) {
        if (cryptaId == CryptaData::kBitcoinId || !context_.crypta.FindCoinData(cryptaId)) continue;
        Node& row = BonusCryptaControllerNew::BuildRow(*list, cryptaId);
        row.AddController<BonusCryptaControllerNew>(*this, cryptaId, step).UpdateBonusCryptaData();
    }
}

}  // namespace dv
