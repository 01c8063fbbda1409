/*
 * Lists the bonus-mining upgrades under a choice of step size. Build makes the panel, the scroll
 * list, the controller and then the step choice, which needs the controller. Each showing sets the
 * choice back to single steps and calls DrawList, which rebuilds the rows for the step it is
 * given. Rows keep a reference to this controller and call DrawList again after a purchase, so the
 * figures are always drawn from fresh data.
 */
#include "market/screens/BonusCryptaListController.h"

#include "kit/Look.h"
#include "kit/ScreenContext.h"
#include "market/CryptaData.h"
#include "market/screens/BonusCryptaControllerNew.h"
#include "market/screens/MiningCheckboxController.h"
#include "mining/MiningData.h"
#include "platform/ui/Node.h"
#include "platform/ui/UiRuntime.h"

namespace dv {

namespace {

constexpr float kChoiceHeight = 56;

}  // namespace

BonusCryptaListController& BonusCryptaListController::Build(Node& parent, ScreenContext& context) {
    Node& panel = parent.CreateChild(kNodeName);
    panel.Fill(look::kGrid * 2);
    Node& list = panel.CreateChild(kList);
    list.Fill();
    // Keeps the top 56 units of the panel free for the step choice.
    list.GetPlacement().offsetMin.y = kChoiceHeight;
    list.SetBackground({look::kPanel, look::kPanelRadius, look::kBorder, look::kBorderWidth});
    list.SetScrollList({.spacing = look::kGrid, .padding = look::kGrid * 2});
    const BonusCryptaControllerNew::Rules rows{context.cryptaData, context.localization, context.bonusMiningPurchase,
                                               context.kit.sounds};
    auto& controller = panel.AddController<BonusCryptaListController>(context.miningData, rows, list);
    Node& choice = MiningCheckboxController::Build(panel, controller, context.kit.sounds).GetNode();
    // Above the list, where it stood before the list had its rows.
    choice.SetSiblingIndex(list.SiblingIndex());
    // Set here and not in the constructor, because the choice is built with a reference to the
    // finished controller.
    controller.stepChoice_ = choice;
    return controller;
}

BonusCryptaListController& BuildBonusMiningPanel(Node& parent, ScreenContext& context) {
    return BonusCryptaListController::Build(parent, context);
}

void BonusCryptaListController::OnShown() {
    // Looks everything up again through the NodeRef, as a deferred run may find the panel gone.
    // The marks and the rows are reset together so that the marked step is the one the rows sell.
    auto draw = [ref = NodeRef(GetNode())] {
        Node* node = ref.Get();
        auto* list = node ? node->GetController<BonusCryptaListController>() : nullptr;
        if (!list) return;
        if (Node* choice = list->stepChoice_.Get())
            if (auto* checkbox = choice->GetController<MiningCheckboxController>()) checkbox->ShowMarks(1);
        list->DrawList(1);
    };
    // Shown while being attached: the frame's deferred step draws it.
    if (UiRuntime* runtime = Runtime(); runtime && runtime->IsBusy()) {
        runtime->Defer(draw);
        return;
    }
    draw();
}

void BonusCryptaListController::DrawList(int step) {
    // Stored before the list is checked, so GetStep tells the last step asked for even when
    // nothing could be drawn.
    step_ = step;
    Node* list = list_.Get();
    if (!list) return;
    for (Node* row : list->Children()) row->Destroy();
    // The noted buttons belong to the rows just destroyed; without this, a coin that gets no new
    // row would keep its old entry.
    upgradeButtons_.clear();
    for (const auto& [cryptaId, mined] : mining_.GetMiningCoinsList()) {
        if (cryptaId == CryptaData::kBitcoinId || !rows_.crypta.FindCoinData(cryptaId)) continue;
        BonusCryptaControllerNew& row = BonusCryptaControllerNew::Build(*list, *this, rows_, cryptaId, step);
        if (Node* button = row.UpgradeAvailButton()) upgradeButtons_[cryptaId] = *button;
    }
}

Node* BonusCryptaListController::UpgradeButtonOf(int cryptaId) const {
    const auto found = upgradeButtons_.find(cryptaId);
    // Null has two sources: the coin got no row in the last draw, or its button no longer exists.
    return found == upgradeButtons_.end() ? nullptr : found->second.Get();
}

}  // namespace dv
