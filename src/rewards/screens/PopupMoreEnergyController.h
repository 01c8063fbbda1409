#pragma once

#include "rewards/screens/OfferPopupController.h"

namespace dv {

// The offer of energy for a video: a hundredth of the active crystals, at least 10.1.
class PopupMoreEnergyController : public OfferPopupController {
public:
    static constexpr const char* kNodeName = "PopupMoreEnergy";

    PopupMoreEnergyController(AdvController& adv, GameSoundsController& sounds)
        : OfferPopupController(
              adv, sounds,
              {"MORE_ENERGY_TITLE", "MORE_ENERGY_TEXT", "Images/ad_reward_yellow_energy", "energy_reward"}) {}

    // The hidden popup under parent.
    static Node& Build(Node& parent, AdvController& adv, GameSoundsController& sounds);

    void PlayMoreEnergyAdv() { PlayOffer(); }

private:
    double OfferAmount() const override { return adv_.EnergyOfferAmount(); }
    void PlayAdv(double amount, const AdvRequester& requester) override { adv_.PlayFreeEnergyAdv(amount, requester); }
};

}  // namespace dv
