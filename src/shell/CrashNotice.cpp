#include "shell/CrashNotice.h"

#include <string>

#include "kit/MessagePopupController.h"
#include "kit/NodeLookups.h"
#include "kit/OverlayController.h"
#include "kit/PopupLook.h"
#include "kit/ScreenContext.h"
#include "platform/ui/Node.h"

namespace dv {

namespace {

// Marked left-to-right, so a right-to-left text keeps the leading slash in front; and free
// to wrap after each slash, so a long path wraps instead of shrinking the whole text.
std::string ShownPath(const std::string& path) {
    const std::string leftToRight = "\u200E";
    std::string shown = leftToRight;
    for (const char c : path) {
        shown += c;
        if (c == '/') shown += "\u200B";
    }
    return shown + leftToRight;
}

}  // namespace

void CrashNotice::Build(Node& sceneRoot, ScreenContext& context) {
    if (context.session.crashReport.empty() || context.session.crashNoticeTold) return;
    context.session.crashNoticeTold = true;
    Node& popup = popup_look::BuildModal(sceneRoot, kPopup, "CRASH_NOTICE_TITLE", "CRASH_NOTICE_TEXT");
    auto& shown =
        popup.AddController<MessagePopupController>(context.kit.sounds, MessagePopupKind::Front, CloseSound::None);
    Require(popup, OverlayController::kCloseButton).SetButton([&shown] { shown.ClosePopup(); });
    Require(popup, "Window/Text").SetTextParam(kReportFileParam, ShownPath(context.session.crashReport));
    popup.SetActive(true);
}

}  // namespace dv
