#include "rewards/AdvController.h"

#include <utility>

#include "mining/BoostMode.h"
#include "mining/MiningEngineController.h"
#include "platform/ads/AdProvider.h"

namespace dv {

void AdvController::PlayDoubleMiningAdv(const OfflineAmounts& newOfflineMinedCryptaList,
                                        const AdvRequester& requester) {
    offlineMinedCryptaList_ = &newOfflineMinedCryptaList;
    ShowRewarded(&AdvController::ShowRewardPopupDoubleMining, requester);
}

void AdvController::PlayBoostModeAdv(const AdvRequester& requester) {
    ShowRewarded(&AdvController::EnableBoostMode, requester);
}

void AdvController::PlayAdForDiscount(std::function<void()> rewardSuccessData, const AdvRequester& requester) {
    rewardSuccess_ = std::move(rewardSuccessData);
    ShowRewarded(&AdvController::GiveRewardSuccess, requester);
}

// The report comes after the video closes; by then the screen may have been left. Screens
// go before the game, so a requester still there means this object is too.
void AdvController::ShowRewarded(Handler handler, const AdvRequester& requester) {
    if (!ads_) return;
    ads_->ShowRewarded([this, handler, alive = requester.Watch()](bool completed) {
        if (alive.expired()) return;
        (this->*handler)(completed);
    });
}

// The coin list shows held amounts only as they change, so the credited coins are redrawn.
AdvReward AdvController::ShowRewardPopupDoubleMining(bool completed) {
    if (!completed) return {AdvOutcome::NotWatched, {}};
    if (!offlineMinedCryptaList_ || offlineMinedCryptaList_->empty()) return {AdvOutcome::NothingOwed, {}};
    const OfflineAmounts amounts = *offlineMinedCryptaList_;
    engine_.GetOfflineMining().CollectOfflineCoinsDoubled(amounts);
    AdvReward reward{AdvOutcome::Paid, {}};
    for (const auto& [coinId, amount] : amounts) {
        engine_.UpdateCryptaOnScreen(coinId);
        reward.rows.push_back({RewardRow::Kind::Coin, amount * doubledMining, coinId, {}});
    }
    if (rewardPopup_) rewardPopup_->ShowRewards(reward);
    return reward;
}

AdvReward AdvController::EnableBoostMode(bool completed) {
    if (!completed) return {AdvOutcome::NotWatched, {}};
    boost_.StartBoostMode();
    if (boostButton_) boostButton_->ShowBoostStarted();
    return {AdvOutcome::Paid, {}};
}

// The discount is paid once, and never after a skip: a second report finds nothing owed.
AdvReward AdvController::GiveRewardSuccess(bool completed) {
    std::function<void()> pay = std::exchange(rewardSuccess_, nullptr);
    if (!completed) return {AdvOutcome::NotWatched, {}};
    if (!pay) return {AdvOutcome::NothingOwed, {}};
    pay();
    return {AdvOutcome::Paid, {}};
}

}  // namespace dv
