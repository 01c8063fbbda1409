#pragma once

#include <map>
#include <string>
#include <vector>

#include "mining/MiningEngineController.h"
#include "platform/ui/Controller.h"
#include "platform/ui/NodeRef.h"
#include "ui/kit/NodeLookups.h"
#include "workers/screens/CryptaListRedraw.h"

namespace dv {

class Node;
struct ScreenContext;

// The mined coins on the main screen, Bitcoin first, one row each. While it lives it is
// the engine's coin list, so every act of mining refreshes the coin's row.
class CryptaListController : public Controller, public CryptaListView, public CryptaListRedraw, public NodeLookups {
public:
    static constexpr const char* kTemplateName = "CryptaTemplate";
    static constexpr const char* kRowPrefix = "Crypta_";

    CryptaListController(ScreenContext& context, Node& cryptaTemplate);
    ~CryptaListController() override;

    // Fills the screen's "CryptaList" scroll list, with the row template beside it and the
    // coin popup on the scene. Nothing when the screen has no such list.
    static CryptaListController* Build(Node& sceneRoot, ScreenContext& context);
    static Node& BuildTemplate(Node& parent, float width);

    void Start() override;

    void DrawCryptaList() override;
    void UpdateCryptaMinedAmount(int cryptaId) override;
    // The row's node for the coin, or null when it has none.
    Node* FindRow(int cryptaId) const;

    std::vector<std::string> LookedUpNames() const override { return {kTemplateName}; }

private:
    ScreenContext& context_;
    // The engine outlives every screen; the context may go before the last scene does.
    ScreenContext& game_;
    NodeRef cryptaTemplate_;
    std::map<int, NodeRef> rows_;
};

}  // namespace dv
