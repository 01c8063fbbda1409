/*
 * Builds the popup that shows what a bought set gave, and refills it for each purchase. ShowResult
 * writes the set number and draws the packs before the popup becomes visible, so an earlier result
 * is not seen. Showing and closing go through the overlay when there is one and otherwise switch
 * the node on or off directly. Closing ends with the `closed` callback and a sound.
 */
#include "batteries/screens/PopupSetBuyResultController.h"

#include <string>

#include "batteries/screens/BatterySetController.h"
#include "kit/Look.h"
#include "kit/OverlayController.h"
#include "kit/PopupLook.h"
#include "platform/ui/Node.h"
#include "sounds/GameSoundsController.h"

namespace dv {

namespace {

constexpr float kWidth = 600;
constexpr float kHeight = 400;
constexpr float kTitleHeight = 48;
constexpr float kPacksTop = look::kMargin + kTitleHeight + look::kGrid * 2;
constexpr float kPackWidth = 120;
constexpr float kPackHeight = 150;
constexpr float kIconSize = 80;

// A pack stands in a row of at most seven, the row centred whatever its length.
void AddPack(Node& packs, const BatteriesPack& pack, int index, int count) {
    Node& node = packs.CreateChild("Pack_" + std::to_string(pack.packId));
    const float rowWidth = static_cast<float>(count) * kPackWidth;
    Placement& place = node.GetPlacement();
    place.anchorMin = place.anchorMax = {0.5f, 0};
    // Each pack has a slot of 120 measured from the row's middle, with half a grid step free on
    // either side. For three packs the row is 360 wide, so the slots start at -180, -60 and 60,
    // and neighbours stand one grid step apart.
    place.offsetMin = {-rowWidth / 2 + static_cast<float>(index) * kPackWidth + look::kGrid / 2, 0};
    place.offsetMax = {place.offsetMin.x + kPackWidth - look::kGrid, kPackHeight};
    node.SetBackground({look::kPanelRaised, look::kButtonRadius, look::kBorder, look::kBorderWidth, false});
    Node& icon = node.CreateChild("Icon");
    // Centred in the visible pack, which is one grid step narrower than its slot.
    icon.SetRect((kPackWidth - look::kGrid - kIconSize) / 2, look::kGrid * 2, kIconSize, kIconSize);
    icon.SetPicture("Images/batteries_" + std::to_string(pack.packId));
    icon.GetImage()->raycastTarget = false;
    Node& amount = look::AddLabel(node, "Amount", "x " + std::to_string(pack.amount),
                                  look::Style(look::kCounterSize, look::kGold, HAlign::Center, true));
    // The icon ends at two grid steps plus its size, so the amount begins one step below it.
    amount.SetRect(0, look::kGrid * 3 + kIconSize, kPackWidth - look::kGrid, 36);
}

}  // namespace

Node& PopupSetBuyResultController::Build(Node& parent, GameSoundsController& sounds, std::function<void()> closed) {
    Node& popup = parent.CreateChild(kNodeName);
    popup.SetCentered(kWidth, kHeight);
    look::MakePanel(popup);
    Node& header =
        look::AddKeyLabel(popup, kHeader, kTitleKey, look::Style(look::kTitleSize, look::kText, HAlign::Center, true));
    header.SetRect(look::kMargin, look::kMargin, kWidth - 2 * look::kMargin, kTitleHeight);
    Node& packs = popup.CreateChild(kPacks);
    packs.SetRect(0, kPacksTop, kWidth, kPackHeight);
    auto& controller = popup.AddController<PopupSetBuyResultController>(sounds, header, packs, std::move(closed));
    popup_look::AddOkButton(popup, kWidth, kHeight).SetButton([&controller] { controller.ClosePopup(); });
    // Hidden until ShowResult; the node is returned so that the caller can fetch the controller
    // from it.
    popup.SetActive(false);
    return popup;
}

void PopupSetBuyResultController::ShowResult(int setId, const std::vector<BatteriesPack>& batteries) {
    UpdateSetHeader(setId);
    DrawBatteries(batteries);
    if (OverlayController* overlay = OverlayController::Of(GetNode()))
        overlay->ShowPopup(GetNode());
    else
        GetNode().SetActive(true);
    // Later siblings could otherwise cover the popup, so it is moved to the front on both paths.
    GetNode().MoveToFront();
}

void PopupSetBuyResultController::UpdateSetHeader(int setId) {
    if (Node* header = setHeader_.Get()) header->SetTextParam(BatterySetController::kSetIdParam, std::to_string(setId));
}

void PopupSetBuyResultController::DrawBatteries(const std::vector<BatteriesPack>& batteries) {
    Node* packs = packs_.Get();
    if (!packs) return;
    for (Node* pack : packs->Children()) pack->Destroy();
    // Every pack gets the full count because each works out the row's width for itself; an empty
    // list just leaves the row cleared.
    const int count = static_cast<int>(batteries.size());
    for (int index = 0; index < count; ++index)
        AddPack(*packs, batteries[static_cast<std::size_t>(index)], index, count);
}

void PopupSetBuyResultController::ClosePopup() {
    // Mirrors ShowResult: the popup is closed the same way it was opened, with or without an
    // overlay.
    if (OverlayController* overlay = OverlayController::Of(GetNode()))
        overlay->ClosePopup(GetNode());
    else
        GetNode().SetActive(false);
    // Runs after the popup has been closed, and may be empty.
    if (closed_) closed_();
    sounds_.PlayBtnClickSuccess();
}

}  // namespace dv
