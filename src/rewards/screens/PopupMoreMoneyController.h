#pragma once

#include "rewards/screens/OfferPopupController.h"

namespace dv {

// The offer of money for a video: ten hundredths of the money, at least 250 000.
class PopupMoreMoneyController : public OfferPopupController {
public:
    static constexpr const char* kNodeName = "PopupMoreMoney";

    PopupMoreMoneyController(AdvController& adv, GameSoundsController& sounds)
        : OfferPopupController(adv, sounds,
                               {"MORE_MONEY_TITLE", "MORE_MONEY_TEXT", "Images/ad_reward_money", "money_reward"}) {}

    // The hidden popup under parent.
    static Node& Build(Node& parent, AdvController& adv, GameSoundsController& sounds);

    void PlayMoreMoneyAdv() { PlayOffer(); }

private:
    double OfferAmount() const override { return adv_.MoneyOfferAmount(); }
    void PlayAdv(double amount, const AdvRequester& requester) override { adv_.PlayFreeMoneyAdv(amount, requester); }
};

}  // namespace dv
