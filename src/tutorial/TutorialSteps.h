#pragma once

#include <array>
#include <optional>

namespace dv {

// The four screens the tutorial walks through.
enum class TutorialScreen { Home, Bank, Upgrade, Workers };

// The real controls a step lifts above the dimmed background; the screens hand them over.
enum class TutorialControl {
    None,
    MiningBtnLeft,
    MiningBtnRight,
    BankNavigationBtn,
    UpgradeNavigationBtn,
    WorkersNavigationBtn,
    SellingBtns,
    UpgradeMiningBtns,
    BankPanelCloseBtn,
    MiningPanelTab,
    CloseUpgradePanelBtn,
};

// What makes a step end.
enum class TutorialStepEnd {
    NextButton,
    // The held amount of the tutorial's coin reaches its goal.
    CoinGoal,
    // The lifted control is pressed; its own action goes on as always.
    ControlPressed,
    // The lifted control opens another screen, whose tutorial shows the next step.
    ControlOpensScreen,
    // The button of the tutorial coin's row inside the lifted group is pressed.
    CoinRowPressed,
    // The start-game button ends the tutorial.
    StartGame,
};

struct TutorialStep {
    int id;
    // The text the guide says at this step.
    const char* dialogKey;
    TutorialScreen screen;
    TutorialStepEnd end;
    std::array<TutorialControl, 2> lifted;
};

// The first-run tutorial's steps, in order. Closing the bank or the shop leads home, so the
// steps that send the player on from there are shown on the main screen, where the
// navigation is.
class TutorialSteps {
public:
    static constexpr int kFirstStep = 1;
    static constexpr int kStepCount = 15;
    // A stored step at or above this means the tutorial is over.
    static constexpr int maxDialogAmount = 16;
    static constexpr int kFinished = 9999999;
    // The tutorial has the player mine this coin ("evx") up to the goal, then sell and upgrade it.
    static constexpr int kCoinId = 2;
    static constexpr double kCoinGoal = 75.0;
    static constexpr double kPrintSecondsPerCharacter = 0.05;

    static const std::array<TutorialStep, kStepCount>& All();
    static std::optional<TutorialStep> Find(int id);
};

}  // namespace dv
