#pragma once

#include "platform/ui/Controller.h"
#include "ui/kit/NodeLookups.h"

namespace dv {

struct ScreenContext;

// What a watched video just paid: one row per reward, in front of the screen, with the
// reward sound each time it shows. Its close button hides it.
class PopupAdvRewardController : public Controller, public NodeLookups {
public:
    static constexpr const char* kNodeName = "PopupAdvReward";
    static constexpr const char* kRewardList = "RewardList";
    static constexpr const char* kLogo = "Logo";
    static constexpr const char* kAmountText = "AmountText";

    explicit PopupAdvRewardController(ScreenContext& context) : context_(context) {}

    // The hidden popup under parent, where it returns when closed.
    static Node& Build(Node& parent, ScreenContext& context);
    // The popup of the screen the node is on, or null when the screen has none.
    static PopupAdvRewardController* Of(Node& anyNode);

    void OnShown() override;

    void ClearRewards();
    void AddCoinRow(int coinId, double amount);
    void ShowPopup();
    void ClosePopup();

    std::vector<std::string> LookedUpNames() const override { return {kRewardList}; }

private:
    ScreenContext& context_;
};

}  // namespace dv
