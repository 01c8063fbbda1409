/*
 * Builds the row template of the workers list and runs one row per hired worker. AddTo binds a
 * cloned row to its worker; Start then wires the row's press and fills in the texts, and Update
 * moves the progress bar. The row and its upgrade button both judge by TestUpgrade, a trial
 * purchase, but react differently when money is short: the button still opens the item shop, while
 * the row shows the refusal.
 */
#include "workers/screens/WorkerController.h"

#include <string>

#include "core/GameDataController.h"
#include "core/Util.h"
#include "items/ItemPurchase.h"
#include "kit/Look.h"
#include "kit/MessagePopups.h"
#include "kit/NodeLookups.h"
#include "kit/PopupNextLevelNotEnoughMoneyController.h"
#include "mining/MiningData.h"
#include "platform/Clock.h"
#include "platform/Random.h"
#include "platform/ui/Node.h"
#include "sounds/GameSoundsController.h"
#include "workers/Worker.h"
#include "workers/WorkerData.h"
#include "workers/screens/PopupSelectUpgradeItemController.h"

namespace dv {

namespace {

constexpr float kRowPad = 12;
constexpr float kAvatarSize = 56;
// 12 + 56 + 16 = 84: the text begins 16 units right of the avatar.
constexpr float kTextX = kRowPad + kAvatarSize + 16;
constexpr float kNameWidth = 420;
constexpr float kBarHeight = 14;
// The name column ends at 84 + 420 = 504, which leaves 36 units before this one.
constexpr float kMinedX = 540;
constexpr float kMinedWidth = 340;
constexpr float kButtonWidth = 240;
// The button face draws its icon in the left 64 px, and its inactive face a lock in the
// right 40: the label keeps between them.
constexpr float kButtonIcon = 64;
constexpr float kButtonLock = 40;

constexpr const char* kActivePicture = "Images/home_upgrade_player";
constexpr const char* kInactivePicture = "Images/home_upgrade_player_inactive";

void AddProgressBar(Node& bg) {
    Node& back = bg.CreateChild("ProgressBack");
    back.SetRect(kTextX, 46, kNameWidth, kBarHeight);
    back.SetPicture("Images/bar_back");
    // The bar's pictures ignore presses, so a press on them reaches the row's face behind.
    back.GetImage()->raycastTarget = false;
    Node& bar = back.CreateChild("Progress");
    bar.Fill(2);
    bar.SetPicture("Images/bar_green");
    bar.GetImage()->raycastTarget = false;
}

void AddUpgradeButton(Node& bg, float width) {
    Node& button = bg.CreateChild("Upgrade");
    // Placed from the given width and not by an anchor, so width has to match the real row, or the
    // button misses the right edge.
    button.SetRect(width - kRowPad - kButtonWidth, (look::kRowHeight - look::size::kRowButton) / 2 + 2, kButtonWidth,
                   look::size::kRowButton);
    button.SetPicture(kActivePicture);
    // Empty for now: UpdateUpgradeBtn sets the real handler once a worker is bound.
    button.SetButton({});
    Node& level = look::AddKeyLabel(button, "Level", WorkerController::kLevelKey,
                                    look::Style(look::kBodySize, look::kText, HAlign::Center, true));
    // Between icon and lock the label gets 240 - 64 - 40 = 136 units.
    level.SetRect(kButtonIcon, 2, kButtonWidth - kButtonIcon - kButtonLock, look::size::kRowButton - 10);
    level.SetTextParam("workerlevel", "2");
}

}  // namespace

Node& WorkerController::BuildTemplate(Node& parent, float width) {
    Node& row = parent.CreateChild(kTemplateName);
    // The right edge follows the parent's width, while the height is fixed by the offset.
    row.GetPlacement().anchorMax = {1, 0};
    row.GetPlacement().offsetMax = {0, look::kRowHeight};

    Node& bg = row.CreateChild(kBg);
    bg.Fill();
    bg.SetBackground({look::kPanelRaised, look::kButtonRadius, look::kBorder, look::kBorderWidth});
    // The face is the screen's way to ask for the next level; the row's controller decides.
    bg.SetButton({});

    Node& avatar = bg.CreateChild("Avatar");
    avatar.SetRect(kRowPad, (look::kRowHeight - kAvatarSize) / 2, kAvatarSize, kAvatarSize);
    avatar.SetBackground({look::kPanel, look::kButtonRadius, look::kBorder, look::kBorderWidth, false});
    avatar.SetPicture("Images/Workers/worker1");
    avatar.GetImage()->raycastTarget = false;

    Node& name = look::AddLabel(bg, "IdName", "", look::Style(look::kBodySize, look::kText, HAlign::Left, true));
    name.SetRect(kTextX, 6, kNameWidth, 36);
    AddProgressBar(bg);

    Node& mined = look::AddKeyLabel(bg, "TotalMined", "WORKER_TOTAL_MINED",
                                    look::Style(look::kBodySize, look::kGold, HAlign::Left));
    mined.SetRect(kMinedX, 0, kMinedWidth, look::kRowHeight);
    mined.SetTextParam("workertotalmined", "0$");

    AddUpgradeButton(bg, width);
    // The template stays hidden and serves only as the source of the rows.
    row.SetActive(false);
    return row;
}

// The mining time is split into kProgressSteps equal waits, which become the pause between two bar
// steps in Update.
WorkerController::WorkerController(const Rules& rules, Nodes nodes, const Worker& worker)
    : rules_(rules),
      nodes_(nodes),
      worker_(worker),
      progressRate_(rules.mining.GetWorkerMiningTime() / kProgressSteps) {}

// Looked up once on the fresh clone: the rows refresh their figures on timers and their bars every frame.
WorkerController& WorkerController::AddTo(Node& row, const Rules& rules, const Worker& worker, NodeRef itemPopup) {
    auto part = [&row](const char* path) { return NodeRef(Require(row, path)); };
    // The order must match the fields of Nodes: all the values are NodeRefs, so two swapped
    // entries would still compile.
    const Nodes nodes{part(kBg),       part(kIdName),  part(kAvatar), part(kTotalMined),
                      part(kProgress), part(kUpgrade), part(kLevel),  itemPopup};
    return row.AddController<WorkerController>(rules, nodes, worker);
}

int WorkerController::WorkerId() const { return worker_.GetId(); }

void WorkerController::Start() {
    // A random first fill keeps rows that start together from moving in step.
    if (Node* progress = nodes_.progress.Get()) progress->GetImage()->fill = rules_.random.RangeF(0, kProgressStartMax);
    if (Node* bg = nodes_.bg.Get()) bg->SetButton([this] { PressRow(); });
    UpdateWorkerData();
}

// One step per frame at most: a slow frame stretches the loop rather than jumping it.
void WorkerController::Update(double) {
    Node* progress = nodes_.progress.Get();
    if (!progress) return;
    float& fill = progress->GetImage()->fill;
    const double now = rules_.clock.GameTime();
    if (now > nextStep_) {
        // Counted from now and not from the missed due time: with a wait of 0.5, a step due at 10
        // but reached at 12 adds one step and sets the next for 12.5.
        nextStep_ = now + progressRate_;
        fill += kProgressStep;
    }
    // The bar wraps at the same limit that bounds the random start, so a fresh row never begins
    // beyond it.
    if (fill > kProgressStartMax) fill = 0;
}

void WorkerController::UpdateWorkerData() {
    const int id = WorkerId();
    if (Node* name = nodes_.idName.Get()) name->SetLabel(std::to_string(id) + ". " + worker_.GetName());
    UpdateMinedData();
    // The button names the level to be reached: a worker at level 3 shows 4.
    if (Node* level = nodes_.level.Get())
        level->SetTextParam("workerlevel", std::to_string(rules_.data.GetWorkerLevel(id) + 1));
    if (Node* avatar = nodes_.avatar.Get())
        avatar->SetPicture("Images/Workers/worker" + std::to_string(worker_.GetPicId()));
    UpdateUpgradeBtn();
}

// Kept apart from UpdateWorkerData so that the mined figure can be refreshed without running a
// trial purchase.
void WorkerController::UpdateMinedData() {
    if (Node* mined = nodes_.totalMined.Get())
        mined->SetTextParam("workertotalmined", Util::FormatNumber(rules_.workers.GetMinedAmount(WorkerId())) + "$");
}

ActionResult WorkerController::TestUpgrade() const { return rules_.purchase.BuyNextItem(WorkerId(), ActionMode::Test); }

void WorkerController::UpdateUpgradeBtn() {
    Node* button = nodes_.upgrade.Get();
    Node* level = nodes_.level.Get();
    // Picture, handler and text change together, so with either node gone the button is left as it
    // is.
    if (!button || !level) return;
    const ActionResult test = TestUpgrade();
    if (test.outcome == ActionOutcome::MaximumReached) {
        // At the maximum there is nothing left to sell: the handler is emptied and the text
        // carries no level.
        button->SetButton({});
        button->SetPicture(kInactivePicture);
        level->SetTextKey(kMaxKey);
        return;
    }
    // Puts the level text back in case an earlier refresh had set the maximum one.
    level->SetTextKey(kLevelKey);
    level->SetTextParam("workerlevel", std::to_string(rules_.data.GetWorkerLevel(WorkerId()) + 1));
    // Affordable or not, the shop opens: it refuses what the money does not cover.
    button->SetPicture(test.IsDone() ? kActivePicture : kInactivePicture);
    button->SetButton([this] { UpgradeWorker(); });
}

// Only opens the shop for this worker; nothing is bought here. Without the popup, the click sound
// is all that happens.
void WorkerController::UpgradeWorker() {
    rules_.sounds.PlayBtnClickSuccess();
    Node* node = nodes_.itemPopup.Get();
    if (auto* popup = node ? node->GetController<PopupSelectUpgradeItemController>() : nullptr)
        popup->ShowFor(WorkerId());
}

void WorkerController::UpgradeNotAvailable(const ActionResult& refused) {
    rules_.sounds.PlayBtnClickFailure();
    Node* popup = MessagePopups::Find(GetNode(), MessagePopups::kNextLevelNotEnoughMoney);
    if (!popup) return;
    // The price is handed over before the popup is shown, so it is in place when the popup opens.
    if (auto* controller = popup->GetController<PopupNextLevelNotEnoughMoneyController>())
        controller->nextLevelPrice = refused.price;
    MessagePopups::ShowRefusal(GetNode(), MessagePopups::kNextLevelNotEnoughMoney, refused);
}

// Tests afresh on each press, since the money may have changed after the button was last drawn. An
// affordable level opens the shop and a lack of money shows the refusal with its price; other
// outcomes, such as the maximum, do nothing and make no sound.
void WorkerController::PressRow() {
    const ActionResult test = TestUpgrade();
    if (test.IsDone())
        UpgradeWorker();
    else if (test.outcome == ActionOutcome::NotEnough)
        UpgradeNotAvailable(test);
}

}  // namespace dv
