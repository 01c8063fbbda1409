#include "tutorial/Tutorial.h"

#include "core/GameDataController.h"

namespace dv {

void Tutorial::LoadDialogId() { dialogId_ = data_.GetTutorialDialogId(); }

ActionOutcome Tutorial::UpdateTutorial() { return StoreDialogId(dialogId_ + 1); }

ActionOutcome Tutorial::StopTutorial() {
    // Every screen of a finished game ends it again: no need to write the same value each time.
    if (dialogId_ == TutorialSteps::kFinished && data_.GetTutorialDialogId() == dialogId_) return ActionOutcome::Done;
    return StoreDialogId(TutorialSteps::kFinished);
}

ActionOutcome Tutorial::StoreDialogId(int id) {
    if (!data_.Commit([&] { data_.SetTutorialDialogId(id); })) return ActionOutcome::NotSaved;
    dialogId_ = id;
    return ActionOutcome::Done;
}

bool Tutorial::IsCoinGoalReached(double heldAmount) const {
    const auto step = CurrentStep();
    return step && step->end == TutorialStepEnd::CoinGoal && heldAmount >= TutorialSteps::kCoinGoal;
}

bool Tutorial::ShowNotificationTutorial() {
    if (!data_.IsNotificationTutorialVisible()) return false;
    // Shown only once it is stored as shown, so no crash can bring it back.
    return data_.Commit([this] { data_.SetNotificationTutorialVisibility(0); });
}

bool Tutorial::TakeNotificationRequest() {
    const bool requested = notificationRequested_;
    notificationRequested_ = false;
    return requested;
}

void Tutorial::EnableGiftDrop() const {
    if (giftDropRestart_) giftDropRestart_();
}

}  // namespace dv
