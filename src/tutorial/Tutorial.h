#pragma once

#include <functional>

#include "core/ActionResult.h"
#include "tutorial/TutorialSteps.h"

namespace dv {

class GameDataController;

// The first-run tutorial's rules: the current step, shared by the tutorial of every screen
// and kept in the store, how a step ends, and the one-off dialog for a start from a
// notification.
class Tutorial {
public:
    // Restarting the dropping gift's clock belongs to the rewards; the game hands it in.
    Tutorial(GameDataController& data, std::function<void()> giftDropRestart)
        : data_(data), giftDropRestart_(std::move(giftDropRestart)) {}

    // A screen's tutorial reads the stored step when it becomes active.
    void LoadDialogId();
    int GetDialogId() const { return dialogId_; }
    std::optional<TutorialStep> CurrentStep() const { return TutorialSteps::Find(dialogId_); }
    bool IsTutorialVisible() const { return CurrentStep().has_value(); }
    bool IsOver() const { return dialogId_ >= TutorialSteps::maxDialogAmount; }

    // On to the next step, stored at once; a refused save keeps the step where it was.
    ActionOutcome UpdateTutorial();
    // Ends the tutorial for good; an over tutorial is ended again by each screen that starts.
    ActionOutcome StopTutorial();
    // The goal of the mining step: it ends once the held amount reaches it.
    bool IsCoinGoalReached(double heldAmount) const;

    // The notification dialog is due once per installation: true when it is to be shown now,
    // and from then on never again.
    bool ShowNotificationTutorial();
    // A start from a notification asks for the dialog; the screen's tutorial takes the request.
    void RequestNotificationTutorial() { notificationRequested_ = true; }
    bool TakeNotificationRequest();

    void EnableGiftDrop() const;

private:
    ActionOutcome StoreDialogId(int id);

    GameDataController& data_;
    int dialogId_ = TutorialSteps::kFirstStep;
    bool notificationRequested_ = false;
    std::function<void()> giftDropRestart_;
};

}  // namespace dv
