#pragma once

#include <string>
#include <vector>

#include "platform/ui/Controller.h"
#include "platform/ui/NodeRef.h"
#include "rewards/AdvController.h"
#include "ui/kit/NodeLookups.h"

namespace dv {

class GameSoundsController;
class Node;

// The offer of energy for a video: a hundredth of the active crystals, at least 10.1, fixed the first time it is shown on
// this screen and named in its text.
class PopupMoreEnergyController : public Controller, public NodeLookups {
public:
    static constexpr const char* kNodeName = "PopupMoreEnergy";
    static constexpr const char* kAmountParam = "energy_reward";

    PopupMoreEnergyController(AdvController& adv, GameSoundsController& sounds) : adv_(adv), sounds_(sounds) {}

    // The hidden popup under parent.
    static Node& Build(Node& parent, AdvController& adv, GameSoundsController& sounds);

    void OnShown() override;

    void ShowPopup();
    void ClosePopup();
    // Closes the offer, then asks for the video of the amount it named.
    void PlayMoreEnergyAdv();

    std::vector<std::string> LookedUpNames() const override;

private:
    AdvController& adv_;
    GameSoundsController& sounds_;
    NodeRef text_;
    AdvRequester requester_;
    double energyRewardAmount_ = -1;  // below 0 until first shown
};

}  // namespace dv
