#pragma once

#include <string>
#include <vector>

#include "platform/ui/Controller.h"
#include "platform/ui/NodeRef.h"
#include "rewards/AdvController.h"

namespace dv {

class GameSoundsController;
class Node;

// An offer of a reward for a video: its amount is fixed the first time it is shown on
// this screen, named in its text, and is what the video pays. One look for every offer: a
// title with its cross, the reward's picture, the text and the watch button.
class OfferPopupController : public Controller {
public:
    static constexpr const char* kText = "Text";
    static constexpr const char* kWatchButton = "WatchButton";

    struct Offer {
        const char* titleKey;
        const char* textKey;
        const char* picture;
        // The text's parameter that names the amount.
        const char* amountParam;
    };

    OfferPopupController(AdvController& adv, GameSoundsController& sounds, const Offer& offer)
        : adv_(adv), sounds_(sounds), offer_(offer) {}

    void OnShown() override;

    void ShowPopup();
    void ClosePopup();
    // Closes the offer, then asks for the video of the amount it named.
    void PlayOffer();

protected:
    // Fills the popup this controller sits on and hides it.
    void BuildLook(Node& popup);

    AdvController& adv_;

private:
    virtual double OfferAmount() const = 0;
    virtual void PlayAdv(double amount, const AdvRequester& requester) = 0;

    GameSoundsController& sounds_;
    Offer offer_;
    NodeRef text_;
    AdvRequester requester_;
    double rewardAmount_ = -1;  // below 0 until first shown
};

}  // namespace dv
