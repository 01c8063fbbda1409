#include "market/screens/CryptaListController.h"

#include "market/CryptaData.h"
#include "market/screens/CryptaController.h"
#include "market/screens/CryptaInfoPopupController.h"
#include "mining/MiningData.h"
#include "platform/ui/Node.h"
#include "ui/kit/Look.h"
#include "ui/kit/ScreenContext.h"
#include "ui/screens/HomeScene.h"

namespace dv {

namespace {

constexpr float kIconSize = 56;
constexpr float kPad = look::kGrid;
constexpr float kTextX = kPad + kIconSize + look::kGrid * 2;

}  // namespace

CryptaListController::CryptaListController(ScreenContext& context, Node& cryptaTemplate)
    : context_(context), game_(context), cryptaTemplate_(cryptaTemplate) {}

CryptaListController::~CryptaListController() {
    game_.engine.SetCryptaList(nullptr);
}

CryptaListController* CryptaListController::Build(Node& sceneRoot, ScreenContext& context) {
    Node* list = sceneRoot.Find(HomeScene::kCryptaList);
    if (!list || !list->Parent()) return nullptr;
    const float width = list->GetPlacement().offsetMax.x - list->GetPlacement().offsetMin.x;
    Node& cryptaTemplate = BuildTemplate(*list->Parent(), width);
    CryptaInfoPopupController::Build(sceneRoot, context);
    return &list->AddController<CryptaListController>(context, cryptaTemplate);
}

Node& CryptaListController::BuildTemplate(Node& parent, float width) {
    Node& row = parent.CreateChild(kTemplateName);
    row.SetRect(0, 0, 0, look::kRowHeight);
    row.GetPlacement().anchorMax.x = 1;
    row.SetBackground({look::kPanelRaised, look::kButtonRadius, look::kBorder, look::kBorderWidth});
    row.SetButton({});
    Node& icon = row.CreateChild(CryptaController::kIconImage);
    icon.SetRect(kPad, (look::kRowHeight - kIconSize) / 2, kIconSize, kIconSize);
    icon.SetPicture("Images/Crypta/coin_btc");
    const float textWidth = width - kTextX - kPad;
    look::AddLabel(row, CryptaController::kNameText, "", look::Style(look::kCaptionSize, look::kTextMuted, HAlign::Left))
        .SetRect(kTextX, 8, textWidth, 24);
    look::AddLabel(row, CryptaController::kAmountText, "", look::Style(look::kBodySize, look::kGold, HAlign::Left, true))
        .SetRect(kTextX, 32, textWidth, 32);
    row.SetActive(false);
    return row;
}

void CryptaListController::Start() {
    DrawCryptaList();
    game_.engine.SetCryptaList(this);
}

void CryptaListController::DrawCryptaList() {
    Node* cryptaTemplate = cryptaTemplate_.Get();
    if (!cryptaTemplate) return;
    for (Node* row : GetNode().Children()) row->Destroy();
    rows_.clear();
    for (const auto& [cryptaId, mined] : game_.mining.GetMiningCoinsList()) {
        if (!game_.crypta.FindCoinData(cryptaId)) continue;
        Node& row = cryptaTemplate->CloneUnder(GetNode());
        row.SetName(kRowPrefix + std::to_string(cryptaId));
        row.SetActive(true);
        auto& controller = row.AddController<CryptaController>(context_, cryptaId);
        row.SetButton([&controller] { controller.ShowCryptaInfo(); });
        controller.UpdateCryptaData();
        rows_[cryptaId] = NodeRef(row);
    }
}

void CryptaListController::UpdateCryptaMinedAmount(int cryptaId) {
    Node* row = FindRow(cryptaId);
    if (!row) return;
    if (auto* controller = row->GetController<CryptaController>()) controller->UpdateMiningAmount();
}

Node* CryptaListController::FindRow(int cryptaId) const {
    const auto found = rows_.find(cryptaId);
    return found == rows_.end() ? nullptr : found->second.Get();
}

}  // namespace dv
