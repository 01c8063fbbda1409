#include "mining/screens/BoostModeController.h"

#include "mining/BoostMode.h"
#include "mining/screens/BoostTimerController.h"
#include "platform/ui/Node.h"
#include "platform/ui/UiRuntime.h"
#include "rewards/screens/AdvController.h"
#include "ui/GameSoundsController.h"
#include "ui/kit/Look.h"
#include "ui/kit/ScreenContext.h"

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
    icon.GetImage()->raycastTarget = false;
}

// Anchored to the left and stretched to the button's right edge.
void PlaceText(Node& label, float y, float height) {
    Placement& place = label.GetPlacement();
    place.anchorMin = {0, 0};
    place.anchorMax = {1, 0};
    place.offsetMin = {kTextX, y};
    place.offsetMax = {-look::kGrid * 2, y + height};
}

void AddTexts(Node& button) {
    PlaceText(look::AddKeyLabel(button, BoostModeController::kBoostTitle, "BOOST_TITLE",
                                look::Style(look::kBodySize, look::kGold, HAlign::Left, true)),
              14, 32);
    TextStyle desc = look::Style(look::kCaptionSize, look::kTextMuted, HAlign::Left);
    desc.wrap = true;
    desc.vAlign = VAlign::Top;
    PlaceText(look::AddKeyLabel(button, BoostModeController::kBoostDesc, "BOOST_DESC", desc), 50, 56);
    Node& enabled = look::AddKeyLabel(button, BoostModeController::kBoostEnabled, "BOOST_ENABLED",
                                      look::Style(look::kBodySize, look::kGold, HAlign::Left, true));
    PlaceText(enabled, 14, 32);
    enabled.SetActive(false);
}

void AddShine(Node& button) {
    Node& shine = button.CreateChild(BoostModeController::kShine);
    shine.Fill();
    shine.SetBackground({kShineColor, look::kButtonRadius, {0, 0, 0, 0}, 0, false});
    shine.SetOpacity(0);
}

}  // namespace

Node& BoostModeController::Build(Node& slot, ScreenContext& context) {
    Node& button = slot.CreateChild(kBoostBtn);
    AddFace(button);
    AddTexts(button);
    Node& timer =
        look::AddLabel(button, kBoostTimer, "", look::Style(look::kCounterSize, look::kText, HAlign::Left, true));
    PlaceText(timer, 52, 44);
    timer.SetActive(false);
    timer.AddController<BoostTimerController>(context);
    AddShine(button);
    button.SetButton({});
    button.AddController<BoostModeController>(context);
    return button;
}

std::vector<std::string> BoostModeController::LookedUpNames() const {
    return {kBoostTitle, kBoostDesc, kBoostEnabled, kBoostTimer, kShine};
}

void BoostModeController::Start() {
    Scheduler& scheduler = context_.scheduler;
    Track(scheduler, scheduler.Repeat(kShineRepeatRate, kShineRepeatRate, [this] { ShineButton(); }));
    AdvController::Of(GetNode(), context_).SetBoostModeController(*this);
    if (Node* timer = Part(kBoostTimer))
        if (auto* countdown = timer->GetController<BoostTimerController>()) countdown->SetBoostMode(*this);
    const bool running = context_.boost.IsBoostRunning();
    ShowBoostState(running);
    if (running)
        GetNode().SetButton({});
    else
        OfferBoostVideo(true);
}

void BoostModeController::StartBoostMode() {
    GetNode().SetButton({});
    context_.boost.StartBoostMode();
    Node* timer = Part(kBoostTimer);
    const bool wasShown = timer && timer->IsActiveSelf();
    ShowBoostState(true);
    // Showing starts the countdown; one already shown starts again from the new end.
    if (wasShown)
        if (auto* countdown = timer->GetController<BoostTimerController>()) countdown->StartBoostTimer();
}

void BoostModeController::StopBoostMode() {
    ShowBoostState(false);
    OfferBoostVideo(false);
    context_.boost.StopBoostMode();
}

void BoostModeController::ShineButton() {
    Node* shine = Part(kShine);
    UiRuntime* runtime = GetNode().Runtime();
    if (!shine || !runtime) return;
    Tweens& tweens = runtime->GetTweens();
    tweens.Kill(*shine);
    shine->SetOpacity(0);
    Tween flash = Tween::Sequence();
    flash.Append(Tween::FadeTo(*shine, kShineOpacity, kShineInSeconds).SetEase(Ease::OutQuad));
    flash.Append(Tween::FadeTo(*shine, 0, kShineOutSeconds).SetEase(Ease::InQuad));
    tweens.Play(std::move(flash));
}

void BoostModeController::ShowBoostState(bool running) {
    for (const char* idle : {kBoostTitle, kBoostDesc})
        if (Node* part = Part(idle)) part->SetActive(!running);
    for (const char* shown : {kBoostEnabled, kBoostTimer})
        if (Node* part = Part(shown)) part->SetActive(running);
}

void BoostModeController::OfferBoostVideo(bool withClick) {
    GetNode().SetButton([this, withClick] {
        if (withClick) context_.kit.sounds.PlayBtnClickSuccess();
        PlayBoostModeAdv();
    });
}

void BoostModeController::PlayBoostModeAdv() { AdvController::Of(GetNode(), context_).PlayBoostModeAdv(); }

Node* BoostModeController::Part(const char* name) const { return GetNode().Find(name); }

}  // namespace dv
