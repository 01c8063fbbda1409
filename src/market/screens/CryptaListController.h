#pragma once

#include <map>
#include <string>
#include <vector>

#include "kit/CryptaListRedraw.h"
#include "market/screens/CryptaController.h"
#include "mining/MiningEngineController.h"
#include "platform/ui/Controller.h"
#include "platform/ui/NodeRef.h"

namespace dv {

class MiningData;
class Node;

// The mined coins on the main screen, Bitcoin first, one row each. While it lives it is
// the engine's coin list, so every act of mining refreshes the coin's row.
class CryptaListController : public Controller, public CryptaListView, public CryptaListRedraw {
public:
    static constexpr const char* kTemplateName = "CryptaTemplate";
    static constexpr const char* kRowPrefix = "Crypta_";

    CryptaListController(MiningEngineController& engine, const MiningData& mining, const CryptaController::Rules& rows,
                         Node& cryptaTemplate, Node& infoPopup);
    ~CryptaListController() override;

    // Fills the screen's scroll list of coins, with the row template beside it and the
    // coin popup on the scene. Nothing when the list stands nowhere.
    static CryptaListController* Build(Node& list, Node& sceneRoot, MiningEngineController& engine,
                                       const MiningData& mining, const CryptaController::Rules& rows);
    static Node& BuildTemplate(Node& parent, float width);

    void Start() override;

    void DrawCryptaList() override;
    void UpdateCryptaMinedAmount(int cryptaId) override;
    // The row's node for the coin, or null when it has none.
    Node* FindRow(int cryptaId) const;

private:
    // The engine outlives every screen: the list leaves it when it goes.
    MiningEngineController& engine_;
    const MiningData& mining_;
    CryptaController::Rules rows_;
    NodeRef cryptaTemplate_;
    NodeRef infoPopup_;
    std::map<int, NodeRef> rowNodes_;
};

}  // namespace dv
