#pragma once

#include "kit/WorkerItemShop.h"
#include "platform/ui/Controller.h"
#include "platform/ui/NodeRef.h"

namespace dv {

struct ScreenContext;

// The "workers" screen: the main frame with the workers panel on its overlay and the
// popup that holds a worker's item shop.
class WorkersShopController : public Controller {
public:
    static constexpr const char* kSceneName = "workers";
    static constexpr const char* kPanels = "Panels";
    static constexpr const char* kWorkerPopups = "WorkerPopups";

    // The workers panel under parent, inside the frame.
    static void Build(Node& parent, ScreenContext& context);
    // The popup with the item shop that buildShop makes, above everything the frame added,
    // and the scene's controller.
    static void BuildPopups(Node& sceneRoot, ScreenContext& context, const WorkerItemShopBuilder& buildShop);

    WorkersShopController(Node& panel, Node& overlay) : panel_(panel), overlay_(overlay) {}

    void Start() override;

private:
    NodeRef panel_;
    NodeRef overlay_;
};

}  // namespace dv
