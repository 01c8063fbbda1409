/*
 * Shows a modal naming the crash report file, at most once per context and only when there is a
 * report to tell of.
 */
#include "ui/screens/CrashNotice.h"

#include "platform/ui/Node.h"
#include "ui/kit/MessagePopupController.h"
#include "ui/kit/OverlayController.h"
#include "ui/kit/PopupLook.h"
#include "ui/kit/ScreenContext.h"

namespace dv {

void CrashNotice::Build(Node& sceneRoot, ScreenContext& context) {
    if (context.crashReport.empty() || context.crashNoticeTold) return;
    // The flag lives in the context, not in the scene, so building the start scene again returns
    // at the check above.
    context.crashNoticeTold = true;
    Node& popup = popup_look::BuildModal(sceneRoot, kPopup, "CRASH_NOTICE_TITLE", "CRASH_NOTICE_TEXT");
    auto& shown =
        popup.AddController<MessagePopupController>(context.kit.sounds, MessagePopupKind::Front, CloseSound::None);
    popup.Find(OverlayController::kCloseButton)->SetButton([&shown] { shown.ClosePopup(); });
    popup.FindPath("Window/Text")->SetTextParam(kReportFileParam, context.crashReport);
    popup.SetActive(true);
}

}  // namespace dv
