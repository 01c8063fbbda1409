#pragma once

#include "platform/ui/Controller.h"
#include "ui/kit/NodeLookups.h"

namespace dv {

struct ScreenContext;

// The start screen: a pulsing start button, and on every start until the player has
// finished it once, the language popup.
class StartSceneController : public Controller, public NodeLookups {
public:
    static constexpr const char* kStartButton = "StartButton";
    static constexpr const char* kStartButtonText = "StartButton/Text";
    static constexpr float kPulseScale = 1.1f;
    static constexpr double kPulseSeconds = 0.25;

    explicit StartSceneController(ScreenContext& context) : context_(context) {}

    static void Build(Node& sceneRoot, ScreenContext& context);

    void Start() override;
    void StartGame();

    std::vector<std::string> LookedUpNames() const override;

private:
    void StartPulse();

    ScreenContext& context_;
};

}  // namespace dv
