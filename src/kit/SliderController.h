#pragma once

#include <string>

#include "platform/ui/Controller.h"
#include "platform/ui/NodeRef.h"

namespace dv {

class GameDataController;
class GameSoundsController;

// One volume control of the settings popup: minus, a fill bar, plus. Steps of 0.1 that
// snap to 0 and 1 at the ends; each step sets the channel and stores the volume.
class SliderController : public Controller {
public:
    static constexpr const char* kMusic = "Music";
    static constexpr const char* kSound = "Sound";
    static constexpr const char* kProgress = "Progress";
    static constexpr const char* kMinus = "Minus";
    static constexpr const char* kPlus = "Plus";
    static constexpr float kWidth = 360;
    static constexpr float kHeight = 48;
    static constexpr float kStep = 0.1f;
    // Shown volumes closer to an end than this are shown at the end.
    static constexpr float kSnapLow = 0.1f;
    static constexpr float kSnapHigh = 0.9f;

    SliderController(GameSoundsController& sounds, GameDataController& data, std::string sliderName)
        : sounds_(sounds), data_(data), sliderName_(std::move(sliderName)) {}

    // The control, named name, under parent; sliderName is kMusic or kSound.
    static Node& Build(Node& parent, std::string name, std::string sliderName, GameSoundsController& sounds,
                       GameDataController& data);

    // Shows the channel's volume each time the control appears.
    void OnShown() override { ShowVolume(Snapped(ChannelVolume())); }

    void Increase();
    void Decrease();
    // The fill of the bar: the volume the control shows.
    float ShownVolume() const;

private:
    static float Snapped(float volume);
    float ChannelVolume() const;
    void Apply(float volume);
    void ShowVolume(float volume);

    GameSoundsController& sounds_;
    GameDataController& data_;
    std::string sliderName_;
    NodeRef progress_;
};

}  // namespace dv
