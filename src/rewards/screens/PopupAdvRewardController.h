#pragma once

#include <utility>

#include "kit/ScreenKit.h"
#include "platform/ui/Controller.h"
#include "platform/ui/NodeRef.h"
#include "rewards/AdvController.h"

namespace dv {

class CryptaData;
class GameSoundsController;
class UiRuntime;
struct ScreenContext;

// What a watched video just paid: one row per reward, in front of the screen, with the
// reward sound each time it shows. Its close button hides it. While it lives it is the
// videos' reward popup.
class PopupAdvRewardController : public Controller, public RewardPopupView {
public:
    static constexpr const char* kNodeName = "PopupAdvReward";
    static constexpr const char* kRewardList = "RewardList";
    static constexpr const char* kLogo = "Logo";
    static constexpr const char* kAmountText = "AmountText";
    static constexpr const char* kMoneyLogo = "Images/ad_reward_money";
    static constexpr const char* kEnergyLogo = "Images/ad_reward_yellow_energy";
    static constexpr const char* kAdWatchPointLogo = "Images/Icons/ad_watch_point";

    PopupAdvRewardController(AdvController& adv, CryptaData& crypta, ScreenKit kit, NodeRef rewardList)
        : adv_(adv), crypta_(crypta), sounds_(kit.sounds), ui_(kit.ui), rewardList_(std::move(rewardList)) {
        // Hidden until a video pays, so it would not start before then. Every framed
        // screen builds one, so building it is the ad controller's start on this screen.
        adv_.SetRewardPopup(this);
        adv_.Start();
    }
    ~PopupAdvRewardController() override;

    // The hidden popup under parent, where it returns when closed.
    static Node& Build(Node& parent, ScreenContext& context);

    void OnShown() override;

    // Emptied, one row per reward, then shown.
    void ShowRewards(const AdvReward& reward) override;
    void ClearRewards();
    void AddRewardRow(const RewardRow& row);
    void AddCoinRow(int coinId, double amount);
    // Money ("x 1.2K $"), energy, a watch point and an ad gift: the picture and "x " + amount.
    void AddAmountRow(const std::string& logo, double amount, const std::string& unit);
    void ShowPopup();
    void ClosePopup();

private:
    void Landed(Node& row, double amount, const std::string& unit);

    AdvController& adv_;
    CryptaData& crypta_;
    GameSoundsController& sounds_;
    UiRuntime& ui_;
    NodeRef rewardList_;
};

}  // namespace dv
