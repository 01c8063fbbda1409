#include "rewards/AdvController.h"

#include <utility>

#include "batteries/BatteryUpgrade.h"
#include "items/InsertedItems.h"
#include "mining/BoostMode.h"
#include "mining/MiningEngineController.h"
#include "platform/ads/AdProvider.h"
#include "rewards/AdGiftZone.h"

namespace dv {

void AdvController::PlayDoubleMiningAdv(const OfflineAmounts& newOfflineMinedCryptaList,
                                        const AdvRequester& requester) {
    offlineMinedCryptaList_ = &newOfflineMinedCryptaList;
    ShowRewarded(&AdvController::ShowRewardPopupDoubleMining, requester);
}

void AdvController::PlayBoostModeAdv(const AdvRequester& requester) {
    ShowRewarded(&AdvController::EnableBoostMode, requester);
}

void AdvController::PlayAdWatchPoint(const AdvRequester& requester) {
    ShowRewarded(&AdvController::ShowRewardPopupAdWatchPoint, requester);
}

void AdvController::PlayInstantRemoveAdv(int itemLevel, const AdvRequester& requester) {
    itemLevel_ = itemLevel;
    ShowRewarded(&AdvController::InstantRemoveFinished, requester);
}

void AdvController::PlayInstantUpgradeAdv(int batteryLevel, const AdvRequester& requester) {
    batteryLevel_ = batteryLevel;
    ShowRewarded(&AdvController::InstantUpgradeFinished, requester);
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

// The zone's counter and claim buttons follow the new points.
AdvReward AdvController::ShowRewardPopupAdWatchPoint(bool completed) {
    if (!completed) return {AdvOutcome::NotWatched, {}};
    if (!adGiftZone_) return {AdvOutcome::NothingOwed, {}};
    if (!adGiftZone_->EarnWatchPoint().IsDone()) return {AdvOutcome::NotSaved, {}};
    const AdvReward reward{AdvOutcome::Paid, {{RewardRow::Kind::AdWatchPoint, 1, 0, {}}}};
    if (adGiftsView_) adGiftsView_->DrawGiftsData();
    if (rewardPopup_) rewardPopup_->ShowRewards(reward);
    return reward;
}

ActionResult AdvController::ClaimGift(const AdGift& adGift, int positionId) {
    if (!adGiftZone_) return {ActionOutcome::Unavailable, 0};
    const GiftClaim claim = adGiftZone_->ClaimGift(adGift, positionId);
    if (!claim.result.IsDone()) return claim.result;
    if (adGiftsView_) adGiftsView_->DrawGiftsData();
    const AdvReward reward{AdvOutcome::Paid,
                           {{RewardRow::Kind::AdGift, claim.gift.value, claim.gift.cryptaIndex, claim.gift.logo}}};
    if (rewardPopup_) rewardPopup_->ShowRewards(reward);
    return claim.result;
}

AdvReward AdvController::InstantRemoveFinished(bool completed) {
    if (!completed) return {AdvOutcome::NotWatched, {}};
    if (!insertedItems_.RemoveInstantly(itemLevel_).IsDone()) return {AdvOutcome::NothingOwed, {}};
    if (insertedItemList_) insertedItemList_->DrawInsertedItemList();
    return {AdvOutcome::Paid, {}};
}

// A refused save hastens nothing, so it pays nothing either.
AdvReward AdvController::InstantUpgradeFinished(bool completed) {
    if (!completed) return {AdvOutcome::NotWatched, {}};
    if (!batteries_.UpgradeInstantly(batteryLevel_).IsDone()) return {AdvOutcome::NothingOwed, {}};
    if (batteryList_) batteryList_->DrawBatteryList();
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
