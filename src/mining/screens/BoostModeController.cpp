/*
 * Builds the boost button and switches it between two faces: an offer that plays the boost video
 * when pressed, and a running mark with a countdown. Build lays out the nodes and ties the
 * countdown label to the button's controller; Start picks the face from BoostMode and registers
 * the button with the AdvController, and ShowBoostStarted turns the offer into the running mark.
 * StopBoostMode returns to the offer. A repeating timer flashes a shine over the idle button.
 */
#include "mining/screens/BoostModeController.h"

#include "kit/Look.h"
#include "kit/ScreenContext.h"
#include "mining/BoostMode.h"
#include "mining/screens/BoostTimerController.h"
#include "platform/ui/Node.h"
#include "platform/ui/UiRuntime.h"
#include "sounds/GameSoundsController.h"

namespace dv {

namespace {

constexpr float kIconSize = 56;
constexpr float kTextX = 88;
constexpr Color kShineColor{255, 255, 255, 255};

void AddFace(Node& button) {
    button.Fill();
    button.SetBackground({look::kPanelRaised, look::kButtonRadius, look::kGold, look::kBorderWidth});
    Node& icon = button.CreateChild("Icon");
    icon.SetRect(look::kGrid * 2, 0, kIconSize, kIconSize);
    icon.GetPlacement().anchorMin.y = icon.GetPlacement().anchorMax.y = 0.5f;
    icon.GetPlacement().offsetMin.y = -kIconSize / 2;
    icon.GetPlacement().offsetMax.y = kIconSize / 2;
    icon.SetPicture("Images/Icons/boost");
    // Presses on the icon have to reach the button under it.
    icon.GetImage()->raycastTarget = false;
}

// Anchored to the left and stretched to the button's right edge.
Node& PlaceText(Node& label, float y, float height) {
    Placement& place = label.GetPlacement();
    place.anchorMin = {0, 0};
    place.anchorMax = {1, 0};
    // With both vertical anchors at 0, y and height are distances from the same edge: 14 and 32
    // span 14 to 46.
    place.offsetMin = {kTextX, y};
    place.offsetMax = {-look::kGrid * 2, y + height};
    return label;
}

BoostButtonNodes AddTexts(Node& button) {
    BoostButtonNodes nodes;
    nodes.title = PlaceText(look::AddKeyLabel(button, BoostModeController::kBoostTitle, "BOOST_TITLE",
                                              look::Style(look::kBodySize, look::kGold, HAlign::Left, true)),
                            14, 32);
    TextStyle desc = look::Style(look::kCaptionSize, look::kTextMuted, HAlign::Left);
    desc.wrap = true;
    desc.vAlign = VAlign::Top;
    nodes.desc = PlaceText(look::AddKeyLabel(button, BoostModeController::kBoostDesc, "BOOST_DESC", desc), 50, 56);
    Node& enabled = look::AddKeyLabel(button, BoostModeController::kBoostEnabled, "BOOST_ENABLED",
                                      look::Style(look::kBodySize, look::kGold, HAlign::Left, true));
    // Shares the title's place, since ShowBoostState never shows both at once.
    PlaceText(enabled, 14, 32);
    enabled.SetActive(false);
    nodes.enabled = enabled;
    return nodes;
}

Node& AddShine(Node& button) {
    Node& shine = button.CreateChild(BoostModeController::kShine);
    shine.Fill();
    shine.SetBackground({kShineColor, look::kButtonRadius, {0, 0, 0, 0}, 0, false});
    shine.SetOpacity(0);
    return shine;
}

}  // namespace

Node& BoostModeController::Build(Node& slot, ScreenContext& context) {
    Node& button = slot.CreateChild(kBoostBtn);
    AddFace(button);
    BoostButtonNodes nodes = AddTexts(button);
    Node& timer =
        look::AddLabel(button, kBoostTimer, "", look::Style(look::kCounterSize, look::kText, HAlign::Left, true));
    PlaceText(timer, 52, 44);
    // Hidden before its controller is added, because being shown is what starts the countdown.
    timer.SetActive(false);
    auto& countdown = timer.AddController<BoostTimerController>(context.boostMode);
    nodes.timer = timer;
    nodes.shine = AddShine(button);
    // No action yet: Start chooses one once it knows whether a boost is running.
    button.SetButton({});
    auto& controller = button.AddController<BoostModeController>(
        context.advController, context.boostMode, context.scheduler, context.kit.sounds, std::move(nodes));
    // The two controllers need each other: the timer label goes into the button's nodes, so the
    // countdown is made first and learns of its button only here.
    countdown.SetBoostMode(controller);
    return button;
}

// The screen goes before the next one is built, so no newer button is registered yet.
BoostModeController::~BoostModeController() { adv_.SetBoostButton(nullptr); }

void BoostModeController::Start() {
    Track(scheduler_, scheduler_.Repeat(kShineRepeatRate, kShineRepeatRate, [this] { ShineButton(); }));
    adv_.SetBoostButton(this);
    const bool running = boost_.IsBoostRunning();
    ShowBoostState(running);
    if (running)
        GetNode().SetButton({});
    else
        OfferBoostVideo(true);
}

void BoostModeController::ShowBoostStarted() {
    GetNode().SetButton({});
    Node* timer = nodes_.timer.Get();
    // Read before ShowBoostState, which activates the timer and would hide the difference between
    // a fresh start and a countdown already on screen.
    const bool wasShown = timer && timer->IsActiveSelf();
    ShowBoostState(true);
    // Showing starts the countdown; one already shown starts again from the new end.
    if (wasShown)
        if (auto* countdown = timer->GetController<BoostTimerController>()) countdown->StartBoostTimer();
}

void BoostModeController::StopBoostMode() {
    ShowBoostState(false);
    // Puts back the press action that was cleared while the boost ran.
    OfferBoostVideo(false);
    boost_.StopBoostMode();
}

// The shine invites a press; while a boost runs there is nothing to press, so the card
// stays still under its countdown.
void BoostModeController::ShineButton() {
    Node* shine = nodes_.shine.Get();
    UiRuntime* runtime = GetNode().Runtime();
    if (!shine || !runtime || boost_.IsBoostRunning()) return;
    Tweens& tweens = runtime->GetTweens();
    // A flash lasts 0.2 + 0.4 = 0.6 seconds of the 3 between calls; killing leftovers and starting
    // from opacity 0 keeps two flashes from fading the same node together.
    tweens.Kill(*shine);
    shine->SetOpacity(0);
    Tween flash = Tween::Sequence();
    flash.Append(Tween::FadeTo(*shine, kShineOpacity, kShineInSeconds).SetEase(Ease::OutQuad));
    flash.Append(Tween::FadeTo(*shine, 0, kShineOutSeconds).SetEase(Ease::InQuad));
    tweens.Play(std::move(flash));
}

void BoostModeController::ShowBoostState(bool running) {
    for (const NodeRef& idle : {nodes_.title, nodes_.desc})
        if (Node* part = idle.Get()) part->SetActive(!running);
    for (const NodeRef& shown : {nodes_.enabled, nodes_.timer})
        if (Node* part = shown.Get()) part->SetActive(running);
}

void BoostModeController::OfferBoostVideo(bool withClick) {
    // withClick is captured when the action is set, so the offer made by Start plays the click
    // sound and the one made after a boost does not.
    GetNode().SetButton([this, withClick] {
        if (withClick) sounds_.PlayBtnClickSuccess();
        PlayBoostModeAdv();
    });
}

// Leaves the button as it is: the face changes only when ShowBoostStarted is called.
void BoostModeController::PlayBoostModeAdv() { adv_.PlayBoostModeAdv(requester_); }

}  // namespace dv
