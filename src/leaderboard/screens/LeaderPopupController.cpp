/*
 * Shows the top list in a popup, one row per player, or a message when no list came. Each opening
 * clears the previous state, registers the popup as the leaderboard client's view and asks for the
 * list. The client answers through DrawTopList or ShowNoInternet, either at once or after a
 * download. Work that may change the node tree goes through WhenFree, which puts it off while the
 * runtime is busy. Hiding or destroying the popup unregisters the view.
 */
#include "leaderboard/screens/LeaderPopupController.h"

#include "kit/Look.h"
#include "kit/NodeLookups.h"
#include "kit/OverlayController.h"
#include "kit/PopupLook.h"
#include "platform/sdl/AssetPaths.h"
#include "platform/ui/Node.h"
#include "platform/ui/UiRuntime.h"
#include "sounds/GameSoundsController.h"

namespace dv {

namespace {

constexpr float kWidth = 720;
// Clear of the top bar above and the navigation below.
constexpr float kHeight = 512;
constexpr float kHeaderHeight = 96;
constexpr float kInner = kWidth - 2 * look::kMargin;
constexpr float kFlagWidth = 48;
constexpr float kFlagHeight = 32;
constexpr float kMoneyWidth = 200;
// Room for "#100." at body size.
constexpr float kRankWidth = 72;
constexpr float kOwnBorderWidth = 3;

Node& BuildRowTemplate(Node& popup) {
    // Placed under the popup and not under the list, because DrawRows destroys all the list's
    // children before it clones this row.
    Node& row = popup.CreateChild(LeaderPopupController::kTemplateName);
    row.SetRect(0, 0, kInner, look::kRowHeight);
    row.SetBackground({look::kPanelRaised, look::kButtonRadius, look::kBorder, look::kBorderWidth, false});
    Node& flag = row.CreateChild(LeaderPopupController::kRowFlag);
    flag.SetRect(look::kGrid * 2, (look::kRowHeight - kFlagHeight) / 2, kFlagWidth, kFlagHeight);
    flag.SetPicture(LeaderRows::kUnknownFlag);
    flag.GetImage()->raycastTarget = false;
    const float rankX = look::kGrid * 4 + kFlagWidth;
    look::AddLabel(row, LeaderPopupController::kRowRank, "",
                   look::Style(look::kBodySize, look::kTextMuted, HAlign::Left, true))
        .SetRect(rankX, 0, kRankWidth, look::kRowHeight);
    // The name's own text, so its direction stays inside it.
    const float nameX = rankX + kRankWidth + look::kGrid;
    // The name gets the width left between rank and money: it ends two grid steps before the
    // money, which itself ends two before the row's edge.
    look::AddLabel(row, LeaderPopupController::kRowName, "",
                   look::Style(look::kBodySize, look::kText, HAlign::Left, true))
        .SetRect(nameX, 0, kInner - nameX - kMoneyWidth - look::kGrid * 4, look::kRowHeight);
    look::AddLabel(row, LeaderPopupController::kRowMoney, "",
                   look::Style(look::kBodySize, look::kGold, HAlign::Right, true))
        .SetRect(kInner - kMoneyWidth - look::kGrid * 2, 0, kMoneyWidth, look::kRowHeight);
    // The template itself is never shown; DrawRows activates each copy.
    row.SetActive(false);
    return row;
}

}  // namespace

Node& LeaderPopupController::Build(Node& parent, LeaderboardController& leaderboard, GameSoundsController& sounds) {
    Node& popup = parent.CreateChild(kNodeName);
    popup.SetCentered(kWidth, kHeight);
    look::MakePanel(popup);
    Node& rowTemplate = BuildRowTemplate(popup);
    // Every drawn row is a copy of the template: its parts are checked here, once.
    for (const char* part : {kRowRank, kRowName, kRowMoney, kRowFlag}) Require(rowTemplate, part);
    Node& list = popup.CreateChild(kList);
    list.SetRect(look::kMargin, kHeaderHeight, kInner, kHeight - kHeaderHeight - look::kMargin);
    list.SetScrollList({look::kGrid, 0});
    list.SetActive(false);
    TextStyle message = look::Style(look::kBodySize, look::kTextMuted);
    message.wrap = true;
    Node& noInternet = look::AddKeyLabel(popup, kNoInternet, "TOPLIST_NO_INTERNET", message);
    // Centred in height: it runs from 208 to 304 of the popup's 512.
    noInternet.SetRect(look::kMargin, kHeight / 2 - 48, kInner, 96);
    noInternet.SetActive(false);
    // Added before the title and cross, because the cross's handler captures this controller.
    auto& controller =
        popup.AddController<LeaderPopupController>(leaderboard, sounds, Nodes{list, noInternet, rowTemplate});
    popup_look::AddTitleAndCross(popup, kWidth, "TOPLIST_TITLE", [&controller] { controller.ClosePopup(); });
    popup.SetActive(false);
    return popup;
}

// The client outlives every screen: it must not call a popup that is gone.
LeaderPopupController::~LeaderPopupController() { OnHidden(); }

// Only asks the overlay to show the popup; the list is requested from OnShown.
void LeaderPopupController::ShowPopup() {
    sounds_.PlayBtnClickSuccess();
    if (OverlayController* overlay = OverlayController::Of(GetNode())) overlay->ShowPopup(GetNode());
}

void LeaderPopupController::ClosePopup() {
    sounds_.PlayBtnClickSuccess();
    if (OverlayController* overlay = OverlayController::Of(GetNode())) overlay->ClosePopup(GetNode());
}

// Nodes are not added while the tree is walked: then the frame's deferred step does it.
void LeaderPopupController::WhenFree(std::function<void(LeaderPopupController&)> action) {
    UiRuntime* runtime = Runtime();
    if (!runtime || !runtime->IsBusy()) {
        action(*this);
        return;
    }
    // Holds a NodeRef and not this, and looks the controller up again when it runs, so the action
    // is dropped if the popup has been destroyed in the meantime.
    runtime->Defer([ref = NodeRef(GetNode()), action = std::move(action)] {
        Node* node = ref.Get();
        if (auto* popup = node ? node->GetController<LeaderPopupController>() : nullptr) action(*popup);
    });
}

// Hides both parts first, so neither the old rows nor an old message shows while a download is
// under way.
void LeaderPopupController::OnShown() {
    SetShown(nodes_.noInternet, false);
    SetShown(nodes_.list, false);
    WhenFree([](LeaderPopupController& popup) { popup.Open(); });
}

// The view must be set first: with a fresh cache or no network, OpenTopList calls it before
// returning. The returned state can be ignored, since the view hears the outcome anyway.
void LeaderPopupController::Open() {
    leaderboard_.SetView(this);
    leaderboard_.OpenTopList();
}

// A list that arrives after closing is cached, not drawn.
void LeaderPopupController::OnHidden() { leaderboard_.SetView(nullptr); }

void LeaderPopupController::DrawTopList(const LeaderList& list) {
    // The rows are worked out now and moved into the action, because list belongs to the client
    // and may be replaced before a deferred drawing runs.
    auto rows =
        LeaderRows::Of(list, leaderboard_.Uploaded(), [](const std::string& name) { return AssetExists(name); });
    WhenFree([rows = std::move(rows)](LeaderPopupController& popup) { popup.DrawRows(rows); });
}

void LeaderPopupController::DrawRows(const std::vector<LeaderRow>& rows) {
    Node* list = nodes_.list.Get();
    Node* rowTemplate = nodes_.rowTemplate.Get();
    if (!list || !rowTemplate) return;
    SetShown(nodes_.noInternet, false);
    list->SetActive(true);
    // Without this a second drawing would add its rows to those of the first.
    for (Node* row : list->Children()) row->Destroy();
    int index = 0;
    for (const LeaderRow& drawn : rows) {
        Node& row = rowTemplate->CloneUnder(*list);
        // Names count from 1 in list order: the prefix followed by 1, then 2, and so on.
        row.SetName(kRowPrefix + std::to_string(++index));
        Require(row, kRowRank).SetLabel(drawn.rank);
        Node& name = Require(row, kRowName);
        name.SetLabel(drawn.name);
        Require(row, kRowMoney).SetLabel(drawn.money);
        Require(row, kRowFlag).SetPicture(drawn.flag);
        // At most one row is marked, since LeaderRows picks only the nearest money among the
        // matching rows.
        if (drawn.own) MarkOwn(row, name);
        row.SetActive(true);
    }
}

// The player's own row: a gold frame and a gold name.
void LeaderPopupController::MarkOwn(Node& row, Node& name) {
    // A row without a background, or a name without a text part, just goes without that half of
    // the marking.
    if (BackgroundPart* background = row.GetBackground()) {
        background->border = look::kGold;
        background->borderWidth = kOwnBorderWidth;
    }
    if (TextPart* text = name.GetText()) text->style.color = look::kGold;
}

// Leaves the list alone, as OnShown has already hidden it; DrawRows hides this message again when
// a list is drawn.
void LeaderPopupController::ShowNoInternet() {
    WhenFree([](LeaderPopupController& popup) { SetShown(popup.nodes_.noInternet, true); });
}

// Does nothing once the node behind the reference is gone.
void LeaderPopupController::SetShown(const NodeRef& part, bool shown) {
    if (Node* node = part.Get()) node->SetActive(shown);
}

}  // namespace dv
