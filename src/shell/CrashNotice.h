#pragma once

namespace dv {

class Node;
struct ScreenContext;

// Tells the player, on the first screen after it, that the game closed unexpectedly last
// time and where the report of it lies.
class CrashNotice {
public:
    static constexpr const char* kPopup = "PopupCrashNotice";
    static constexpr const char* kReportFileParam = "reportfile";

    // In front of what the screen built so far: call it last. Builds nothing when there is
    // nothing to tell.
    static void Build(Node& sceneRoot, ScreenContext& context);
};

}  // namespace dv
