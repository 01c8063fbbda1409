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

// The small popup a tapped falling gift opens: the random reward for a watched video.
class PopupDroppingGiftController : public Controller {
public:
    static constexpr const char* kNodeName = "PopupDroppingGift";
    static constexpr const char* kWatchButton = "WatchButton";

    PopupDroppingGiftController(AdvController& adv, GameSoundsController& sounds, NodeRef gift)
        : adv_(adv), sounds_(sounds), gift_(std::move(gift)) {}

    // The hidden popup under parent, for the gift `gift`.
    static PopupDroppingGiftController& Build(Node& parent, AdvController& adv, GameSoundsController& sounds,
                                              Node& gift);

    // The gift is tapped: it hides and the popup shows.
    void ShowGiftRewardPopup();
    void CloseGiftRewardPopup();
    void PlayDroppingGiftAdv();

private:
    void Hide();

    AdvController& adv_;
    GameSoundsController& sounds_;
    NodeRef gift_;
    AdvRequester requester_;
};

}  // namespace dv
