/*
 * Shows a popup when the save report counts more notices than the player has been told of. Build
 * makes the popup on a screen, Update compares the two counters every frame, and ShowNotice fills
 * in the text and opens it. The told counter lives in the session and is held by reference, so a
 * notice told on one screen is not repeated on the next.
 */
#include "shell/SaveNoticeController.h"

#include "core/DateTimeText.h"
#include "kit/MessagePopupController.h"
#include "kit/NodeLookups.h"
#include "kit/OverlayController.h"
#include "kit/PopupLook.h"
#include "kit/ScreenContext.h"
#include "platform/SaveOpenReport.h"
#include "platform/ui/Node.h"

namespace dv {

namespace {

const char* TextKeyOf(const SaveOpenReport& report) {
    if (report.outcome == SaveOpenReport::Outcome::Rebuilt) return "SAVE_REBUILT_TEXT";
    if (report.outcome == SaveOpenReport::Outcome::StartedFresh) return "SAVE_STARTED_FRESH_TEXT";
    return "SAVE_RESTORED_TEXT";
}

}  // namespace

void SaveNoticeController::Build(Node& sceneRoot, ScreenContext& context) {
    Node& holder = sceneRoot.CreateChild(kNodeName);
    holder.Fill();
    // The text key given here only stands until ShowNotice sets the one that fits the outcome.
    Node& popup = popup_look::BuildModal(holder, kPopup, "SAVE_NOTICE_TITLE", "SAVE_RESTORED_TEXT");
    auto& shown =
        popup.AddController<MessagePopupController>(context.kit.sounds, MessagePopupKind::Front, CloseSound::None);
    Require(popup, OverlayController::kCloseButton).SetButton([&shown] { shown.ClosePopup(); });
    holder.AddController<SaveNoticeController>(context.session.saveReport, context.session.saveNoticesTold, popup,
                                               Require(holder, kText));
}

void SaveNoticeController::Update(double) {
    if (!report_ || report_->notices <= told_) return;
    // Catches up in one step: with 1 told and 3 reported, told becomes 3 and one popup describes
    // the report as it now is. It is set before showing, so the next frame does not open the popup
    // again.
    told_ = report_->notices;
    ShowNotice();
}

void SaveNoticeController::ShowNotice() {
    Node* popup = popup_.Get();
    Node* text = text_.Get();
    if (!popup || !text) return;
    text->SetTextKey(TextKeyOf(*report_));
    text->SetTextParam(kBackupFileParam, report_->restoredFrom.filename().string());
    // A report without a backup time gives an empty text, so the optional is never read while
    // unset.
    text->SetTextParam(kBackupTimeParam, report_->backupTime ? ToDateTimeText(*report_->backupTime) : "");
    popup->SetActive(true);
}

}  // namespace dv
