#pragma once

#include <map>
#include <string>
#include <vector>

#include "market/screens/BankCryptaController.h"
#include "platform/ui/Controller.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/NodeRef.h"

namespace dv {

class MiningData;
class Node;
struct ScreenContext;

// The bank's list: every mined coin but Bitcoin, numbered from 1, rebuilt each time it is
// shown; and the button that sells them all.
class BankCryptaListController : public Controller {
public:
    static constexpr const char* kNodeName = "BankList";
    static constexpr const char* kRowPrefix = "BankCrypta_";

    BankCryptaListController(const MiningData& mining, const BankCryptaController::Rules& rows, Node& rowTemplate)
        : mining_(mining), rows_(rows), rowTemplate_(rowTemplate) {}

    // The scroll list under parent with its row template beside it.
    static BankCryptaListController& Build(Node& parent, ScreenContext& context, RectF rect);

    void OnShown() override;

    void DrawBankCryptaList();
    void SellAllCrypta();
    // The sell button of the coin's row as last drawn, or null.
    Node* SellButtonOf(int cryptaId) const;

private:
    const MiningData& mining_;
    BankCryptaController::Rules rows_;
    NodeRef rowTemplate_;
    std::map<int, NodeRef> sellButtons_;
};

}  // namespace dv
