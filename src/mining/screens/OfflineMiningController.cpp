/*
 * Builds the offline-earnings panel hidden in its slot, then fills and opens it when earnings
 * arrive through ShowOfflineMining. Start registers this controller as the view with the engine's
 * OfflineMining and requests the calculation if nothing has been collected yet. The amounts stay
 * in OfflineMining, so both buttons read them back from there: one credits them and closes, the
 * other closes and passes them to the video reward. The controller sits on the slot and not on the
 * panel, because the panel moves to the overlay while it is open.
 */
#include "mining/screens/OfflineMiningController.h"

#include "core/GameDataController.h"
#include "core/Util.h"
#include "kit/Look.h"
#include "kit/NodeLookups.h"
#include "kit/OverlayController.h"
#include "kit/ScreenContext.h"
#include "market/CryptaData.h"
#include "mining/MiningEngineController.h"
#include "mining/screens/MinedCoinsController.h"
#include "platform/ui/Node.h"
#include "sounds/GameSoundsController.h"

namespace dv {

namespace {

constexpr float kWidth = 640;
constexpr float kHeight = 496;
constexpr float kListTop = 116;
// Exactly three rows and the two gaps between them fit; further rows are reached by scrolling.
constexpr float kListHeight = 3 * look::kRowHeight + 2 * look::kGrid;
constexpr float kButtonWidth = 272;
constexpr float kAdIconSize = 32;

// Vertical positions count from the panel's top. The text line ends at 76 + 32 = 108, which leaves
// 8 above the list at kListTop. The total hangs off kListTop + kListHeight, so it moves along when
// the list height changes.
OfflinePanelNodes AddTexts(Node& panel) {
    const float inner = kWidth - 2 * look::kMargin;
    look::AddKeyLabel(panel, "Title", "OFFLINE_TITLE", look::Style(look::kTitleSize, look::kText, HAlign::Center, true))
        .SetRect(look::kMargin, look::kMargin, inner, 48);
    look::AddKeyLabel(panel, "Text", "OFFLINE_TEXT", look::Style(look::kBodySize, look::kTextMuted))
        .SetRect(look::kMargin, 76, inner, 32);
    Node& list = panel.CreateChild(OfflineMiningController::kMinedList);
    list.SetRect(look::kMargin, kListTop, inner, kListHeight);
    list.SetScrollList({look::kGrid, 0});
    Node& total = look::AddKeyLabel(panel, OfflineMiningController::kTotal, "OFFLINE_TOTAL",
                                    look::Style(look::kBodySize, look::kGold, HAlign::Center, true));
    total.SetRect(look::kMargin, kListTop + kListHeight + look::kGrid, inner, 32);
    return {panel, list, total};
}

// The handlers keep a reference to the controller, so it must already exist here and must outlive
// the buttons.
void AddButtons(Node& panel, OfflineMiningController& controller) {
    const float y = kHeight - look::kMargin - look::size::kPrimaryButton;
    // What is left between the two buttons: 640 - 2 * 272 = 96, less both margins. It puts the
    // right edge of the second button exactly one margin from the panel's edge.
    const float gap = kWidth - 2 * look::kMargin - 2 * kButtonWidth;
    Node& collect =
        look::AddButton(panel, OfflineMiningController::kCollectButton, "Images/btn_plain_green", "OFFLINE_COLLECT");
    collect.SetRect(look::kMargin, y, kButtonWidth, look::size::kPrimaryButton);
    collect.SetButton([&controller] { controller.NoBonus(); });
    Node& doubled = look::AddButton(panel, OfflineMiningController::kDoubleButton, "Images/btn_plain_gold",
                                    "OFFLINE_COLLECT_DOUBLE");
    doubled.SetRect(look::kMargin + kButtonWidth + gap, y, kButtonWidth, look::size::kPrimaryButton);
    doubled.SetButton([&controller] { controller.DoubleMining(); });
    // The video's mark, left of the label.
    Node& ad = doubled.CreateChild("AdIcon");
    ad.SetRect(look::kGrid * 2, (look::size::kPrimaryButton - 4 - kAdIconSize) / 2, kAdIconSize, kAdIconSize);
    ad.SetPicture("Images/Icons/play_ad");
    // The icon must not catch presses that are meant for the button under it.
    ad.GetImage()->raycastTarget = false;
    // The icon ends at two grids plus its own size, so starting the label at three grids plus that
    // size keeps one grid between them.
    Require(doubled, "Text").GetPlacement().offsetMin.x = look::kGrid * 3 + kAdIconSize;
}

}  // namespace

// The order matters: the texts give the node references the controller is constructed with, and
// the buttons need the finished controller. The controller goes on the slot, so hiding the panel
// at the end does not switch off the node that carries it.
Node& OfflineMiningController::Build(Node& slot, ScreenContext& context) {
    Node& panel = slot.CreateChild(kPanel);
    panel.SetCentered(kWidth, kHeight);
    look::MakePanel(panel);
    OfflinePanelNodes nodes = AddTexts(panel);
    const OfflinePanelParts parts{context.miningEngineController, context.gameDataController, context.cryptaData,
                                  context.advController, context.kit.sounds};
    auto& controller = slot.AddController<OfflineMiningController>(parts, std::move(nodes));
    AddButtons(panel, controller);
    panel.SetActive(false);
    return panel;
}

// The old screen goes before the next one is built, so no newer panel is registered yet.
OfflineMiningController::~OfflineMiningController() { Earnings().SetPanel(nullptr); }

void OfflineMiningController::Start() {
    // Registered before the calculation is requested, so that its result has a view to go to.
    Earnings().SetPanel(this);
    if (!parts_.data.IsOfflineMiningCollected()) CalculateOfflineMining();
}

void OfflineMiningController::CalculateOfflineMining() { Earnings().CalculateOfflineMining(); }

// Rebuilds the rows from scratch on each call, so repeated offers do not pile up rows. If the list
// node is gone, nothing is shown, not even the panel.
void OfflineMiningController::ShowOfflineMining(const OfflineAmounts& amounts) {
    Node* list = nodes_.minedList.Get();
    if (!list) return;
    for (Node* row : list->Children()) row->Destroy();
    for (const auto& [coinId, amount] : amounts) MinedCoinsController::Build(*list, parts_.crypta, coinId, amount);
    // A list scrolled down in an earlier offer would otherwise open in the middle of the new rows.
    list->GetScrollList()->scrollY = 0;
    ShowTotal(amounts);
    ShowPanel();
}

void OfflineMiningController::NoBonus() {
    CollectOfflineCoinsWithoutDouble();
    ClosePanel();
}

// Credits nothing itself: the pending amounts go to the ad controller along with requester_, which
// identifies this panel's request. The panel is closed before the video starts.
void OfflineMiningController::DoubleMining() {
    ClosePanel();
    parts_.adv.PlayDoubleMiningAdv(Earnings().GetOfflineMinedCryptaList(), requester_);
}

// The coin list shows held amounts only as they change, so the credited coins are redrawn.
void OfflineMiningController::CollectOfflineCoinsWithoutDouble() {
    // Copied before collecting, so the redraw below still knows which coins were credited whatever
    // collecting does to the pending list.
    const OfflineAmounts credited = Earnings().GetOfflineMinedCryptaList();
    Earnings().CollectOfflineCoinsWithoutDouble();
    for (const auto& [coinId, amount] : credited) parts_.engine.UpdateCryptaOnScreen(coinId);
}

// While shown the panel lives on the overlay, away from this node.
void OfflineMiningController::ShowPanel() {
    Node* panel = nodes_.panel.Get();
    OverlayController* overlay = OverlayController::Of(GetNode());
    if (!panel) return;
    if (overlay)
        overlay->ShowPanel(*panel);
    else
        panel->SetActive(true);
}

// Mirrors ShowPanel: a panel opened through the overlay has to be closed through it as well. The
// click sound is played here only on the path without an overlay.
void OfflineMiningController::ClosePanel() {
    Node* panel = nodes_.panel.Get();
    OverlayController* overlay = OverlayController::Of(GetNode());
    if (!panel) return;
    if (overlay) {
        overlay->ClosePanel(*panel);
        return;
    }
    panel->SetActive(false);
    parts_.sounds.PlayBtnClickSuccess();
}

// What the coins would fetch at today's prices: the one figure that adds up different coins.
void OfflineMiningController::ShowTotal(const OfflineAmounts& amounts) {
    Node* total = nodes_.total.Get();
    if (!total) return;
    double worth = 0;
    for (const auto& [coinId, amount] : amounts)
        if (const Crypta* coin = parts_.crypta.FindCoinData(coinId)) worth += amount * coin->GetCryptaPrice().newPrice;
    total->SetTextParam(kTotalParam, Util::FormatNumber(worth) + " $");
}

OfflineMining& OfflineMiningController::Earnings() const { return parts_.engine.GetOfflineMining(); }

}  // namespace dv
