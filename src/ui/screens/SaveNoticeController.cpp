/*
 * Tells the player what happened to the save when it was opened. Build prepares a front popup
 * under a full-size holder, and Update watches the save report in the context. When the report
 * counts more notices than the context has recorded as shown, ShowNotice fills in the text and
 * activates the popup.
 */
#include "ui/screens/SaveNoticeController.h"

#include "core/DateTimeText.h"
#include "platform/SaveOpenReport.h"
#include "platform/ui/Node.h"
#include "ui/screens/MessagePopupController.h"
#include "ui/screens/OverlayController.h"
#include "ui/screens/PopupLook.h"
#include "ui/screens/ScreenContext.h"

namespace dv {

namespace {

// Every outcome other than Rebuilt and StartedFresh falls through to the restored text.
const char* TextKeyOf(const SaveOpenReport& report) {
    if (report.outcome == SaveOpenReport::Outcome::Rebuilt) return "SAVE_REBUILT_TEXT";
    if (report.outcome == SaveOpenReport::Outcome::StartedFresh) return "SAVE_STARTED_FRESH_TEXT";
    return "SAVE_RESTORED_TEXT";
}

}  // namespace

void SaveNoticeController::Build(Node& sceneRoot, ScreenContext& context) {
    Node& holder = sceneRoot.CreateChild(kNodeName);
    holder.Fill();
    Node& popup = popup_look::BuildModal(holder, kPopup, "SAVE_NOTICE_TITLE", "SAVE_RESTORED_TEXT");
    auto& shown = popup.AddController<MessagePopupController>(context.sounds, MessagePopupKind::Front, CloseSound::None);
    popup.Find(OverlayController::kCloseButton)->SetButton([&shown] { shown.ClosePopup(); });
    holder.AddController<SaveNoticeController>(context);
}

void SaveNoticeController::Update(double) {
    const SaveOpenReport* report = context_.saveReport;
    // With notices at 3 and 1 already shown, the popup opens once and the record jumps to 3, so
    // several pending notices share one showing.
    if (!report || report->notices <= context_.saveNoticesShown) return;
    context_.saveNoticesShown = report->notices;
    ShowNotice();
}

void SaveNoticeController::ShowNotice() {
    const SaveOpenReport& report = *context_.saveReport;
    Node* popup = GetNode().Find(kPopup);
    Node* text = GetNode().FindPath(kText);
    if (!popup || !text) return;
    text->SetTextKey(TextKeyOf(report));
    text->SetTextParam(kBackupFileParam, report.restoredFrom.filename().string());
    // The backup time is optional; without one the parameter is emptied, which also clears a value
    // left by an earlier notice.
    text->SetTextParam(kBackupTimeParam, report.backupTime ? ToDateTimeText(*report.backupTime) : "");
    popup->SetActive(true);
}

}  // namespace dv
