#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/ui/Controller.h"
#include "platform/ui/NodeRef.h"
#include "rewards/AdvController.h"

namespace dv {

class GameSoundsController;
class Node;
struct ScreenContext;

// The top bar's gift: a free gift every 12 hours, with a countdown while it is not due,
// and a gift for a watched video at any time. Both pay the random reward.
class GiftPopupController : public Controller {
public:
    static constexpr const char* kNodeName = "GiftPopup";
    static constexpr const char* kFreeGiftButton = "FreeGiftButton";
    static constexpr const char* kAdvGiftButton = "AdvGiftButton";
    static constexpr const char* kCountdown = "FreeGiftCountdown";
    static constexpr const char* kCountdownParam = "giftavailable";

    struct Nodes {
        NodeRef freeGiftButton;
        NodeRef countdown;
    };

    GiftPopupController(AdvController& adv, GameSoundsController& sounds, Nodes nodes)
        : adv_(adv), sounds_(sounds), nodes_(std::move(nodes)) {}

    // Builds the popup, hidden, under parent (where it returns when closed).
    static Node& Build(Node& parent, ScreenContext& context);

    void OnShown() override { UpdateShowFreeGiftBtnStatus(); }
    // The countdown ticks once a second while the popup is shown.
    void Update(double delta) override;

    void ShowPopup();
    void ClosePopup();
    void UpdateShowFreeGiftBtnStatus();
    void GetFreeGift();
    void GetAdvGift();

private:
    AdvController& adv_;
    GameSoundsController& sounds_;
    Nodes nodes_;
    AdvRequester requester_;
    double sinceTick_ = 0;
};

}  // namespace dv
