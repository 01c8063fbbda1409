/*
 * Shows the mined coins that the bank can sell as rows of a scroll list. Build makes the empty
 * list and one row template; each showing then runs DrawBankCryptaList, which destroys the old
 * rows and clones the template for the coins in the mining data. While drawing, it notes each
 * row's sell button by coin id, and SellButtonOf answers from those notes. SellAllCrypta goes to
 * the mining engine and does not redraw the rows.
 */
#include "market/screens/BankCryptaListController.h"

#include "kit/Look.h"
#include "kit/NodeLookups.h"
#include "kit/ScreenContext.h"
#include "market/CryptaData.h"
#include "market/screens/BankCryptaController.h"
#include "mining/MiningData.h"
#include "mining/MiningEngineController.h"
#include "platform/ui/Node.h"
#include "platform/ui/UiRuntime.h"
#include "sounds/GameSoundsController.h"

namespace dv {

BankCryptaListController& BankCryptaListController::Build(Node& parent, ScreenContext& context, RectF rect) {
    Node& list = parent.CreateChild(kNodeName);
    list.SetRect(rect.x, rect.y, rect.w, rect.h);
    list.SetScrollList({look::kGrid, 0});
    // The template hangs under parent and not under the list, because a redraw destroys the list's
    // children and would take the template with them.
    Node& rowTemplate = BankCryptaController::BuildTemplate(parent, rect.w);
    // Each row is a copy of the template: its parts are checked here, once.
    for (const std::string& part : BankCryptaController::RowParts()) Require(rowTemplate, part);
    const BankCryptaController::Rules rows{context.cryptaData, context.miningEngineController, context.kit.sounds};
    return list.AddController<BankCryptaListController>(context.miningData, rows, rowTemplate);
}

void BankCryptaListController::OnShown() {
    // Captures a NodeRef instead of this and looks the controller up when it runs, since a
    // deferred draw may come after the node is gone.
    auto draw = [ref = NodeRef(GetNode())] {
        Node* node = ref.Get();
        if (auto* list = node ? node->GetController<BankCryptaListController>() : nullptr) list->DrawBankCryptaList();
    };
    // Shown while being attached: the frame's deferred step draws it.
    if (UiRuntime* runtime = Runtime(); runtime && runtime->IsBusy()) {
        runtime->Defer(draw);
        return;
    }
    draw();
}

void BankCryptaListController::DrawBankCryptaList() {
    Node* rowTemplate = rowTemplate_.Get();
    if (!rowTemplate) return;
    for (Node* row : GetNode().Children()) row->Destroy();
    sellButtons_.clear();
    int counter = 0;
    for (const auto& [cryptaId, mined] : mining_.GetMiningCoinsList()) {
        // Skipped coins use up no number: with Bitcoin first and two known coins after it, the
        // rows are 1 and 2. The mined amount is not looked at, so a listed coin at zero still gets
        // a row.
        if (cryptaId == CryptaData::kBitcoinId || !rows_.crypta.FindCoinData(cryptaId)) continue;
        Node& row = rowTemplate->CloneUnder(GetNode());
        row.SetName(kRowPrefix + std::to_string(cryptaId));
        row.SetActive(true);
        if (Node* sell = BankCryptaController::AddTo(row, rows_, cryptaId, ++counter).SellButton())
            sellButtons_[cryptaId] = *sell;
    }
}

Node* BankCryptaListController::SellButtonOf(int cryptaId) const {
    const auto found = sellButtons_.find(cryptaId);
    return found == sellButtons_.end() ? nullptr : found->second.Get();
}

// Every press clicks, also one that finds nothing to sell; only a sale the save refused,
// which changed nothing, sounds as a failure.
void BankCryptaListController::SellAllCrypta() {
    if (rows_.engine.SellAllCrypta().outcome == ActionOutcome::NotSaved) {
        rows_.sounds.PlayBtnClickFailure();
        return;
    }
    rows_.sounds.PlayBtnClickSuccess();
}

}  // namespace dv
