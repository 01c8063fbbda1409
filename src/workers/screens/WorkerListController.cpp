/*
 * Builds the workers panel as a tree of nodes and keeps it in step with the player's money and the
 * workers. Build lets the Add helpers create the parts and note them in Nodes, then hands those
 * references to a controller on the panel. Start draws the rows of the hired workers and sets up a
 * repeating refresh, and Update refreshes the buttons when the money changes. WorkerHire decides
 * about hiring: it is asked in test mode how the button should look and in execute mode when it is
 * pressed. The price is cached in newWorkerPrice_ and must be renewed before the button is
 * redrawn.
 */
#include "workers/screens/WorkerListController.h"

#include <string>

#include "core/GameDataController.h"
#include "core/Scenes.h"
#include "core/Util.h"
#include "kit/CryptaListRedraw.h"
#include "kit/Look.h"
#include "kit/MessagePopups.h"
#include "kit/OverlayController.h"
#include "kit/ScreenContext.h"
#include "platform/ui/Node.h"
#include "platform/ui/UiRuntime.h"
#include "sounds/GameSoundsController.h"
#include "workers/WorkerData.h"
#include "workers/WorkerHire.h"
#include "workers/screens/WorkerCheckboxMaxUpgradeController.h"
#include "workers/screens/WorkerController.h"

namespace dv {

namespace {

constexpr float kPanelY = 104;
constexpr float kWidth = UiRuntime::kCanvasWidth - 2 * look::kMargin;
constexpr float kHeight = UiRuntime::kCanvasHeight - kPanelY - 16;
constexpr float kHeaderHeight = 104;
constexpr float kListWidth = kWidth - 2 * look::kMargin;
constexpr float kCloseSize = 48;
constexpr float kHireWidth = 240;
constexpr float kHireHeight = 64;
// The hire face draws its icon in the left 64 px, and its inactive face a lock in the
// right 40: the texts keep between them.
constexpr float kHireIcon = 64;
constexpr float kHireLock = 40;

// Climbs until the parent is the root, so it returns the node one level below the root: for root >
// scene > panel that is the scene. The search in Of then stays within that scene. A node without a
// parent is returned as it is.
const Node& SceneTop(const Node& anyNode) {
    const Node* top = &anyNode;
    while (top->Parent() && top->Parent()->Parent()) top = top->Parent();
    return *top;
}

void AddHeader(Node& panel, WorkerListController::Nodes& nodes) {
    Node& title = look::AddKeyLabel(panel, "Title", "WORKERS_TITLE",
                                    look::Style(look::kTitleSize, look::kText, HAlign::Left, true));
    title.SetRect(look::kMargin, 12, 440, 44);
    Node& workers = look::AddKeyLabel(panel, WorkerListController::kTotalWorkers, "WORKERS_TOTAL",
                                      look::Style(look::kCaptionSize, look::kTextMuted, HAlign::Left));
    workers.SetRect(look::kMargin, 60, 200, 28);
    // A placeholder: Start puts the real count in, as it does for the mined total below.
    workers.SetTextParam("workeramount", "0");
    nodes.totalWorkers = workers;
    Node& mined = look::AddKeyLabel(panel, WorkerListController::kTotalMined, "WORKERS_TOTAL_MINED",
                                    look::Style(look::kCaptionSize, look::kGold, HAlign::Left));
    mined.SetRect(look::kMargin + 208, 60, 360, 28);
    mined.SetTextParam("totalmined", "0");
    nodes.totalMined = mined;
}

void AddHireButton(Node& panel, WorkerListController::Nodes& nodes) {
    Node& button = panel.CreateChild(WorkerListController::kHireButton);
    // Placed from the right edge: the close button's width, a gap of 16, then this button.
    button.SetRect(kWidth - look::kMargin - kCloseSize - 16 - kHireWidth, 20, kHireWidth, kHireHeight);
    button.SetPicture(WorkerListController::kHirePicture);
    // No action yet. The first UpdateHireButton sets one, since hireActive_ is still empty then.
    button.SetButton({});
    // 240 - 64 - 40 leaves 136 px for both texts.
    const float textWidth = kHireWidth - kHireIcon - kHireLock;
    Node& label = look::AddKeyLabel(button, "Text", "WORKERS_HIRE",
                                    look::Style(look::kCaptionSize, look::kText, HAlign::Center, true));
    label.SetRect(kHireIcon, 4, textWidth, 24);
    Node& price = look::AddLabel(button, "Price", "", look::Style(look::kBodySize, look::kText, HAlign::Center, true));
    price.SetRect(kHireIcon, 26, textWidth, 28);
    nodes.hireButton = button;
    nodes.hirePrice = price;
}

void AddCloseButton(Node& panel, UiRuntime& ui) {
    Node& close = panel.CreateChild(OverlayController::kCloseButton);
    close.SetRect(kWidth - look::kMargin - kCloseSize, 28, kCloseSize, kCloseSize);
    close.SetPicture("Images/Icons/close");
    // The closure keeps references to the panel and the runtime. The panel is the button's own
    // parent. The tweens are killed after the panel has closed and before the home scene is
    // loaded.
    close.SetButton([&ui, &panel] {
        if (auto* overlay = OverlayController::Of(panel)) overlay->ClosePanel(panel);
        ui.GetTweens().KillAll();
        ui.Scenes().LoadScene(scenes::kHome);
    });
}

void AddList(Node& panel, WorkerListController::Nodes& nodes) {
    const float listHeight = kHeight - kHeaderHeight - look::kGrid * 2;
    Node& list = panel.CreateChild(WorkerListController::kList);
    list.SetRect(look::kMargin, kHeaderHeight, kListWidth, listHeight);
    list.SetScrollList({look::kGrid, 0});
    nodes.list = list;

    // The notice covers the same rectangle as the list, because it stands in for the rows when
    // nobody is hired. DrawWorkerList decides whether it shows.
    Node& notice = panel.CreateChild(WorkerListController::kNoWorkers);
    notice.SetRect(look::kMargin, kHeaderHeight, kListWidth, listHeight);
    Node& icon = notice.CreateChild("Icon");
    icon.SetRect(kListWidth / 2 - 48, listHeight / 2 - 112, 96, 96);
    icon.SetPicture("Images/Icons/workers");
    Node& text = look::AddKeyLabel(notice, "Text", "WORKERS_NONE", look::Style(look::kBodySize, look::kTextMuted));
    text.SetRect(0, listHeight / 2, kListWidth, 40);
    notice.SetActive(false);
    nodes.noWorkers = notice;
    // The template hangs under the panel and not under the list: DrawWorkerList destroys the
    // list's children and would take the template with them.
    Node& rowTemplate = WorkerController::BuildTemplate(panel, kListWidth);
    // Each row is a copy of the template: its parts are checked here, once.
    for (const std::string& part : WorkerController::RowParts()) Require(rowTemplate, part);
    nodes.rowTemplate = rowTemplate;
}

}  // namespace

Node& WorkerListController::Build(Node& parent, ScreenContext& context) {
    Node& panel = parent.CreateChild(kNodeName);
    panel.SetRect(look::kMargin, kPanelY, kWidth, kHeight);
    look::MakePanel(panel);
    Nodes nodes;
    AddHeader(panel, nodes);
    // The checkbox starts 16 px after the mined total (208 + 360 + 16 = 584) and its width ends it
    // 32 px before the hire button, so moving either neighbour means changing these numbers too.
    WorkerCheckboxMaxUpgradeController::Build(panel, context.itemPurchase, context.kit.sounds)
        .SetRect(look::kMargin + 584, 28, kWidth - look::kMargin * 2 - kCloseSize - kHireWidth - 600 - 32, 48);
    AddHireButton(panel, nodes);
    AddCloseButton(panel, context.kit.ui);
    AddList(panel, nodes);
    const Rules rules{context.gameDataController, context.workerHire, context.workerData, context.scheduler,
                      context.kit.sounds};
    const WorkerController::Rules rows{context.clock,      context.random,       context.gameDataController,
                                       context.workerData, context.itemPurchase, context.miningData,
                                       context.kit.sounds};
    // The controller takes its own copy of nodes, so the helpers above must have filled it by now.
    panel.AddController<WorkerListController>(rules, rows, nodes);
    panel.SetActive(false);
    return panel;
}

// Gives null both when the scene has no such panel and when the panel carries no controller of
// this type.
WorkerListController* WorkerListController::Of(const Node& anyNode) {
    Node* panel = SceneTop(anyNode).Find(kNodeName);
    return panel ? panel->GetController<WorkerListController>() : nullptr;
}

void WorkerListController::OnShown() { newWorkerPrice_ = GetNewWorkerPrice(); }

// A refused hire and a row's unaffordable next level show the frame's popups, found when pressed.
std::vector<std::string> WorkerListController::LookedUpNames() const {
    return {MessagePopups::kCantHireNewWorker, MessagePopups::kNextLevelNotEnoughMoney};
}

// Everything is drawn once here. The repeating task below refreshes buttons and mined amounts but
// adds no rows and leaves the worker count alone; a hire updates those itself.
void WorkerListController::Start() {
    DrawWorkerList();
    UpdateTotalWorkersAmount();
    UpdateTotalMinedAmount();
    Scheduler& scheduler = rules_.scheduler;
    // Each row's tally moves with the total, at the pace of the workers' passes, so the
    // rows never lag behind the sum they make.
    Track(scheduler, scheduler.Repeat(kPanelButtonsSeconds, kPanelButtonsSeconds, [this] {
        UpdatePanelButtons();
        UpdateTotalMinedAmount();
        UpdateMinedDataOfRows();
    }));
}

void WorkerListController::Update(double) {
    const double money = rules_.data.GetPlayerMoney();
    // shownMoney_ starts at -1, so the first frame with a balance of zero or more refreshes the
    // buttons. After that an unchanged balance costs one comparison instead of a test purchase per
    // row.
    if (money == shownMoney_) return;
    shownMoney_ = money;
    UpdatePanelButtons();
}

// Has a side effect: when no further worker can be hired it hides the hire button and returns 0 as
// the price.
double WorkerListController::GetNewWorkerPrice() {
    const WorkerHire& hire = rules_.hire;
    if (!hire.IsNewWorkerAvailable()) {
        if (Node* button = nodes_.hireButton.Get()) button->SetActive(false);
        return 0;
    }
    return hire.GetNewWorkerPrice();
}

void WorkerListController::DrawWorkerList() {
    if (Node* list = nodes_.list.Get())
        for (Node* row : list->Children()) row->Destroy();
    const int hired = rules_.data.GetWorkersAmount();
    if (Node* notice = nodes_.noWorkers.Get()) notice->SetActive(hired == 0);
    // Worker ids start at 1, so three hired workers give Worker_1 to Worker_3. With none hired the
    // loop does nothing and the notice is shown instead.
    for (int id = 1; id <= hired; ++id) AddRow(id);
    UpdateHireButton();
}

void WorkerListController::AddRow(int workerId) {
    Node* list = nodes_.list.Get();
    Node* rowTemplate = nodes_.rowTemplate.Get();
    const auto& workers = rules_.workers.GetWorkerList();
    // Without this check at() below would throw for an id that is not in the worker list; as it
    // is, no row is added.
    if (!list || !rowTemplate || !workers.count(workerId)) return;
    Node& row = rowTemplate->CloneUnder(*list);
    row.SetName("Worker_" + std::to_string(workerId));
    row.SetActive(true);
    // The row's controller keeps a reference to the worker, so that entry must outlive the row.
    // The popup is handed over as it is now, so SetItemPopup has to come before the rows are
    // drawn.
    WorkerController::AddTo(row, rows_, workers.at(workerId), itemPopup_);
}

// The look and the action change together, and only when the look must change, so a
// click runs exactly the action its look promises.
void WorkerListController::UpdateHireButton() {
    Node* button = nodes_.hireButton.Get();
    if (!button) return;
    const ActionResult test = rules_.hire.HireNewWorker(ActionMode::Test);
    if (test.outcome == ActionOutcome::MaximumReached) {
        button->SetActive(false);
        return;
    }
    // Written on every call, before the early return below, because the price can change while the
    // button stays affordable.
    if (Node* price = nodes_.hirePrice.Get()) price->SetLabel(Util::FormatNumber(newWorkerPrice_) + "$");
    const bool affordable = test.IsDone();
    // An empty hireActive_ equals neither true nor false, so the first call gets through and sets
    // both picture and action.
    if (hireActive_ == affordable) return;
    hireActive_ = affordable;
    button->SetPicture(affordable ? kHirePicture : kHireInactivePicture);
    look::ShowAffordable(*button, nodes_.hirePrice.Get(), nullptr, affordable, look::kText);
    // The inactive button tests the hire again when pressed, so the popup reports the shortfall of
    // that moment and not of the last redraw.
    if (affordable)
        button->SetButton([this] { HireNewWorker(); });
    else
        button->SetButton([this] { PopupCantHireNewWorker(rules_.hire.HireNewWorker(ActionMode::Test)); });
}

// The money may have gone since the button was drawn: then the press is refused as such.
void WorkerListController::HireNewWorker() {
    const ActionResult hired = rules_.hire.HireNewWorker();
    if (!hired.IsDone()) {
        // PopupCantHireNewWorker plays the failure sound itself, so the other branch plays it only
        // for refusals without a popup.
        if (hired.outcome == ActionOutcome::NotEnough)
            PopupCantHireNewWorker(hired);
        else
            rules_.sounds.PlayBtnClickFailure();
        // The refused press shows that the button may be out of date, so it is drawn again.
        UpdatePanelButtons();
        return;
    }
    rules_.sounds.PlayBtnClickSuccess();
    // The newest worker's id equals the new count: with two hired before, the count is now 3 and
    // row 3 is added at the end.
    const int workerId = rules_.data.GetWorkersAmount();
    // Must precede UpdatePanelButtons, which prints the cached price. After the last possible hire
    // it also hides the button.
    newWorkerPrice_ = GetNewWorkerPrice();
    if (Node* notice = nodes_.noWorkers.Get()) notice->SetActive(false);
    AddRow(workerId);
    UpdatePanelButtons();
    UpdateTotalWorkersAmount();
    if (coinList_) coinList_->DrawCryptaList();
}

void WorkerListController::PopupCantHireNewWorker(const ActionResult& refused) {
    rules_.sounds.PlayBtnClickFailure();
    MessagePopups::ShowRefusal(GetNode(), MessagePopups::kCantHireNewWorker, refused);
}

void WorkerListController::UpdateTotalWorkersAmount() {
    if (Node* label = nodes_.totalWorkers.Get())
        label->SetTextParam("workeramount", std::to_string(rules_.data.GetWorkersAmount()));
}

void WorkerListController::UpdateTotalMinedAmount() {
    if (Node* label = nodes_.totalMined.Get())
        label->SetTextParam("totalmined", Util::FormatNumber(rules_.workers.GetTotalWorkerMined()));
}

void WorkerListController::UpdatePanelButtons() {
    UpdateHireButton();
    for (WorkerController* row : Rows()) row->UpdateUpgradeBtn();
}

void WorkerListController::UpdateMinedDataOfRows() {
    for (WorkerController* row : Rows()) row->UpdateMinedData();
}

// Collected afresh from the list's children on each call, so destroyed rows leave no stale entries
// as long as callers don't keep the result. Children without a WorkerController are skipped, and a
// missing list gives an empty result.
std::vector<WorkerController*> WorkerListController::Rows() const {
    std::vector<WorkerController*> rows;
    if (Node* list = nodes_.list.Get())
        for (Node* row : list->Children())
            if (auto* controller = row->GetController<WorkerController>()) rows.push_back(controller);
    return rows;
}

}  // namespace dv
