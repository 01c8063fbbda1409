#pragma once

#include "platform/ui/Controller.h"
#include "ui/kit/NodeLookups.h"

namespace dv {

struct ScreenContext;

// The boost button of the main screen: offers the boost video while no boost runs, and
// shows the running mark with its countdown while one does.
class BoostModeController : public Controller, public NodeLookups {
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

    explicit BoostModeController(ScreenContext& context) : context_(context) {}

    // Fills the main screen's boost slot with the button.
    static Node& Build(Node& slot, ScreenContext& context);

    void Start() override;

    void StartBoostMode();
    void StopBoostMode();
    void ShineButton();

    std::vector<std::string> LookedUpNames() const override;

private:
    void ShowBoostState(bool running);
    void OfferBoostVideo(bool withClick);
    void PlayBoostModeAdv();
    Node* Part(const char* name) const;

    ScreenContext& context_;
};

}  // namespace dv
