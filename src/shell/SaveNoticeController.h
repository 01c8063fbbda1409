#pragma once

#include "platform/ui/Controller.h"
#include "kit/NodeLookups.h"

namespace dv {

class Node;
struct SaveOpenReport;
struct ScreenContext;

// Tells the player, once each time, that the save had to be set aside: which backup the
// game goes on from and when that backup was written, or that a new game began. It
// watches the store's report every frame, since damage found while playing is told on
// whichever screen is up.
class SaveNoticeController : public Controller, public NodeLookups {
public:
    static constexpr const char* kNodeName = "SaveNotice";
    static constexpr const char* kPopup = "PopupSaveNotice";
    static constexpr const char* kText = "PopupSaveNotice/Window/Text";
    static constexpr const char* kBackupFileParam = "backupfile";
    static constexpr const char* kBackupTimeParam = "backuptime";

    // `told` counts the notices told on any screen, and outlives this one.
    SaveNoticeController(const SaveOpenReport* report, int& told) : report_(report), told_(told) {}

    // In front of what the screen built so far: call it last.
    static void Build(Node& sceneRoot, ScreenContext& context);

    void Update(double delta) override;

    std::vector<std::string> LookedUpNames() const override { return {kPopup, kText}; }

private:
    void ShowNotice();

    const SaveOpenReport* report_;
    int& told_;
};

}  // namespace dv
