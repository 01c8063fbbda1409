#pragma once

#include "platform/ui/Controller.h"
#include "platform/ui/NodeRef.h"

namespace dv {

class Node;
struct SaveOpenReport;
struct ScreenContext;

// Tells the player, once each time, that the save had to be set aside: which backup the
// game goes on from and when that backup was written, or that a new game began. It
// watches the store's report every frame, since damage found while playing is told on
// whichever screen is up.
class SaveNoticeController : public Controller {
public:
    static constexpr const char* kNodeName = "SaveNotice";
    static constexpr const char* kPopup = "PopupSaveNotice";
    static constexpr const char* kText = "PopupSaveNotice/Window/Text";
    static constexpr const char* kBackupFileParam = "backupfile";
    static constexpr const char* kBackupTimeParam = "backuptime";

    // `told` counts the notices told on any screen, and outlives this one.
    SaveNoticeController(const SaveOpenReport* report, int& told, Node& popup, Node& text)
        : report_(report), told_(told), popup_(popup), text_(text) {}

    // In front of what the screen built so far: call it last.
    static void Build(Node& sceneRoot, ScreenContext& context);

    void Update(double delta) override;

private:
    void ShowNotice();

    const SaveOpenReport* report_;
    int& told_;
    NodeRef popup_;
    NodeRef text_;
};

}  // namespace dv
