/*
 * Shows the sponsor ad over the running game. Bind gives the ad provider a presenter that builds a
 * fresh screen on the top layer for each showing, with its controller attached to the given
 * countdown. Update advances that countdown and refreshes the label, while the cross and the
 * Escape key both end in Close, which removes the screen and then tells the countdown.
 */
#include "ui/screens/SponsorScreenController.h"

#include "platform/ads/SponsorAdProvider.h"
#include "platform/ads/SponsorCountdown.h"
#include "platform/ui/Node.h"
#include "platform/ui/UiRuntime.h"
#include "ui/kit/Look.h"

namespace dv {

namespace {

constexpr float kPanelWidth = 760;
constexpr float kPanelHeight = 460;
constexpr float kCloseSize = 56;

void AddPanel(Node& screen) {
    Node& panel = screen.CreateChild("SponsorPanel");
    panel.SetCentered(kPanelWidth, kPanelHeight);
    look::MakePanel(panel);
    Node& label = look::AddKeyLabel(panel, "SponsorLabel", "SPONSOR_LABEL",
                                    look::Style(look::kCaptionSize, look::kTextMuted));
    label.SetRect(0, look::kMargin, kPanelWidth, 28);
    Node& title = look::AddKeyLabel(panel, "SponsorTitle", "SPONSOR_TITLE",
                                    look::Style(look::kTitleSize, look::kGold, HAlign::Center, true));
    title.SetRect(look::kMargin, 64, kPanelWidth - 2 * look::kMargin, 56);
    // Three workers of the game: the sponsor's message is a bigger crew.
    Node& crew = panel.CreateChild("SponsorCrew");
    // Three cells of 112 make a row 336 wide, which starts at (760 - 336) / 2 = 212 and so is
    // centred in the panel.
    crew.SetRect((kPanelWidth - 3 * 112) / 2, 136, 3 * 112, 112);
    for (int i = 0; i < 3; ++i) {
        Node& face = crew.CreateChild("Worker" + std::to_string(i + 1));
        // A face of 96 with 8 on each side fills its cell of 112.
        face.SetRect(static_cast<float>(i) * 112 + 8, 8, 96, 96);
        // The loop picks pictures 3, 10 and 17, so those three worker images must exist.
        face.SetPicture("Images/Workers/worker" + std::to_string(i * 7 + 3));
    }
    Node& text = look::AddKeyLabel(panel, "SponsorText", "SPONSOR_TEXT", look::Style(look::kBodySize));
    text.GetText()->style.wrap = true;
    text.SetRect(look::kMargin * 2, 264, kPanelWidth - 4 * look::kMargin, 72);
    Node& countdown = look::AddKeyLabel(panel, SponsorScreenController::kCountdownText, "SPONSOR_WAIT",
                                        look::Style(look::kCounterSize, look::kActiveCrystal, HAlign::Center, true));
    countdown.SetRect(look::kMargin, kPanelHeight - look::kMargin - 64, kPanelWidth - 2 * look::kMargin, 56);
}

}  // namespace

void SponsorScreenController::Bind(SponsorAdProvider& provider, UiRuntime& ui) {
    // The presenter is stored and called later, so the runtime it captures by reference must still
    // be alive at each showing.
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
    AddPanel(screen);
    auto& controller = screen.AddController<SponsorScreenController>(countdown);
    Node& close = screen.CreateChild(kCloseButton);
    close.SetRect(UiRuntime::kCanvasWidth - look::kMargin - kCloseSize, look::kMargin, kCloseSize, kCloseSize);
    // A radius of half the size turns the square button into a circle.
    close.SetBackground({look::kPanelRaised, kCloseSize / 2, look::kBorder, look::kBorderWidth});
    Node& cross = close.CreateChild("Cross");
    cross.Fill(10);
    cross.SetPicture("Images/Icons/close");
    cross.GetImage()->raycastTarget = false;
    close.SetButton([&controller] { controller.Close(); });
    // Sets the label straight away, so it doesn't wait for the first Update.
    controller.ShowCountdown();
    return screen;
}

void SponsorScreenController::Update(double delta) {
    if (closed_) return;
    countdown_.Advance(delta);
    ShowCountdown();
}

void SponsorScreenController::ShowCountdown() {
    Node* label = GetNode().Find(kCountdownText);
    if (!label) return;
    // An interstitial shows no waiting time, so its label is hidden and the text is left alone.
    if (countdown_.GetKind() == SponsorCountdown::Kind::Interstitial) {
        label->SetActive(false);
        return;
    }
    const int seconds = countdown_.SecondsLeft();
    // Update may run many times within a second; the text is set again only when the whole number
    // of seconds changes.
    if (seconds == shownSeconds_) return;
    shownSeconds_ = seconds;
    // Once the wait is over the label switches to the done text, which takes no seconds parameter.
    if (countdown_.IsCountdownOver()) {
        label->SetTextKey("SPONSOR_DONE");
        return;
    }
    label->SetTextKey("SPONSOR_WAIT");
    label->SetTextParam("seconds", std::to_string(seconds));
}

void SponsorScreenController::Close() {
    // The cross and Escape can both arrive for one showing; the flag makes sure the countdown is
    // closed just once from here.
    if (closed_) return;
    closed_ = true;
    // Gone before the report: the report may open the next showing on the same layer.
    GetNode().Destroy();
    countdown_.Close();
}

}  // namespace dv
