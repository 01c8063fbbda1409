/*
 * Builds a volume control and moves its channel up or down by one step per press. The bar's fill
 * is the control's only record of the volume: OnShown loads it from the channel, a press computes
 * the next value from it, and Apply sends that value to the sounds, the saved data and the bar
 * together.
 */
#include "kit/SliderController.h"

#include <algorithm>

#include "core/GameDataController.h"
#include "kit/Look.h"
#include "platform/ui/Node.h"
#include "sounds/GameSoundsController.h"

namespace dv {

namespace {

constexpr float kButtonSize = SliderController::kHeight;
constexpr float kBarHeight = 24;

Node& AddStepButton(Node& control, const char* name, const char* sign, float x) {
    Node& button = control.CreateChild(name);
    button.SetRect(x, 0, kButtonSize, kButtonSize);
    button.SetBackground({look::kPanelRaised, look::kButtonRadius, look::kBorder, look::kBorderWidth});
    Node& label =
        look::AddLabel(button, "Sign", sign, look::Style(look::kCounterSize, look::kText, HAlign::Center, true));
    label.Fill();
    label.GetPlacement().offsetMax.y = -2;
    return button;
}

}  // namespace

Node& SliderController::Build(Node& parent, std::string name, std::string sliderName, GameSoundsController& sounds,
                              GameDataController& data) {
    Node& control = parent.CreateChild(std::move(name));
    control.SetRect(0, 0, kWidth, kButtonSize);
    auto& controller = control.AddController<SliderController>(sounds, data, std::move(sliderName));
    // Bound here, not at start: the buttons work from the moment the popup appears.
    AddStepButton(control, kMinus, "\u2212", 0).SetButton([&controller] { controller.Decrease(); });
    Node& bar = control.CreateChild("Bar");
    // The bar takes the width between the two buttons, with two grid gaps on either side: 360 - 2
    // * 48 = 264, less four gaps.
    const float barWidth = kWidth - 2 * (kButtonSize + look::kGrid * 2);
    bar.SetRect(kButtonSize + look::kGrid * 2, (kButtonSize - kBarHeight) / 2, barWidth, kBarHeight);
    bar.SetPicture("Images/bar_back");
    Node& progress = bar.CreateChild(kProgress);
    progress.Fill();
    progress.SetPicture("Images/bar_blue");
    controller.progress_ = progress;
    AddStepButton(control, kPlus, "+", kWidth - kButtonSize).SetButton([&controller] { controller.Increase(); });
    return control;
}

void SliderController::Increase() {
    sounds_.PlayBtnClickSuccess();
    // From 0.85 the sum 0.95 lies above kSnapHigh and becomes 1. From 0 the result is exactly
    // kSnapLow, which the strict comparison in Snapped keeps, so the first step up is not pulled
    // back to 0.
    Apply(Snapped(std::min(ShownVolume() + kStep, 1.0f)));
}

void SliderController::Decrease() {
    sounds_.PlayBtnClickSuccess();
    // No snapping up here: only the bottom end snaps on the way down.
    const float volume = ShownVolume() - kStep;
    // From 0.15 the volume goes to about 0.05 and is applied as it is; the next press would fall
    // below zero and gives 0.
    Apply(volume <= 0 ? 0 : volume);
}

float SliderController::ShownVolume() const {
    const Node* progress = progress_.Get();
    return progress && progress->GetImage() ? progress->GetImage()->fill : 0;
}

float SliderController::Snapped(float volume) {
    if (volume < kSnapLow) return 0;
    if (volume > kSnapHigh) return 1;
    return volume;
}

float SliderController::ChannelVolume() const {
    // Any name other than kMusic selects the sound channel, here and in Apply.
    return sliderName_ == kMusic ? sounds_.GetMusicVolume() : sounds_.GetSoundVolume();
}

void SliderController::Apply(float volume) {
    if (sliderName_ == kMusic) {
        sounds_.UpdateMusicVolume(volume);
        data_.UpdateMusicVolume(volume);
    } else {
        sounds_.UpdateSoundVolume(volume);
        data_.UpdateSoundVolume(volume);
    }
    ShowVolume(volume);
}

void SliderController::ShowVolume(float volume) {
    if (Node* progress = progress_.Get()) progress->GetImage()->fill = volume;
}

}  // namespace dv
