/*
 * Draws one row per mined coin by cloning a hidden template, and refreshes single rows on request.
 * Build makes the template and the shared popup, then attaches the controller to the list node.
 * Start draws the rows before handing the list to the engine. From then on UpdateCryptaMinedAmount
 * finds a row by coin id and refreshes its amount, while DrawCryptaList rebuilds the rows from
 * scratch.
 */
#include "market/screens/CryptaListController.h"

#include "kit/Look.h"
#include "kit/NodeLookups.h"
#include "market/CryptaData.h"
#include "market/screens/CryptaController.h"
#include "market/screens/CryptaInfoPopupController.h"
#include "mining/MiningData.h"
#include "platform/ui/Node.h"

namespace dv {

namespace {

constexpr float kIconSize = 56;
constexpr float kPad = look::kGrid;
constexpr float kTextX = kPad + kIconSize + look::kGrid * 2;

}  // namespace

CryptaListController::CryptaListController(MiningEngineController& engine, const MiningData& mining,
                                           const CryptaController::Rules& rows, Node& cryptaTemplate, Node& infoPopup)
    : engine_(engine), mining_(mining), rows_(rows), cryptaTemplate_(cryptaTemplate), infoPopup_(infoPopup) {}

CryptaListController::~CryptaListController() { engine_.SetCryptaList(nullptr); }

CryptaListController* CryptaListController::Build(Node& list, Node& sceneRoot, MiningEngineController& engine,
                                                  const MiningData& mining, const CryptaController::Rules& rows) {
    // The template is created under the list's parent, so a list without one cannot be built.
    if (!list.Parent()) return nullptr;
    const float width = list.GetPlacement().offsetMax.x - list.GetPlacement().offsetMin.x;
    // The template must stay outside the list, because DrawCryptaList destroys every child of the
    // list and would take the template with it.
    Node& cryptaTemplate = BuildTemplate(*list.Parent(), width);
    // Each row is a copy of the template: its parts are checked here, once.
    for (const char* part : {CryptaController::kIconImage, CryptaController::kNameText, CryptaController::kAmountText})
        Require(cryptaTemplate, part);
    Node& popup = CryptaInfoPopupController::Build(sceneRoot, rows.crypta, rows.sounds);
    return &list.AddController<CryptaListController>(engine, mining, rows, cryptaTemplate, popup);
}

Node& CryptaListController::BuildTemplate(Node& parent, float width) {
    Node& row = parent.CreateChild(kTemplateName);
    row.SetRect(0, 0, 0, look::kRowHeight);
    // The row has zero width of its own and stretches with its parent through this anchor. The
    // labels inside have fixed widths, which is why the list's width is passed in.
    row.GetPlacement().anchorMax.x = 1;
    row.SetBackground({look::kPanelRaised, look::kButtonRadius, look::kBorder, look::kBorderWidth});
    // The button has no action yet; each clone gets its own in DrawCryptaList, where its
    // controller exists.
    row.SetButton({});
    Node& icon = row.CreateChild(CryptaController::kIconImage);
    icon.SetRect(kPad, (look::kRowHeight - kIconSize) / 2, kIconSize, kIconSize);
    icon.SetPicture("Images/Crypta/coin_btc");
    const float textWidth = width - kTextX - kPad;
    look::AddLabel(row, CryptaController::kNameText, "",
                   look::Style(look::kCaptionSize, look::kTextMuted, HAlign::Left))
        .SetRect(kTextX, 8, textWidth, 24);
    look::AddLabel(row, CryptaController::kAmountText, "",
                   look::Style(look::kBodySize, look::kGold, HAlign::Left, true))
        .SetRect(kTextX, 32, textWidth, 32);
    // The template itself is never shown, so each clone has to be switched on.
    row.SetActive(false);
    return row;
}

void CryptaListController::Start() {
    DrawCryptaList();
    engine_.SetCryptaList(this);
}

// Replaces the rows as a whole. Without a template it returns before destroying anything, so the
// old rows stay.
void CryptaListController::DrawCryptaList() {
    Node* cryptaTemplate = cryptaTemplate_.Get();
    if (!cryptaTemplate) return;
    for (Node* row : GetNode().Children()) row->Destroy();
    // These references point at the rows just destroyed; clearing them also drops coins that are
    // no longer in the mining list.
    rowNodes_.clear();
    for (const auto& [cryptaId, mined] : mining_.GetMiningCoinsList()) {
        // A mined id without coin data gets no row, and later refreshes for it are ignored.
        if (!rows_.crypta.FindCoinData(cryptaId)) continue;
        Node& row = cryptaTemplate->CloneUnder(GetNode());
        row.SetName(kRowPrefix + std::to_string(cryptaId));
        row.SetActive(true);
        // Looked up once on the fresh clone: mining refreshes the amount at every tap.
        const CryptaController::Nodes nodes{Require(row, CryptaController::kIconImage),
                                            Require(row, CryptaController::kNameText),
                                            Require(row, CryptaController::kAmountText), infoPopup_};
        auto& controller = row.AddController<CryptaController>(rows_, nodes, cryptaId);
        row.SetButton([&controller] { controller.ShowCryptaInfo(); });
        // Fills the clone's blank labels and records the amount shown, against which later
        // refreshes are compared.
        controller.UpdateCryptaData();
        rowNodes_[cryptaId] = NodeRef(row);
    }
}

void CryptaListController::UpdateCryptaMinedAmount(int cryptaId) {
    Node* row = FindRow(cryptaId);
    if (!row) return;
    // Only this row's amount is touched; its picture and name keep what DrawCryptaList gave them.
    if (auto* controller = row->GetController<CryptaController>()) controller->UpdateMiningAmount();
}

// The result can be null even for an id in the map, since the reference is resolved at each call;
// callers must check it.
Node* CryptaListController::FindRow(int cryptaId) const {
    const auto found = rowNodes_.find(cryptaId);
    return found == rowNodes_.end() ? nullptr : found->second.Get();
}

}  // namespace dv
