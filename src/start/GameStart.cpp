/*
 * Carries out the start button's rule: Decide works from its three arguments alone, and StartGame
 * feeds it the stored state and applies the result.
 */
#include "start/GameStart.h"

#include "core/GameDataController.h"
#include "market/CryptaData.h"
#include "mining/GameLifecycle.h"

namespace dv {

StartDecision GameStart::Decide(int tutorialDialogId, double secondsAway, bool tutorialAvailable) {
    if (!tutorialAvailable) return {false, kTutorialSkipped};
    StartDecision decision{false, tutorialDialogId};
    // Step 5 after 30 seconds gives {true, 1}; after 90 seconds the next line turns that into
    // {true, 9999999}. Exactly 60 seconds still restarts the tutorial.
    if (tutorialDialogId >= 1 && tutorialDialogId <= kLastTutorialStep) decision = {true, 1};
    if (secondsAway > kTutorialReturnSeconds) decision.tutorialDialogId = kTutorialSkipped;
    return decision;
}

StartDecision GameStart::StartGame() {
    const StartDecision decision =
        Decide(data_.GetTutorialDialogId(), lifecycle_.GetSecondsAwayAtStart(), tutorialAvailable_);
    if (decision.resetsRun) {
        data_.ResetGame();
        // Recalculated after the reset, so the amounts don't stay those of the old run.
        crypta_.RecalculateBonusMiningAmounts();
        crypta_.RecalculateMiningAmounts();
    }
    // The stored step is read again because the reset may have changed it.
    if (decision.tutorialDialogId != data_.GetTutorialDialogId()) data_.SetTutorialDialogId(decision.tutorialDialogId);
    return decision;
}

}  // namespace dv
