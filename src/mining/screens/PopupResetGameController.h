#pragma once

#include <functional>
#include <string>
#include <utility>

#include "platform/ui/Controller.h"
#include "platform/ui/NodeRef.h"

namespace dv {

class CoolerData;
class GameDataController;
class GameSoundsController;
class MiningEngineController;
class RunReset;
class UiRuntime;
struct ScreenContext;

// The parts of the game the reset popup shows and ends the run with.
struct ResetPopupParts {
    const CoolerData& coolers;
    const GameDataController& data;
    const MiningEngineController& engine;
    RunReset& reset;
    UiRuntime& ui;
    GameSoundsController& sounds;
};

// The labels the popup refreshes.
struct ResetPopupNodes {
    NodeRef intro;
    NodeRef passiveCrystals;
    NodeRef activeCrystals;
    NodeRef earnMore;
};

// The reset popup: what a new run keeps and gives, the crystals of this run and the
// energy held, refreshed every frame, and the confirmation that ends the run.
class PopupResetGameController : public Controller {
public:
    static constexpr const char* kNodeName = "PopupResetGame";
    static constexpr const char* kOpenButton = "ResetGameButton";
    static constexpr const char* kResetIntro = "ResetIntro";
    static constexpr const char* kPassiveCrystals = "PassiveCrystals";
    static constexpr const char* kActiveCrystals = "ActiveCrystals";
    static constexpr const char* kEarnMore = "EarnMore";
    static constexpr const char* kConfirmButton = "ResetButton";
    static constexpr int kCoolerCrystalBonus = 3;
    // Below this many hundred passive crystals the next crystal adds one; from it on, 1 %.
    static constexpr double kPercentGrowthFrom = 2;

    PopupResetGameController(const ResetPopupParts& parts, ResetPopupNodes nodes)
        : parts_(parts), nodes_(std::move(nodes)) {}

    // The button that opens the popup, for the screen to place, and the hidden popup, both
    // under parent (where the popup returns when closed). whenShown runs each time it opens.
    static Node& Build(Node& parent, ScreenContext& context, std::function<void()> whenShown = {});

    void Start() override;
    void OnShown() override { SynchronizePlayerCrystals(); }
    void Update(double) override { SynchronizePlayerCrystals(); }

    void SynchronizePlayerCrystals();
    void ShowPopup();
    void ClosePopup();
    // The confirmed reset: the run ends and the main screen loads anew.
    void ResetGame();

private:
    static Node& BuildPopup(Node& parent, ScreenContext& context, std::function<void()> whenShown);
    static Node& BuildOpenButton(Node& parent);
    static void SetParam(const NodeRef& label, const char* param, std::string value);

    ResetPopupParts parts_;
    ResetPopupNodes nodes_;
    std::function<void()> whenShown_;
};

}  // namespace dv
