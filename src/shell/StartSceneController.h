#pragma once

#include "kit/ScreenKit.h"
#include "platform/ui/Controller.h"
#include "platform/ui/NodeRef.h"

namespace dv {

class GameDataController;
class GameStart;
struct ScreenContext;

// The start screen: the house at night with coins turning round it, a pulsing start
// button, and on every start until the player has finished it once, the language popup.
class StartSceneController : public Controller {
public:
    static constexpr const char* kStartButton = "StartButton";
    static constexpr const char* kStartButtonText = "StartButton/Text";
    static constexpr float kPulseScale = 1.1f;
    static constexpr double kPulseSeconds = 0.25;
    static constexpr const char* kCoins = "Coins";
    // A coin seen edge-on is this narrow, half a turn takes this long, the next coin starts later.
    static constexpr float kTurnNarrowest = 0.08f;
    static constexpr double kTurnSeconds = 0.7;
    static constexpr double kTurnStagger = 0.3;

    StartSceneController(ScreenKit kit, const GameDataController& data, GameStart& start)
        : kit_(kit), data_(data), start_(start) {}

    static void Build(Node& sceneRoot, ScreenContext& context);

    // What the screen moves and opens, found once it is built.
    struct Nodes {
        NodeRef startText, coins, languagePopup, overlay;
    };

    void Start() override;
    void StartGame();

private:
    void StartPulse();
    void TurnCoins();

    ScreenKit kit_;
    const GameDataController& data_;
    GameStart& start_;
    Nodes nodes_;
};

}  // namespace dv
