/*
 * Turns rewarded videos into payouts. A screen's request stores what the reward depends on in a
 * member and shows the video; the report ends in Complete, which finds the placement's row in one
 * table and runs its pay function, or its forfeit function after a skip. The named completion
 * handlers and ShowRewardPopup enter at the same Complete, so every route pays by the same rules.
 * Stored values are read when the report arrives, not when the video was asked for, so a later
 * request of the same kind replaces the earlier one's.
 */
#include "rewards/AdvController.h"

#include <algorithm>
#include <utility>

#include "batteries/BatteryUpgrade.h"
#include "items/InsertedItems.h"
#include "mining/BoostMode.h"
#include "mining/MiningData.h"
#include "mining/MiningEngineController.h"
#include "platform/ads/AdProvider.h"
#include "rewards/AdGiftZone.h"

namespace dv {

namespace {

AdvReward NothingPaid(ActionOutcome why) { return ActionResult{why}; }

// An empty list still counts as paid; Complete then leaves the popup alone.
AdvReward PaidWith(std::vector<RewardRow> rows) { return {ActionResult{}, std::move(rows)}; }

}  // namespace

// Data: what each video pays, and under which name a popup pays it without one.
const AdvController::PlacementRow AdvController::kPlacements[] = {
    {Placement::DoubleMining, "doublemining", &AdvController::PayDoubledOffline, nullptr},
    {Placement::Boost, nullptr, &AdvController::StartBoost, nullptr},
    {Placement::AdWatchPoint, "ad_watch_point", &AdvController::PayWatchPoint, nullptr},
    {Placement::InstantRemove, nullptr, &AdvController::HastenRemoval, nullptr},
    {Placement::InstantUpgrade, nullptr, &AdvController::HastenUpgrade, nullptr},
    // The discount is paid once, and never after a skip: a second report finds nothing owed.
    {Placement::Discount, nullptr, &AdvController::PayDiscount, &AdvController::ForfeitDiscount},
    {Placement::FreeMoney, "free_money", &AdvController::PayFreeMoney, nullptr},
    {Placement::FreeEnergy, "free_energy", &AdvController::PayFreeEnergy, nullptr},
    {Placement::RandomGift, "randomreward", &AdvController::PayRandomReward, nullptr},
    {Placement::FreeCoin, "freecrypta", &AdvController::PayFreeCoin, nullptr},
};

// Ends the waiting drop, so that no scheduled call reaches a controller that is gone.
AdvController::~AdvController() { StopDropGift(); }

// The result is dereferenced without a test for the end, so each Placement needs a row in the
// table. The search goes by value, which leaves the order of the rows free.
const AdvController::PlacementRow& AdvController::Row(Placement placement) {
    return *std::find_if(std::begin(kPlacements), std::end(kPlacements),
                         [placement](const PlacementRow& row) { return row.placement == placement; });
}

// The report comes after the video closes; by then the screen may have been left. Screens
// go before the game, so a requester still there means this object is too.
void AdvController::Request(Placement placement, const AdvRequester& requester) {
    // Without a provider there is no report at all: nothing is paid, nothing forfeited, and the
    // value stored by the caller stays.
    if (!ads_) return;
    ads_->ShowRewarded([this, placement, alive = requester.Watch()](bool completed) {
        // Tested before any member is touched, since `this` may be gone together with the screen.
        if (alive.expired()) return;
        Complete(placement, completed);
    });
}

AdvReward AdvController::Complete(Placement placement, bool completed) { return Complete(Row(placement), completed); }

AdvReward AdvController::Complete(const PlacementRow& row, bool completed) {
    if (!completed) {
        // Only the discount forfeits anything; after other skipped videos the stored amounts and
        // levels remain.
        if (row.forfeit) (this->*row.forfeit)();
        return NothingPaid(ActionOutcome::NotWatched);
    }
    AdvReward reward = (this->*row.pay)();
    // Boosts, hastened work and discounts are paid without rows, so they reach the caller but open
    // no popup.
    if (reward.IsDone() && !reward.value.empty()) ShowPaid(reward);
    return reward;
}

// Passes completed as true, since no video is involved. The null test comes first because
// comparing a string with a null pointer is undefined. Placements without a name, such as the
// boost, cannot be reached here and end as the random reward.
AdvReward AdvController::ShowRewardPopup(const std::string& kind) {
    const auto named = std::find_if(std::begin(kPlacements), std::end(kPlacements),
                                    [&kind](const PlacementRow& row) { return row.kind && kind == row.kind; });
    return Complete(named == std::end(kPlacements) ? Row(Placement::RandomGift) : *named, true);
}

// ---- the requests, as the screens make them ----

void AdvController::PlayDoubleMiningAdv(const OfflineAmounts& newOfflineMinedCryptaList,
                                        const AdvRequester& requester) {
    // Only the address is kept, so the list must live for as long as a double mining reward can
    // still be paid, be it by the report or by name through ShowRewardPopup.
    offlineMinedCryptaList_ = &newOfflineMinedCryptaList;
    Request(Placement::DoubleMining, requester);
}

void AdvController::PlayBoostModeAdv(const AdvRequester& requester) { Request(Placement::Boost, requester); }

void AdvController::PlayAdWatchPoint(const AdvRequester& requester) { Request(Placement::AdWatchPoint, requester); }

void AdvController::PlayInstantRemoveAdv(int itemLevel, const AdvRequester& requester) {
    // Stored before the request, so that even a report made from inside ShowRewarded finds the
    // right level.
    itemLevel_ = itemLevel;
    Request(Placement::InstantRemove, requester);
}

void AdvController::PlayInstantUpgradeAdv(int batteryLevel, const AdvRequester& requester) {
    batteryLevel_ = batteryLevel;
    Request(Placement::InstantUpgrade, requester);
}

void AdvController::PlayAdForDiscount(std::function<void()> rewardSuccessData, const AdvRequester& requester) {
    // Replaces a callback still waiting. If two discount videos overlap, the first full report
    // pays the newer callback and the second finds none.
    rewardSuccess_ = std::move(rewardSuccessData);
    Request(Placement::Discount, requester);
}

void AdvController::PlayFreeMoneyAdv(double newFreeMoneyAmount, const AdvRequester& requester) {
    freeMoneyAmount_ = newFreeMoneyAmount;
    Request(Placement::FreeMoney, requester);
}

void AdvController::PlayFreeEnergyAdv(double newFreeEnergyAmount, const AdvRequester& requester) {
    freeEnergyAmount_ = newFreeEnergyAmount;
    Request(Placement::FreeEnergy, requester);
}

void AdvController::PlayRandomGiftAdv(const AdvRequester& requester) { Request(Placement::RandomGift, requester); }

// A falling gift pays exactly what the random gift does, so it has no placement of its own.
void AdvController::PlayDroppingGiftAdv(const AdvRequester& requester) { PlayRandomGiftAdv(requester); }

// Pays nothing and gets no report, hence no requester to watch.
void AdvController::PlayInterstitialItemPurchased() {
    if (ads_) ads_->ShowInterstitial();
}

// ---- the reports ----

AdvReward AdvController::ShowRewardPopupDoubleMining(bool completed) {
    // The handlers skip the requester check made in Request, so whoever calls one directly is paid
    // whether or not a screen is still there.
    return Complete(Placement::DoubleMining, completed);
}
AdvReward AdvController::EnableBoostMode(bool completed) { return Complete(Placement::Boost, completed); }
AdvReward AdvController::ShowRewardPopupAdWatchPoint(bool completed) {
    return Complete(Placement::AdWatchPoint, completed);
}
AdvReward AdvController::InstantRemoveFinished(bool completed) { return Complete(Placement::InstantRemove, completed); }
AdvReward AdvController::InstantUpgradeFinished(bool completed) {
    return Complete(Placement::InstantUpgrade, completed);
}
AdvReward AdvController::GiveRewardSuccess(bool completed) { return Complete(Placement::Discount, completed); }
AdvReward AdvController::ShowRewardPopupFreeMoney(bool completed) { return Complete(Placement::FreeMoney, completed); }
AdvReward AdvController::ShowRewardPopupFreeEnergy(bool completed) {
    return Complete(Placement::FreeEnergy, completed);
}
AdvReward AdvController::ShowRewardPopupRandomReward(bool completed) {
    return Complete(Placement::RandomGift, completed);
}

// ---- what each video pays ----

AdvReward AdvController::PayDoubledOffline() {
    // Null means no request was made yet; empty means the amounts were collected while the video
    // ran.
    if (!offlineMinedCryptaList_ || offlineMinedCryptaList_->empty()) return NothingPaid(ActionOutcome::Unavailable);
    // Copied first, because collecting takes the amounts out of the list and the rows below still
    // need them.
    const OfflineAmounts amounts = *offlineMinedCryptaList_;
    if (!engine_.GetOfflineMining().CollectOfflineCoinsDoubled(amounts).IsDone())
        return NothingPaid(ActionOutcome::NotSaved);
    std::vector<RewardRow> rows;
    // The rows show the doubled figure: 250 mined offline is listed as 500.
    for (const auto& [coinId, amount] : amounts)
        rows.push_back({RewardRow::Kind::Coin, amount * doubledMining, coinId, {}});
    return PaidWith(std::move(rows));
}

AdvReward AdvController::StartBoost() {
    boost_.StartBoostMode();
    // The boost runs even when no screen has registered a button.
    if (boostButton_) boostButton_->ShowBoostStarted();
    return PaidWith({});
}

// The zone's counter and claim buttons follow the new points.
AdvReward AdvController::PayWatchPoint() {
    // The point is booked before the zone is redrawn, otherwise the view would still show the old
    // count.
    if (!adGiftZone_.EarnWatchPoint().IsDone()) return NothingPaid(ActionOutcome::NotSaved);
    if (adGiftsView_) adGiftsView_->DrawGiftsData();
    // The 1 repeats what EarnWatchPoint adds; the two must change together.
    return PaidWith({{RewardRow::Kind::AdWatchPoint, 1, 0, {}}});
}

AdvReward AdvController::HastenRemoval() {
    // Uses the level of the latest removal request. Any refusal is reported as unavailable, and
    // the slots are redrawn only after a removal was really hastened.
    if (!insertedItems_.RemoveInstantly(itemLevel_).IsDone()) return NothingPaid(ActionOutcome::Unavailable);
    if (insertedItemList_) insertedItemList_->DrawInsertedItemList();
    return PaidWith({});
}

// A refused save hastens nothing, so it pays nothing either.
AdvReward AdvController::HastenUpgrade() {
    if (!batteries_.UpgradeInstantly(batteryLevel_).IsDone()) return NothingPaid(ActionOutcome::Unavailable);
    if (batteryList_) batteryList_->DrawBatteryList();
    return PaidWith({});
}

AdvReward AdvController::PayDiscount() {
    // The member is emptied before the callback runs. A second report then finds nothing, and a
    // new discount requested from within the callback is not wiped out afterwards.
    std::function<void()> pay = std::exchange(rewardSuccess_, nullptr);
    if (!pay) return NothingPaid(ActionOutcome::Unavailable);
    pay();
    return PaidWith({});
}

// After this, a late report of a watched video is answered as unavailable.
void AdvController::ForfeitDiscount() { rewardSuccess_ = nullptr; }

// Counts up from 1 each time, so a coin no longer mined does not linger from an earlier screen.
// With coins 1, 2 and 5 mined and 7 listed but not mined, the result is 5; with none mined it is
// 1.
void AdvController::Start() {
    freeCryptaLogoIndex_ = 1;
    for (const auto& [coinId, mined] : parts_.mining.GetMiningCoinsList())
        if (mined) freeCryptaLogoIndex_ = std::max(freeCryptaLogoIndex_, coinId);
}

}  // namespace dv
