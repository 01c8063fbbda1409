/*
 * Puts one sponsor message over the game and reports back when the player leaves it. Bind gives
 * the provider a presenter that calls Build for a showing; Build lays out the panel, the close
 * pill and the hidden collect button, then adds the controller. Update advances the
 * SponsorCountdown, and ShowCountdown turns its state into what is visible. The close pill, the
 * collect button and Escape all end in Close, which removes the screen and then closes the
 * countdown. The countdown is held by reference, so it has to outlive the screen.
 */
#include "shell/SponsorScreenController.h"

#include <string>

#include "kit/Look.h"
#include "kit/NodeLookups.h"
#include "platform/ads/SponsorAdProvider.h"
#include "platform/ads/SponsorCountdown.h"
#include "platform/ui/Node.h"
#include "platform/ui/UiRuntime.h"

namespace dv {

namespace {

constexpr float kPanelWidth = 760;
constexpr float kPanelHeight = 460;
constexpr float kCloseWidth = 220;
constexpr float kCollectWidth = 320;

Node& AddPanel(Node& screen) {
    Node& panel = screen.CreateChild("SponsorPanel");
    panel.SetCentered(kPanelWidth, kPanelHeight);
    look::MakePanel(panel);
    Node& label =
        look::AddKeyLabel(panel, "SponsorLabel", "SPONSOR_LABEL", look::Style(look::kCaptionSize, look::kTextMuted));
    label.SetRect(0, look::kMargin, kPanelWidth, 28);
    Node& title = look::AddKeyLabel(panel, "SponsorTitle", "SPONSOR_TITLE",
                                    look::Style(look::kTitleSize, look::kGold, HAlign::Center, true));
    title.SetRect(look::kMargin, 64, kPanelWidth - 2 * look::kMargin, 56);
    // Three workers of the game: the sponsor's message is a bigger crew.
    Node& crew = panel.CreateChild("SponsorCrew");
    // Three slots of 112 make a row of 336, centred in the panel: (760 - 336) / 2 gives x 212.
    crew.SetRect((kPanelWidth - 3 * 112) / 2, 136, 3 * 112, 112);
    for (int i = 0; i < 3; ++i) {
        Node& face = crew.CreateChild("Worker" + std::to_string(i + 1));
        // A face of 96 sits 8 inside its slot of 112, so the three start at x 8, 120 and 232. The
        // pictures are worker3, worker10 and worker17.
        face.SetRect(static_cast<float>(i) * 112 + 8, 8, 96, 96);
        face.SetPicture("Images/Workers/worker" + std::to_string(i * 7 + 3));
    }
    Node& text = look::AddKeyLabel(panel, "SponsorText", "SPONSOR_TEXT", look::Style(look::kBodySize));
    text.GetText()->style.wrap = true;
    text.SetRect(look::kMargin * 2, 264, kPanelWidth - 4 * look::kMargin, 72);
    Node& countdown = look::AddKeyLabel(panel, SponsorScreenController::kCountdownText, "SPONSOR_WAIT",
                                        look::Style(look::kCounterSize, look::kActiveCrystal, HAlign::Center, true));
    // The collect button uses this same strip at the panel's foot, so the two must not be active
    // together; ShowCountdown sees to that.
    countdown.SetRect(look::kMargin, kPanelHeight - look::kMargin - 64, kPanelWidth - 2 * look::kMargin, 56);
    return panel;
}

// A pill with the cross and what closing does: skip while the reward is not earned yet.
Node& AddCloseButton(Node& screen) {
    Node& close = screen.CreateChild(SponsorScreenController::kCloseButton);
    close.SetRect(UiRuntime::kCanvasWidth - look::kMargin - kCloseWidth, look::kMargin, kCloseWidth,
                  look::size::kPrimaryButton);
    close.SetBackground({look::kPanelRaised, look::size::kPrimaryButton / 2, look::kBorder, look::kBorderWidth});
    Node& cross = close.CreateChild("Cross");
    cross.SetRect(8, 8, look::size::kPrimaryButton - 16, look::size::kPrimaryButton - 16);
    cross.SetPicture("Images/Icons/close");
    // The cross takes no presses of its own, so that pressing it counts as pressing the pill.
    cross.GetImage()->raycastTarget = false;
    Node& label = look::AddKeyLabel(close, SponsorScreenController::kCloseLabel, "SPONSOR_SKIP",
                                    look::Style(look::kBodySize, look::kText, HAlign::Center, true));
    label.SetRect(look::size::kPrimaryButton, 0, kCloseWidth - look::size::kPrimaryButton - 12,
                  look::size::kPrimaryButton);
    return close;
}

}  // namespace

void SponsorScreenController::Bind(SponsorAdProvider& provider, UiRuntime& ui) {
    // The presenter keeps a reference to ui, so the runtime must still exist whenever the provider
    // presents.
    provider.SetPresenter([&ui](SponsorCountdown& countdown) {
        auto& controller = *Build(ui.TopLayer(), countdown).GetController<SponsorScreenController>();
        ui.Keys().Bind(controller.GetNode(), "Escape", [&controller] { controller.Close(); });
    });
}

Node& SponsorScreenController::Build(Node& layer, SponsorCountdown& countdown) {
    Node& screen = layer.CreateChild(kNodeName);
    screen.Fill();
    // Opaque and catching every press: the game waits below until it closes.
    screen.SetBackground({look::kRoomBackground, 0});
    Node& panel = AddPanel(screen);
    Node& close = AddCloseButton(screen);
    Node& collect = look::AddButton(panel, kCollectButton, "Images/btn_plain_green", "SPONSOR_COLLECT");
    collect.SetRect((kPanelWidth - kCollectWidth) / 2, kPanelHeight - look::kMargin - 64, kCollectWidth,
                    look::size::kPrimaryButton);
    collect.SetActive(false);
    // Added after the nodes it refers to and before the button callbacks, which capture it.
    auto& controller = screen.AddController<SponsorScreenController>(
        countdown, Nodes{Require(panel, kCountdownText), collect, Require(close, kCloseLabel)});
    close.SetButton([&controller] { controller.Close(); });
    collect.SetButton([&controller] { controller.Close(); });
    // Sets the texts and visibility at once, without waiting for the first Update.
    controller.ShowCountdown();
    return screen;
}

void SponsorScreenController::Update(double delta) {
    if (closed_) return;
    countdown_.Advance(delta);
    ShowCountdown();
}

// Counting down, the reward's wait and a skip; once earned, a button that collects it.
void SponsorScreenController::ShowCountdown() {
    Node* label = nodes_.countdown.Get();
    Node* collect = nodes_.collect.Get();
    Node* closeLabel = nodes_.closeLabel.Get();
    if (!label || !collect || !closeLabel) return;
    const bool interstitial = countdown_.GetKind() == SponsorCountdown::Kind::Interstitial;
    // An interstitial has no reward to earn, so it shows neither the wait nor the collect button,
    // even when its countdown is over.
    const bool earned = !interstitial && countdown_.IsCountdownOver();
    label->SetActive(!interstitial && !earned);
    collect->SetActive(earned);
    closeLabel->SetTextKey(interstitial || earned ? "SPONSOR_CLOSE" : "SPONSOR_SKIP");
    const int seconds = countdown_.SecondsLeft();
    // The text is rewritten only when the whole second changes: while 5 seconds are left, later
    // updates stop here. shownSeconds_ starts at -1, so a first count of 5 differs and is written.
    if (interstitial || earned || seconds == shownSeconds_) return;
    shownSeconds_ = seconds;
    label->SetTextKey("SPONSOR_WAIT");
    label->SetTextParam("seconds", std::to_string(seconds));
}

void SponsorScreenController::Close() {
    // Both buttons and Escape lead here; the flag lets the first call through and makes later ones
    // do nothing, so a showing is reported once.
    if (closed_) return;
    closed_ = true;
    // Gone before the report: the report may open the next showing on the same layer.
    GetNode().Destroy();
    countdown_.Close();
}

}  // namespace dv
