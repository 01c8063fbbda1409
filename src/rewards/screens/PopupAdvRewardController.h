#pragma once

#include <utility>

#include "platform/ui/Controller.h"
#include "platform/ui/NodeRef.h"
#include "rewards/AdvController.h"
#include "ui/kit/NodeLookups.h"

namespace dv {

class CryptaData;
class GameSoundsController;
struct ScreenContext;

// What a watched video just paid: one row per reward, in front of the screen, with the
// reward sound each time it shows. Its close button hides it. While it lives it is the
// videos' reward popup.
class PopupAdvRewardController : public Controller, public RewardPopupView, public NodeLookups {
public:
    static constexpr const char* kNodeName = "PopupAdvReward";
    static constexpr const char* kRewardList = "RewardList";
    static constexpr const char* kLogo = "Logo";
    static constexpr const char* kAmountText = "AmountText";

    PopupAdvRewardController(AdvController& adv, CryptaData& crypta, GameSoundsController& sounds,
                             NodeRef rewardList)
        : adv_(adv), crypta_(crypta), sounds_(sounds), rewardList_(std::move(rewardList)) {
        // Hidden until a video pays, so it would not start before then.
        adv_.SetRewardPopup(this);
    }
    ~PopupAdvRewardController() override;

    // The hidden popup under parent, where it returns when closed.
    static Node& Build(Node& parent, ScreenContext& context);

    void OnShown() override;

    // Emptied, one row per reward, then shown.
    void ShowRewards(const AdvReward& reward) override;
    void ClearRewards();
    void AddCoinRow(int coinId, double amount);
    void ShowPopup();
    void ClosePopup();

    std::vector<std::string> LookedUpNames() const override;

private:
    AdvController& adv_;
    CryptaData& crypta_;
    GameSoundsController& sounds_;
    NodeRef rewardList_;
};

}  // namespace dv
