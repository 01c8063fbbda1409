/*
 * Runs the tutorial of one screen: it prints the guide's text, lifts real controls above the
 * dimmed background and moves on when the step's condition is met. Start loads the shared step,
 * and ShowTutorialStep draws it if it belongs to this screen. The next button, the lifted controls
 * and the coin check in Update advance the step, which is stored before the next one is drawn.
 * Lifted controls are borrowed: `lifted_` remembers where each one came from, and PutBack returns
 * them before another step is shown. Callbacks that may outlive the screen hold node references
 * and look the controller up again.
 */
#include "tutorial/screens/TutorialController.h"

#include "core/Scenes.h"
#include "kit/Look.h"
#include "kit/ScreenContext.h"
#include "market/CryptaData.h"
#include "platform/Localization.h"
#include "platform/text/Graphemes.h"
#include "platform/text/Utf8.h"
#include "platform/ui/Node.h"
#include "platform/ui/UiRuntime.h"
#include "sounds/GameSoundsController.h"
#include "tutorial/Tutorial.h"

namespace dv {

namespace {

constexpr float kDialogWidth = 840;
constexpr float kDialogHeight = 200;
constexpr float kDialogY = 12;
constexpr float kCharacterWidth = 150;
constexpr float kCharacterHeight = 184;
constexpr float kInset = 16;
// The character ends at 16 + 150 = 166, so the text starts at 182, one inset further on.
constexpr float kTextX = kCharacterWidth + kInset * 2;
constexpr float kTextWidth = kDialogWidth - kTextX - look::kMargin;
constexpr float kTextHeight = 116;
constexpr float kButtonWidth = 200;
constexpr float kButtonY = kDialogHeight - look::size::kPrimaryButton - 12;
constexpr const char* kSoloDialogKey = "SOLODIALOG1";

// One user-perceived character at a time, so no half-drawn letter or cluster is ever shown.
Routine PrintText(Scheduler& scheduler, NodeRef label, std::u32string text) {
    // Each end is the length of the text up to and including one cluster. For "e", a combining
    // accent and "a" the ends are 2 and 3, so the accent appears together with its letter.
    const std::vector<std::size_t> ends = GraphemeEnds(text);
    for (std::size_t i = 0; i < ends.size(); ++i) {
        // No wait before the first character: a text of 20 takes 19 waits, 0.95 seconds.
        if (i > 0) co_await scheduler.Wait(TutorialSteps::kPrintSecondsPerCharacter);
        // Looked up again after each wait, since the label may have gone with its screen in the
        // meantime.
        Node* node = label.Get();
        if (!node) co_return;
        node->SetLabel(EncodeUtf8(std::u32string_view(text).substr(0, ends[i])));
    }
}

// The three dialog buttons share this one rectangle, so no more than one of them may be active at
// a time. ShowDialog and ShowNotificationTutorial see to that.
Node& AddDialogButton(Node& dialog, const char* name, const char* picture, const char* key) {
    Node& button = look::AddButton(dialog, name, picture, key);
    button.SetRect(kDialogWidth - look::kMargin - kButtonWidth, kButtonY, kButtonWidth, look::size::kPrimaryButton);
    return button;
}

TutorialController* Of(const NodeRef& layer) {
    Node* node = layer.Get();
    return node ? node->GetController<TutorialController>() : nullptr;
}

// The dimmed background, the holder of what a step lifts, and the guide's dialog above both.
TutorialController::Nodes AddLayerParts(Node& layer) {
    Node& dim = layer.CreateChild(TutorialController::kDialogBg);
    dim.Fill();
    dim.SetBackground({look::kMembrane, 0});
    Node& lifted = layer.CreateChild(TutorialController::kLifted);
    lifted.Fill();
    Node& dialog = layer.CreateChild(TutorialController::kDialog);
    dialog.SetRect((UiRuntime::kCanvasWidth - kDialogWidth) / 2, kDialogY, kDialogWidth, kDialogHeight);
    look::MakePanel(dialog, look::kPanelRaised);
    dialog.GetBackground()->border = look::kGold;
    Node& character = dialog.CreateChild(TutorialController::kCharacter);
    character.SetPicture(TutorialController::kCharacterPicture);
    character.GetImage()->raycastTarget = false;
    character.SetRect(kInset, (kDialogHeight - kCharacterHeight) / 2, kCharacterWidth, kCharacterHeight);
    TextStyle style = look::Style(look::kBodySize, look::kText, HAlign::Start);
    style.wrap = true;
    style.vAlign = VAlign::Top;
    Node& text = look::AddLabel(dialog, TutorialController::kDialogText, "", style);
    text.SetRect(kTextX, kInset, kTextWidth, kTextHeight);
    Node& next = AddDialogButton(dialog, TutorialController::kNextButton, "Images/btn_plain_green", "TUTORIAL_NEXT");
    Node& start = AddDialogButton(dialog, TutorialController::kStartGame, "Images/btn_plain_gold", "START_GAME");
    Node& ok = AddDialogButton(dialog, TutorialController::kSoloOk, "Images/btn_plain_green", "POPUP_OK");
    // The order must match the members of Nodes, which are filled by position.
    return {dim, lifted, dialog, character, text, next, start, ok};
}

}  // namespace

TutorialController& TutorialController::Build(Node& sceneRoot, const Rules& rules, TutorialScreen screen,
                                              TutorialControls controls) {
    Node& layer = sceneRoot.CreateChild(kNodeName);
    layer.Fill();
    const Nodes nodes = AddLayerParts(layer);
    auto& controller = layer.AddController<TutorialController>(rules, screen, nodes, std::move(controls));
    controller.BindButtons();
    controller.HideAll();
    return controller;
}

void TutorialController::BindButtons() {
    GameSoundsController& sounds = rules_.kit.sounds;
    nodes_.nextButton->SetButton([this, &sounds] {
        sounds.PlayBtnClickSuccess();
        ShowTutorialNextStep();
    });
    nodes_.startGame->SetButton([this, &sounds] {
        sounds.PlayBtnClickSuccess();
        StopTutorial();
        // The dropping gift starts its clock when the real game begins.
        rules_.tutorial.EnableGiftDrop();
    });
    // With the notification dialog closed, the current step is shown again; if there is none for
    // this screen, the layer is hidden.
    nodes_.soloOk->SetButton([this, &sounds] {
        sounds.PlayBtnClickSuccess();
        ShowTutorialStep();
    });
    // Behind the dimmed background nothing is to close: Escape would take the panel away
    // from under the step.
    if (Node* dim = nodes_.dialogBg.Get()) rules_.kit.ui.Keys().Bind(*dim, "Escape", [] {});
}

TutorialController& TutorialController::Build(Node& sceneRoot, ScreenContext& context, TutorialScreen screen,
                                              TutorialControls controls) {
    return Build(sceneRoot, Rules{context.tutorial, context.cryptaData, context.kit}, screen, std::move(controls));
}

void TutorialController::Start() {
    rules_.tutorial.LoadDialogId();
    // The id is at least 16 here, so StopTutorial doesn't take it for the last step, 15, and loads
    // no scene.
    if (rules_.tutorial.IsOver()) {
        StopTutorial();
        return;
    }
    ShowTutorialStep();
}

void TutorialController::Update(double) {
    // Taking the request also clears it, so one request is answered once and not again in the next
    // frame.
    if (rules_.tutorial.TakeNotificationRequest()) ShowNotificationTutorial();
    const auto step = rules_.tutorial.CurrentStep();
    if (step && IsShownHere(*step) &&
        rules_.tutorial.IsCoinGoalReached(rules_.crypta.GetCryptaAmount(TutorialSteps::kCoinId)))
        ShowTutorialNextStep();
}

// The controls go back first, even if the new step belongs to another screen; otherwise they would
// stay in the holder while it is hidden.
void TutorialController::ShowTutorialStep() {
    PutBack();
    const auto step = rules_.tutorial.CurrentStep();
    if (!step || !IsShownHere(*step)) {
        HideAll();
        return;
    }
    ShowDialog(step->dialogKey, step->end == TutorialStepEnd::NextButton, step->end == TutorialStepEnd::StartGame);
    for (TutorialControl control : step->lifted)
        if (control != TutorialControl::None) Lift(control, *step);
}

void TutorialController::ShowTutorialNextStep() {
    // When the save is refused, the step, its dialog and its lifted controls stay as they are, and
    // the player can try again.
    if (rules_.tutorial.UpdateTutorial() != ActionOutcome::Done) return;
    if (rules_.tutorial.IsOver()) {
        StopTutorial();
        return;
    }
    ShowTutorialStep();
}

void TutorialController::StopTutorial() {
    // Read before the rules overwrite the id with kFinished; after that the comparison with 15
    // could not tell where the player was.
    const bool lastStep = rules_.tutorial.GetDialogId() == TutorialSteps::kStepCount;
    rules_.tutorial.StopTutorial();
    PutBack();
    HideAll();
    if (!lastStep) return;
    // Ends the running tweens before the scene changes, so none goes on working on the nodes of
    // the old one.
    rules_.kit.ui.GetTweens().KillAll();
    rules_.kit.ui.Scenes().LoadScene(scenes::kHomeCapital);
}

bool TutorialController::IsTutorialVisible() const { return rules_.tutorial.IsTutorialVisible(); }

void TutorialController::ShowNotificationTutorial() {
    // False also when the save was refused, so the current step stays on show undisturbed.
    if (!rules_.tutorial.ShowNotificationTutorial()) return;
    PutBack();
    ShowDialog(kSoloDialogKey, false, false);
    // Must follow ShowDialog, which switches this button off.
    if (Node* ok = nodes_.soloOk.Get()) ok->SetActive(true);
}

std::string TutorialController::ShownText() const {
    const Node* text = nodes_.dialogText.Get();
    return text && text->GetText() ? text->GetText()->text : std::string();
}

bool TutorialController::IsPrinting() const { return rules_.kit.ui.GetScheduler().IsActive(print_); }

void TutorialController::ShowDialog(const std::string& key, bool nextButton, bool startButton) {
    // These are the three children that HideAll switches off; the character, the text and the
    // buttons sit inside the dialog.
    for (const NodeRef& node : {nodes_.dialogBg, nodes_.lifted, nodes_.dialog})
        if (node) node->SetActive(true);
    if (Node* next = nodes_.nextButton.Get()) next->SetActive(nextButton);
    if (Node* start = nodes_.startGame.Get()) start->SetActive(startButton);
    if (Node* ok = nodes_.soloOk.Get()) ok->SetActive(false);
    PrintDialog(key);
}

// The printing is cancelled too, or it would go on filling a hidden label. The layer itself stays
// active, because its Update still has to notice a notification request.
void TutorialController::HideAll() {
    rules_.kit.ui.GetScheduler().Cancel(print_);
    for (Node* child : GetNode().Children()) child->SetActive(false);
}

void TutorialController::PrintDialog(const std::string& key) {
    Scheduler& scheduler = rules_.kit.ui.GetScheduler();
    // Without this, the routine of the previous dialog would go on writing into the same label in
    // turn with the new one.
    scheduler.Cancel(print_);
    Node* text = nodes_.dialogText.Get();
    if (!text) return;
    text->SetLabel("");
    print_ =
        Track(scheduler,
              scheduler.Start(PrintText(scheduler, *text, DecodeUtf8(rules_.kit.ui.GetLocalization().Translate(key)))));
}

void TutorialController::Lift(TutorialControl control, const TutorialStep& step) {
    const auto found = controls_.controls.find(control);
    Node* node = found == controls_.controls.end() ? nullptr : found->second.Get();
    Node* parent = node ? node->Parent() : nullptr;
    Node* holder = nodes_.lifted.Get();
    // A control that wasn't handed over or no longer exists is skipped; the step's dialog is shown
    // without it.
    if (!parent || !holder) return;
    // Lifted where it stands, so the player finds it where it always is.
    rules_.kit.ui.LayoutNow();
    // The rectangle, parent, index and placement are all taken before the move, which changes
    // them. The layout is brought up to date first, or a control placed in this frame could be
    // measured at an old position.
    const RectF rect = node->CanvasRect();
    lifted_.push_back({*node, *parent, node->SiblingIndex(), node->GetPlacement()});
    node->MoveUnder(*holder);
    node->PlaceAtCanvasRect(rect);
    // Here the whole group is lifted, but only the button in the tutorial coin's row ends the
    // step.
    if (step.end == TutorialStepEnd::CoinRowPressed) {
        ListenToCoinRow(*node, step.id);
        return;
    }
    // For the other ends the control is only lifted: the coin goal is checked in Update, and the
    // dialog's own buttons handle the rest.
    if (step.end == TutorialStepEnd::ControlPressed || step.end == TutorialStepEnd::ControlOpensScreen)
        Listen(*node, step.end, step.id);
}

void TutorialController::ListenToCoinRow(const NodeRef& group, int stepId) {
    // The rows of a list are drawn at the deferred step of the frame it is shown in.
    rules_.kit.ui.Defer([layer = NodeRef(GetNode()), group, stepId] {
        TutorialController* self = Of(layer);
        Node* rows = group.Get();
        if (!self || !rows || !self->controls_.coinRowButton) return;
        if (Node* button = self->controls_.coinRowButton(*rows, TutorialSteps::kCoinId))
            self->Listen(*button, TutorialStepEnd::CoinRowPressed, stepId);
    });
}

// The wrapper stays on the button after PutBack, so a control lifted twice has two. If step 5 was
// shown twice, the inner one moves the id to 6, and the outer one then finds that 6 is not 5 and
// does nothing.
void TutorialController::Listen(Node& button, TutorialStepEnd end, int stepId) {
    ButtonPart* part = button.GetButton();
    if (!part) return;
    // In addition to the control's own action, which goes on as always.
    part->action = [own = part->action, layer = NodeRef(GetNode()), end, stepId] {
        // The control's own action runs first and may take this screen away, so the controller is
        // looked up only afterwards.
        if (own) own();
        if (TutorialController* self = Of(layer)) self->OnControlUsed(end, stepId);
    };
}

void TutorialController::OnControlUsed(TutorialStepEnd end, int stepId) {
    // Ignores presses from listeners of steps that have already passed.
    if (rules_.tutorial.GetDialogId() != stepId) return;
    if (end != TutorialStepEnd::ControlOpensScreen) {
        ShowTutorialNextStep();
        return;
    }
    // The control opens the next screen, whose tutorial shows the next step.
    if (rules_.tutorial.UpdateTutorial() == ActionOutcome::Done) ShowTutorialStep();
}

void TutorialController::PutBack() {
    // Backwards, because each index was taken after the earlier controls had left. Of siblings at
    // 2 and 3, the first is saved as 2, and the second, having moved up, also as 2. Returning the
    // second and then the first to 2 restores the order.
    for (auto it = lifted_.rbegin(); it != lifted_.rend(); ++it) {
        Node* node = it->node.Get();
        Node* parent = it->parent.Get();
        if (!node || !parent) continue;
        node->MoveUnder(*parent);
        // The parent may have lost children since the lift, so the index is capped at the last
        // place. The count includes the node just moved back, so it is at least 1 and the
        // subtraction can't wrap around.
        node->SetSiblingIndex(std::min(it->index, parent->ChildCount() - 1));
        node->GetPlacement() = it->placement;
    }
    // Emptied so that a second call, such as from StopTutorial after a step has been put away,
    // moves nothing.
    lifted_.clear();
}

}  // namespace dv
