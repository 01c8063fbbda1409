#pragma once

#include <utility>

#include "platform/ui/Controller.h"
#include "platform/ui/NodeRef.h"
#include "rewards/AdvController.h"

namespace dv {

class BoostMode;
class GameSoundsController;
class Scheduler;
struct ScreenContext;

// The parts of the boost button that change with its state.
struct BoostButtonNodes {
    NodeRef title;
    NodeRef desc;
    NodeRef enabled;
    NodeRef timer;
    NodeRef shine;
};

// The boost button of the main screen: offers the boost video while no boost runs, and
// shows the running mark with its countdown while one does. While it lives it is the
// video's boost button.
class BoostModeController : public Controller, public BoostButtonView {
public:
    static constexpr const char* kBoostBtn = "BoostBtn";
    static constexpr const char* kBoostTitle = "BoostTitle";
    static constexpr const char* kBoostDesc = "BoostDesc";
    static constexpr const char* kBoostEnabled = "BoostEnabled";
    static constexpr const char* kBoostTimer = "BoostTimer";
    static constexpr const char* kShine = "BoostBtnShining";
    static constexpr double kShineRepeatRate = 3;
    static constexpr float kShineOpacity = 0.3f;
    static constexpr double kShineInSeconds = 0.2;
    static constexpr double kShineOutSeconds = 0.4;

    BoostModeController(AdvController& adv, BoostMode& boost, Scheduler& scheduler, GameSoundsController& sounds,
                        BoostButtonNodes nodes)
        : adv_(adv), boost_(boost), scheduler_(scheduler), sounds_(sounds), nodes_(std::move(nodes)) {}
    ~BoostModeController() override;

    // Fills the main screen's boost slot with the button.
    static Node& Build(Node& slot, ScreenContext& context);

    void Start() override;

    // From the video: the boost has started.
    void ShowBoostStarted() override;
    void StopBoostMode();
    void ShineButton();

private:
    void ShowBoostState(bool running);
    void OfferBoostVideo(bool withClick);
    void PlayBoostModeAdv();

    AdvController& adv_;
    BoostMode& boost_;
    Scheduler& scheduler_;
    GameSoundsController& sounds_;
    BoostButtonNodes nodes_;
    AdvRequester requester_;
};

}  // namespace dv
