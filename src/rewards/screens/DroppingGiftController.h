#pragma once

#include <string>
#include <vector>

#include "platform/ui/Controller.h"
#include "rewards/AdvController.h"

namespace dv {

class Node;
class Random;
class UiRuntime;
struct ScreenContext;

// The gift that falls across the main screen on the schedule of the ad controller. It
// rests above the visible area; a tap during its fall opens the dropping-gift popup.
class DroppingGiftController : public Controller, public DroppingGiftView {
public:
    static constexpr const char* kNodeName = "DroppingGift";
    static constexpr float kSize = 96;
    // Its resting height: just above the top of the canvas.
    static constexpr float kRestY = -(360 + kSize);
    static constexpr double kFallSeconds = 10;
    static constexpr int kLeftmost = -640;
    static constexpr int kRightmost = 639;

    DroppingGiftController(AdvController& adv, Random& random, UiRuntime& ui) : adv_(adv), random_(random), ui_(ui) {}
    ~DroppingGiftController() override;

    // The gift and its popup, over the whole of `parent`, on the main screen only.
    static Node& Build(Node& parent, ScreenContext& context);

    // Registers as the screen's falling gift and resumes the schedule from the stored time.
    void Start() override;
    void DropGift() override;

private:
    void Rest();

    AdvController& adv_;
    Random& random_;
    UiRuntime& ui_;
};

}  // namespace dv
