#pragma once

namespace dv {

class CryptaData;
class GameDataController;
class GameLifecycle;

// What pressing Start decided: whether the unfinished run was reset for the tutorial, and
// the tutorial step stored from then on.
struct StartDecision {
    bool resetsRun = false;
    int tutorialDialogId = 0;
};

// The start button's rule. A player who left during the tutorial and comes back within a
// minute starts it again on a reset run; one who comes back later finds it reset and the
// tutorial skipped; a finished tutorial is never touched. While the game has no tutorial to
// show, every run counts as past it, so no start ever wipes what the player built.
class GameStart {
public:
    static constexpr int kLastTutorialStep = 9999998;
    static constexpr int kTutorialSkipped = 9999999;
    static constexpr double kTutorialReturnSeconds = 60;

    GameStart(GameDataController& data, CryptaData& crypta, const GameLifecycle& lifecycle, bool tutorialAvailable)
        : data_(data), crypta_(crypta), lifecycle_(lifecycle), tutorialAvailable_(tutorialAvailable) {}

    static StartDecision Decide(int tutorialDialogId, double secondsAway, bool tutorialAvailable);
    // Applies the decision for the stored step and the time away before this run.
    StartDecision StartGame();

private:
    GameDataController& data_;
    CryptaData& crypta_;
    const GameLifecycle& lifecycle_;
    bool tutorialAvailable_;
};

}  // namespace dv
