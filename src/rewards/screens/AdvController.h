#pragma once

#include "mining/OfflineMining.h"
#include "platform/ui/Controller.h"
#include "platform/ui/NodeRef.h"

namespace dv {

class BoostModeController;
struct ScreenContext;

// The one place a screen asks for a rewarded video; the handlers pay when it completes.
// One per screen, on the screen's root, found or added by the first screen part that
// needs it. A video that ends after its screen has gone pays nothing.
class AdvController : public Controller {
public:
    explicit AdvController(ScreenContext& context) : context_(context) {}

    // The controller of the screen the node is on, added to the screen's root when missing.
    static AdvController& Of(Node& anyNode, ScreenContext& context);

    // The offline amounts themselves, not a copy: amounts taken once while the video runs
    // are gone from the list, so the video cannot pay them a second time.
    void PlayDoubleMiningAdv(const OfflineAmounts& newOfflineMinedCryptaList);
    void PlayBoostModeAdv();

    // The boost button of this screen, which the boost video starts.
    void SetBoostModeController(BoostModeController& boostModeController);

private:
    using Handler = void (AdvController::*)(bool completed);

    void ShowRewarded(Handler handler);
    void ShowRewardPopupDoubleMining(bool completed);
    void EnableBoostMode(bool completed);

    ScreenContext& context_;
    const OfflineAmounts* offlineMinedCryptaList_ = nullptr;
    NodeRef boostModeNode_;
};

}  // namespace dv
